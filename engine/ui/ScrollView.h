// ScrollView: a clipped window (its content size) onto a larger inner container that the
// player drags. Children added to the view go into the inner container and scroll with it. The
// container starts with its top-left corner at the view's top-left and stays within its
// bounds; with bounce on, a drag may pull it a little past an edge (at half speed) and on
// release it glides back. It claims touches that begin on its area while shown, through a
// one-by-one listener that swallows them unless told otherwise.
#pragma once

#include "engine/director/EventListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScrollMotion.h"

namespace engine {

class ScrollView : public Node {
public:
    enum class Direction { Vertical, Horizontal, Both };

    static RefPtr<ScrollView> create() { return makeRef<ScrollView>(); }
    ScrollView();

    // The view's own size is its content size.
    void setContentSize(Size size) override;
    // Never smaller than the view; resizing puts the container back at the top-left.
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const { return inner_->contentSize(); }
    Node* innerContainer() const { return inner_.get(); }

    void setDirection(Direction direction) { direction_ = direction; }
    Direction direction() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setSwallowTouches(bool swallow) { listener_->swallowTouches = swallow; }
    bool isDragging() const { return touchId_ >= 0; }
    bool isGliding() const { return motion_.isActive(); }

    // Into the inner container (the view itself holds only the container).
    void addChild(RefPtr<Node> child) { inner_->addChild(std::move(child)); }
    void addChild(RefPtr<Node> child, int localZOrder) { inner_->addChild(std::move(child), localZOrder); }
    void addChild(RefPtr<Node> child, int localZOrder, int tag) {
        inner_->addChild(std::move(child), localZOrder, tag);
    }

    void update(float dt) override;
    void visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) override;

private:
    // The container's lowest and highest positions along each axis.
    Rect bounds() const;
    Vec2 clamped(Vec2 position) const;
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);

    RefPtr<Node> inner_;
    RefPtr<TouchListenerOneByOne> listener_;
    Direction direction_ = Direction::Vertical;
    bool bounce_ = false;
    int touchId_ = -1;
    ScrollMotion motion_;
};

}  // namespace engine
