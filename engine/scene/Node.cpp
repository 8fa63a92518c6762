/*
 * Keeps the scene tree and carries transforms, running state, cleanup and drawing through it.
 * Parents own their children by reference, while parent_ is a plain back pointer that is cleared
 * when a child is detached. onEnter and onExit switch running_, which decides whether new actions
 * and timers start paused, and they walk down the tree as cleanup and visit do. Transform setters
 * only mark the matrix dirty; it is worked out when next read. Actions, timers and listeners are
 * handed to the director's managers with the node as their target.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/EventDispatcher.h"
#include "engine/director/Scheduler.h"

namespace engine {
namespace {

constexpr const char* kUpdateKey = "engine.update";

// cos and sin of a clockwise angle in degrees, exact at multiples of 90 so mirrored and
// quarter-turned nodes land on whole coordinates.
void clockwiseCosSin(float degrees, float& c, float& s) {
    if (degrees == 0.0f) {
        c = 1;
        s = 0;
        return;
    }
    // fmod keeps the sign of its argument, so a negative rest is lifted into 0 to 360: -90 becomes
    // 270, giving c 0 and s 1, while 450 becomes 90.
    double d = std::fmod(double(degrees), 360.0);
    if (d < 0) d += 360.0;
    if (d == 0.0) {
        c = 1;
        s = 0;
        return;
    }
    if (d == 90.0) {
        c = 0;
        s = -1;
        return;
    }
    if (d == 180.0) {
        c = -1;
        s = 0;
        return;
    }
    if (d == 270.0) {
        c = 0;
        s = 1;
        return;
    }
    // The minus sign turns the clockwise angle into the counter-clockwise one that cos and sin
    // expect.
    double r = -d * 3.14159265358979323846 / 180.0;
    c = float(std::cos(r));
    s = float(std::sin(r));
}

}  // namespace

Node::~Node() {
    Director& director = Director::instance();
    // The managers know the node by its address, so they must let go before it is gone. Children
    // held elsewhere may outlive it, hence the cleared parent_ pointers below.
    director.actionManager().forgetTarget(this);
    director.scheduler().forgetTarget(this);
    if (hasListeners_) director.eventDispatcher().removeAllForNode(this);
    for (auto& child : children_) child->parent_ = nullptr;
}

// --- hierarchy -------------------------------------------------------------------------------

void Node::addChild(RefPtr<Node> child) {
    if (child) addChild(child, child->zOrder_);
}

void Node::addChild(RefPtr<Node> child, int localZOrder) {
    if (!child) {
        logLine("Node::addChild: null child ignored");
        return;
    }
    if (child->parent_ || child.get() == this) {
        logLine("Node::addChild: the node already has a parent; ignored");
        return;
    }
    insertChild(child, localZOrder);
    child->parent_ = this;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::addChild(RefPtr<Node> child, int localZOrder, int tag) {
    // Set first, so the tag is already in place when onEnter runs.
    if (child) child->setTag(tag);
    addChild(std::move(child), localZOrder);
}

void Node::insertChild(RefPtr<Node> child, int z) {
    child->zOrder_ = z;
    // upper_bound finds the first sibling with a larger z, which puts the node after its equals: z
    // 0 goes to index 3 among -1, 0, 0, 2. visit relies on this sorting.
    auto at = std::upper_bound(children_.begin(), children_.end(), z,
                               [](int zz, const RefPtr<Node>& n) { return zz < n->zOrder_; });
    children_.insert(at, std::move(child));
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The list may own the last reference; without this one the child could be destroyed while it
    // is still in use here.
    RefPtr<Node> hold(child);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    // onExit and cleanup may have changed the children; look the child up again.
    auto it = std::find(children_.begin(), children_.end(), hold);
    if (it != children_.end()) {
        child->parent_ = nullptr;
        children_.erase(it);
    }
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    std::vector<RefPtr<Node>> old;
    // The list is emptied before onExit or cleanup runs, so children added from there land in the
    // fresh list and stay.
    old.swap(children_);
    for (auto& child : old) {
        if (child->running_) child->onExit();
        if (cleanup) child->cleanup();
        child->parent_ = nullptr;
    }
}

Node* Node::getChildByTag(int tag) const {
    for (const auto& child : children_)
        if (child->tag_ == tag) return child.get();
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (const auto& child : children_)
        if (child->name() == name) return child.get();
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (!parent_) {
        zOrder_ = z;
        return;
    }
    // Keeps the node alive while it is out of the list. It moves without onExit or onEnter, so its
    // actions and timers carry on.
    RefPtr<Node> hold(this);
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), hold));
    parent_->insertChild(hold, z);
}

// --- transform -------------------------------------------------------------------------------

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    markTransformDirty();
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    setRotationSkewX(degrees);
    setRotationSkewY(degrees);
}

void Node::setRotationSkewX(float degrees) {
    rotationX_ = degrees;
    clockwiseCosSin(degrees, cosX_, sinX_);
    // A full turn yields exactly cos 1 and sin 0, so 360 degrees counts as not turned and keeps
    // the cheaper path in nodeToParentTransform. Both axes are checked, as the other skew may
    // still be set.
    turned_ = !(cosX_ == 1 && sinX_ == 0 && cosY_ == 1 && sinY_ == 0);
    markTransformDirty();
}

void Node::setRotationSkewY(float degrees) {
    rotationY_ = degrees;
    clockwiseCosSin(degrees, cosY_, sinY_);
    turned_ = !(cosX_ == 1 && sinX_ == 0 && cosY_ == 1 && sinY_ == 0);
    markTransformDirty();
}

void Node::updateTurnedTransform() const {
    // The x axis turns by rotationY, the y axis by rotationX.
    Affine t;
    t.a = cosY_ * scaleX_;
    t.b = sinY_ * scaleX_;
    t.c = -sinX_ * scaleY_;
    t.d = cosX_ * scaleY_;
    const float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    // The shift puts the anchor point on position. With size 100 by 50, centre anchor, position
    // (200,100) and 90 degrees, a is 0, b -1, c 1 and d 0, so tx is 200 - 25 = 175 and ty is 100 +
    // 50 = 150; the centre (50,25) then maps to (200,100).
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    transform_ = t;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // The right-hand matrix applies first, so each ancestor goes on the left. The result is not
    // cached: every call walks up to the root.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

Rect Node::boundingBox() const {
    const Affine& t = nodeToParentTransform();
    float w = contentSize_.width, h = contentSize_.height;
    // All four corners are needed because rotation can make any of them the extreme one: a 100 by
    // 50 node turned by 90 degrees gives a box 50 by 100.
    Vec2 p[4] = {t.apply({0, 0}), t.apply({w, 0}), t.apply({w, h}), t.apply({0, h})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(RefPtr<Action> action) {
    if (!action) return nullptr;
    Action* raw = action.get();
    // A node that is not running hands its action over paused; onEnter resumes it.
    Director::instance().actionManager().addAction(std::move(action), this, !running_);
    return raw;
}

void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) { Director::instance().actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return Director::instance().actionManager().getActionByTag(tag, const_cast<Node*>(this));
}

int Node::numberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActions(const_cast<Node*>(this));
}

// --- timers ----------------------------------------------------------------------------------

void Node::schedule(TimerCallback callback, const std::string& key, float interval) {
    Director::instance().scheduler().schedule(std::move(callback), this, key, interval, !running_);
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    Director::instance().scheduler().scheduleOnce(std::move(callback), this, key, delay, !running_);
}

void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(key, this); }

void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAllForTarget(this); }

bool Node::isScheduled(const std::string& key) const { return Director::instance().scheduler().isScheduled(key, this); }

void Node::scheduleUpdate() {
    // The timer holds a plain pointer and so does not keep the node alive; the destructor drops it
    // through forgetTarget. The fixed key lets unscheduleUpdate find it.
    schedule([this](float dt) { update(dt); }, kUpdateKey, 0.0f);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

// --- input -----------------------------------------------------------------------------------

EventListener* Node::addEventListener(RefPtr<EventListener> listener) {
    if (!listener) return nullptr;
    EventListener* raw = listener.get();
    hasListeners_ = true;
    Director::instance().eventDispatcher().add(std::move(listener), this);
    return raw;
}

void Node::removeEventListener(EventListener* listener) {
    if (listener && listener->node() == this) Director::instance().eventDispatcher().remove(listener);
}

// --- life cycle ------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the walk, so that a child added during it enters through addChild.
    running_ = true;
    Director& director = Director::instance();
    director.scheduler().resumeTarget(this);
    director.actionManager().resumeTarget(this);
    // Walks a copy, since onEnter may add or remove siblings. One removed meanwhile fails the
    // parent test; one removed and added again has already entered, which the running_ test
    // catches.
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExit() {
    running_ = false;
    Director& director = Director::instance();
    // Pauses rather than removes, so the node can enter again and carry on; cleanup is the step
    // that discards.
    director.scheduler().pauseTarget(this);
    director.actionManager().pauseTarget(this);
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children)
        if (child->parent_ == this && child->running_) child->onExit();
}

// Covers the whole subtree but leaves it linked and running_ unchanged, so removeChild calls
// onExit separately, before this.
void Node::cleanup() {
    Director& director = Director::instance();
    director.actionManager().removeAllActionsFromTarget(this);
    director.scheduler().unscheduleAllForTarget(this);
    if (hasListeners_) director.eventDispatcher().removeAllForNode(this);
    std::vector<RefPtr<Node>> children = children_;
    for (auto& child : children) child->cleanup();
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) {
    if (!visible_) return;
    const Affine world = parentWorld * nodeToParentTransform();
    // With parentAlpha 0.5 and opacity 51, alpha is 0.5 * 0.2 = 0.1.
    const float alpha = parentAlpha * (float(opacity_) / 255.0f);
    const std::size_t n = children_.size();
    std::size_t i = 0;
    // Children are sorted by z, so the negative ones come first in the list; the second loop goes
    // on from the same i.
    for (; i < n && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(renderer, world, alpha);
    draw(renderer, world, alpha);
    for (; i < n; ++i) children_[i]->visit(renderer, world, alpha);
}

void Node::draw(Renderer&, const Affine&, float) {}

}  // namespace engine
