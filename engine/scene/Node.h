// Node: the scene-graph element every visible thing derives from. Holds the transform (position,
// anchor, content size, scale, rotation and rotation skew), visibility, opacity cascading to
// children, colour, tag, name and z-order; owns its children (ordered by z-order, then by the
// order they were added); runs actions, timers and input listeners that are live only while the
// node is running (part of the running scene).
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Renderer.h"

namespace engine {

class Action;
class EventListener;

class Node : public Ref {
public:
    static RefPtr<Node> create() { return makeRef<Node>(); }

    Node() = default;
    ~Node() override;

    // --- hierarchy -------------------------------------------------------------------------
    // Adding a child that already has a parent is refused (logged). A child added to a running
    // node enters at once.
    void addChild(RefPtr<Node> child);
    void addChild(RefPtr<Node> child, int localZOrder);
    void addChild(RefPtr<Node> child, int localZOrder, int tag);
    // cleanup stops the child's actions, timers and listeners (and its descendants').
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Back to front: z-order ascending, equal z-orders in the order they were added.
    const std::vector<RefPtr<Node>>& children() const { return children_; }
    Node* parent() const { return parent_; }

    int localZOrder() const { return zOrder_; }
    // The node goes in front of the siblings that share the new z-order, as if just added.
    void setLocalZOrder(int z);

    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // --- transform -------------------------------------------------------------------------
    Vec2 position() const { return position_; }
    void setPosition(Vec2 p) {
        position_ = p;
        markTransformDirty();
    }
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, position_.y}); }
    void setPositionY(float y) { setPosition({position_.x, y}); }

    // Fraction of the content size that sits on position: (0,0) bottom-left, (0.5,0.5) centre.
    Vec2 anchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Size contentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    // scale() reads scaleX (the uniform scale when both are equal).
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    void setScale(float s) { setScale(s, s); }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
        markTransformDirty();
    }
    void setScaleX(float sx) { setScale(sx, scaleY_); }
    void setScaleY(float sy) { setScale(scaleX_, sy); }

    // Degrees, clockwise positive. setRotation sets both skews; the x axis turns by
    // rotationSkewY and the y axis by rotationSkewX, so setRotationSkewY(-180) mirrors the
    // node horizontally.
    float rotation() const { return rotationX_; }
    void setRotation(float degrees);
    float rotationSkewX() const { return rotationX_; }
    float rotationSkewY() const { return rotationY_; }
    void setRotationSkewX(float degrees);
    void setRotationSkewY(float degrees);

    // Maps the node's own space (content rectangle from (0,0) to the content size) into the
    // parent's space.
    const Affine& nodeToParentTransform() const {
        if (transformDirty_) {
            if (turned_)
                updateTurnedTransform();
            else
                // A scale and a shift, as most nodes are: worked out here, without a call.
                transform_ = {scaleX_,
                              0,
                              0,
                              scaleY_,
                              position_.x - scaleX_ * (anchor_.x * contentSize_.width),
                              position_.y - scaleY_ * (anchor_.y * contentSize_.height)};
            transformDirty_ = false;
        }
        return transform_;
    }
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The axis-aligned box of the transformed content rectangle, in the parent's space.
    Rect boundingBox() const;

    // --- appearance ------------------------------------------------------------------------
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    // 0..255; the drawn alpha is the product of opacities along the parent chain.
    std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    // Tint; its alpha is ignored (opacity is the alpha).
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }

    // --- actions ---------------------------------------------------------------------------
    // The action starts now (its first step comes in the current frame with no time elapsed)
    // when the node is running, or when it enters otherwise. Returns the action for stopAction.
    Action* runAction(RefPtr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    int numberOfRunningActions() const;

    // --- timers ----------------------------------------------------------------------------
    using TimerCallback = std::function<void(float)>;
    // Every frame (interval 0, the argument is the frame time) or every interval seconds.
    // Scheduling a key that is already scheduled replaces it. A timer scheduled during a frame
    // starts counting in the next frame.
    void schedule(TimerCallback callback, const std::string& key, float interval = 0.0f);
    // Once, in the frame where delay seconds have elapsed (delay 0: the next frame).
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- input -----------------------------------------------------------------------------
    // Attaches a listener to this node: it receives input while the node is running, in the
    // order the nodes are drawn, front-most first. Removed on cleanup and destruction.
    EventListener* addEventListener(RefPtr<EventListener> listener);
    void removeEventListener(EventListener* listener);

    // --- life cycle ------------------------------------------------------------------------
    // onEnter: the node became part of the running scene (timers, actions and listeners go
    // live). onExit: it left it (they pause). Overrides must call the base version.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and all descendants.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // --- drawing ---------------------------------------------------------------------------
    // visit draws the subtree: nothing when invisible; otherwise children with negative
    // z-order, then draw(), then the other children. Widgets that clip override it.
    virtual void visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha);
    // Draws this node alone; world maps its content rectangle to design space; alpha is the
    // cascaded opacity, 0..1. The base node draws nothing.
    virtual void draw(Renderer& renderer, const Affine& world, float alpha);

    // Position in the order input is dispatched (set by the dispatcher while it sorts).
    int dispatchOrder() const { return dispatchOrder_; }
    void setDispatchOrder(int order) { dispatchOrder_ = order; }

protected:
    void insertChild(RefPtr<Node> child, int z);

private:
    void markTransformDirty() { transformDirty_ = true; }
    void updateTurnedTransform() const;

    // Hierarchy.
    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    int zOrder_ = 0;
    int tag_ = -1;
    std::string name_;

    // Transform. The cos and sin of the rotation skews are kept with the angles; turned_ is
    // false while both are 0, so the transform is a scale and a shift.
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotationX_ = 0.0f;
    float rotationY_ = 0.0f;
    float cosX_ = 1.0f, sinX_ = 0.0f, cosY_ = 1.0f, sinY_ = 0.0f;
    bool turned_ = false;
    mutable bool transformDirty_ = true;
    mutable Affine transform_;

    // Appearance.
    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color color_ = Color::white();

    // Life and input.
    bool running_ = false;
    bool hasListeners_ = false;
    int dispatchOrder_ = 0;
};

}  // namespace engine
