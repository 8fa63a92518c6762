/*
 * Keeps listeners attached to nodes and offers them touches and keys, front-most node first. Each
 * dispatch works on a sorted list of references taken from the main list, so handlers can add or
 * remove listeners while it runs. Removal only sets a mark, which the dispatch loops check before
 * each call, and compact later drops the marked entries. A one-by-one listener that accepts a
 * touch when it begins claims its id, and later phases go to the claimants.
 */
#include "engine/director/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Numbers the nodes of the tree in drawing order.
void numberInDrawingOrder(Node* node, int& next) {
    // The loop relies on children being sorted by z. Those below zero are numbered before their
    // parent and the rest after it: a node with children at z -1 and 0 gives them 0 and 2 and
    // takes 1 itself.
    const auto& children = node->children();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->localZOrder() < 0; ++i) numberInDrawingOrder(children[i].get(), next);
    node->setDispatchOrder(next++);
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i].get(), next);
}

}  // namespace

void EventDispatcher::add(RefPtr<EventListener> listener, Node* node) {
    if (!listener || !node) return;
    listener->attach(node);
    // The rising number settles the order among listeners of the same node.
    listener->setOrder(nextOrder_++);
    listeners_.push_back(std::move(listener));
}

void EventDispatcher::remove(EventListener* listener) {
    if (!listener || listener->isRemoved()) return;
    listener->markRemoved();
    garbage_ = true;
}

void EventDispatcher::removeAllForNode(Node* node) {
    for (auto& l : listeners_)
        if (!l->isRemoved() && l->node() == node) l->markRemoved();
    garbage_ = true;
}

std::size_t EventDispatcher::listenerCount() const {
    return std::size_t(std::count_if(listeners_.begin(), listeners_.end(),
                                     [](const RefPtr<EventListener>& l) { return !l->isRemoved(); }));
}

void EventDispatcher::compact() {
    garbage_ = false;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const RefPtr<EventListener>& l) { return l->isRemoved(); }),
                     listeners_.end());
}

void EventDispatcher::clear() {
    // Marked as well as dropped, because a dispatch under way holds its own references and would
    // otherwise go on calling them.
    for (auto& l : listeners_) l->markRemoved();
    if (dispatching_ == 0) listeners_.clear();
}

// Listeners on nodes that are not running are left out. Drawing order is numbered afresh on each
// call that finds a listener, as the tree may have changed; without a root the list stays in the
// order of adding.
std::vector<RefPtr<EventListener>> EventDispatcher::listenersInOrder(Node* root, EventListener::Kind kind) {
    std::vector<RefPtr<EventListener>> out;
    for (const auto& l : listeners_)
        if (!l->isRemoved() && l->kind() == kind && l->node() && l->node()->isRunning()) out.push_back(l);
    if (out.empty() || !root) return out;
    int next = 0;
    numberInDrawingOrder(root, next);
    // Front-most (drawn last) first; a node's own listeners in the order they were added.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        int oa = a->node()->dispatchOrder(), ob = b->node()->dispatchOrder();
        if (oa != ob) return oa > ob;
        return a->order() < b->order();
    });
    return out;
}

// Removed listeners are only marked (and skipped here); they are cleared once a frame, so
// removing the listeners of many nodes stays linear.
void EventDispatcher::dispatchTouches(Node* root, TouchPhase phase, const std::vector<Touch*>& touches) {
    ++dispatching_;
    auto oneByOne = listenersInOrder(root, EventListener::Kind::TouchOneByOne);
    std::vector<Touch*> rest;
    for (Touch* touch : touches) {
        const int id = touch->id();
        bool swallowed = false;
        if (phase == TouchPhase::Began) {
            // A finger put down again starts afresh: no listener holds it from before.
            for (auto& l : listeners_)
                if (l->kind() == EventListener::Kind::TouchOneByOne)
                    static_cast<TouchListenerOneByOne*>(l.get())->claimed.erase(id);
            for (auto& l : oneByOne) {
                auto* listener = static_cast<TouchListenerOneByOne*>(l.get());
                if (listener->isRemoved() || !listener->isEnabled() || !listener->onTouchBegan) continue;
                if (!listener->onTouchBegan(touch)) continue;
                // The handler may have removed its own listener, in which case it gets no claim.
                if (!listener->isRemoved()) listener->claimed.insert(id);
                if (listener->swallowTouches) {
                    swallowed = true;
                    // Listeners further back are not asked, and the touch stays out of the
                    // all-at-once list. A listener that declines, or accepts without swallowing,
                    // lets the search go on.
                    break;
                }
            }
        } else {
            for (auto& l : oneByOne) {
                auto* listener = static_cast<TouchListenerOneByOne*>(l.get());
                // Enabled is not tested here: a listener disabled in mid-touch still hears the end
                // of a touch it claimed.
                if (listener->isRemoved() || !listener->claimed.count(id)) continue;
                // Read before the handler runs, since the handler may change the setting.
                const bool swallows = listener->swallowTouches;
                // The claim ends before the call, so the handler already finds the touch released.
                if (phase != TouchPhase::Moved) listener->claimed.erase(id);
                switch (phase) {
                    case TouchPhase::Moved:
                        if (listener->onTouchMoved) listener->onTouchMoved(touch);
                        break;
                    case TouchPhase::Ended:
                        if (listener->onTouchEnded) listener->onTouchEnded(touch);
                        break;
                    case TouchPhase::Cancelled:
                        if (listener->onTouchCancelled) listener->onTouchCancelled(touch);
                        break;
                    case TouchPhase::Began: break;
                }
                if (swallows) {
                    swallowed = true;
                    break;
                }
            }
        }
        if (!swallowed) rest.push_back(touch);
    }
    if (!rest.empty()) {
        // Collected after the one-by-one handlers have run, so listeners they added or removed are
        // taken into account. Each listener gets the remaining touches in one call.
        for (auto& l : listenersInOrder(root, EventListener::Kind::TouchAllAtOnce)) {
            auto* listener = static_cast<TouchListenerAllAtOnce*>(l.get());
            if (listener->isRemoved() || !listener->isEnabled()) continue;
            const TouchListenerAllAtOnce::Handler* handler = nullptr;
            switch (phase) {
                case TouchPhase::Began: handler = &listener->onTouchesBegan; break;
                case TouchPhase::Moved: handler = &listener->onTouchesMoved; break;
                case TouchPhase::Ended: handler = &listener->onTouchesEnded; break;
                case TouchPhase::Cancelled: handler = &listener->onTouchesCancelled; break;
            }
            if (*handler) (*handler)(rest);
        }
    }
    --dispatching_;
}

// Keys are not claimed or swallowed: each enabled key listener with a matching handler is called,
// front-most first.
void EventDispatcher::dispatchKey(Node* root, KeyCode key, bool pressed) {
    ++dispatching_;
    for (auto& l : listenersInOrder(root, EventListener::Kind::Key)) {
        auto* listener = static_cast<KeyListener*>(l.get());
        if (listener->isRemoved() || !listener->isEnabled()) continue;
        auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(key);
    }
    --dispatching_;
}

}  // namespace engine
