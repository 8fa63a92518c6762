/*
 * Slides an inner container behind a clipped window. bounds() turns the two sizes and the
 * direction into the range of positions allowed, and both the drag and the release measure against
 * it. Letting go outside that range starts a motion, which update plays out; letting go inside it
 * leaves the container where it is.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/ui/WidgetGeometry.h"

namespace engine {

namespace {

constexpr float kGlideSeconds = 0.3f;
// How far past an edge a bouncing drag may pull, as a share of the view.
constexpr float kMaxOverscroll = 0.3f;

// Moves value by delta, at half speed where it runs outside [low, high] and away from it.
float resist(float value, float delta, float low, float high, float limit) {
    // With a range of -300 to 0 and a limit of 120, a pull of +40 from 0 moves to 20, and the same
    // pull from 110 would reach 130 but is held at 120.
    bool outward = (value + delta > high && delta > 0) || (value + delta < low && delta < 0);
    float moved = value + (outward ? delta * 0.5f : delta);
    return std::clamp(moved, low - limit, high + limit);
}

}  // namespace

ScrollView::ScrollView() : inner_(Node::create()) {
    // The view's own addChild passes children on to inner_, so the base version is named to attach
    // the container itself.
    Node::addChild(inner_);
    listener_ = TouchListenerOneByOne::create();
    listener_->swallowTouches = true;
    listener_->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { touchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { touchEnded(t); };
    listener_->onTouchCancelled = [this](Touch* t) { touchEnded(t); };
    addEventListener(listener_);
    scheduleUpdate();
}

void ScrollView::setContentSize(Size size) {
    Node::setContentSize(size);
    // Feeding the container's present size back in makes it grow where the view is now larger, and
    // puts it back at the top-left. It does not shrink when the view does.
    setInnerContainerSize(inner_->contentSize());
}

void ScrollView::setInnerContainerSize(Size size) {
    Size view = contentSize();
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    motion_.stop();
    // y grows upwards, so lining up the top edges takes a negative y: a view 300 high with a
    // container 1000 high gives -700.
    inner_->setPosition(0, view.height - inner_->contentSize().height);
}

Rect ScrollView::bounds() const {
    Size view = contentSize(), inner = inner_->contentSize();
    Vec2 low(view.width - inner.width, view.height - inner.height);
    bool horizontal = direction_ != Direction::Vertical;
    bool vertical = direction_ != Direction::Horizontal;
    // A fixed axis stays where the container was put (left and top edges aligned).
    if (!horizontal) low.x = 0;
    float highY = vertical ? 0.0f : low.y;
    // The highest x is 0, so the width is -low.x. In the vertical example of 300 and 1000, y runs
    // from -700 (top showing) to 0 (bottom showing) and x is held at 0.
    return Rect(low.x, low.y, -low.x, highY - low.y);
}

Vec2 ScrollView::clamped(Vec2 p) const {
    Rect b = bounds();
    return {std::clamp(p.x, b.minX(), b.maxX()), std::clamp(p.y, b.minY(), b.maxY())};
}

bool ScrollView::touchBegan(Touch* touch) {
    if (touchId_ >= 0 || !isShown(this) || !contentContains(this, touch->location())) return false;
    touchId_ = touch->id();
    motion_.stop();  // a finger on a gliding list holds it where it is
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) return;
    Vec2 delta = convertToNodeSpace(touch->location()) - convertToNodeSpace(touch->previousLocation());
    if (direction_ == Direction::Vertical) delta.x = 0;
    if (direction_ == Direction::Horizontal) delta.y = 0;
    Rect b = bounds();
    Vec2 p = inner_->position();
    if (bounce_) {
        Size view = contentSize();
        p.x = resist(p.x, delta.x, b.minX(), b.maxX(), view.width * kMaxOverscroll);
        // A fixed axis has a delta of zero here, so resist leaves its position alone.
        p.y = resist(p.y, delta.y, b.minY(), b.maxY(), view.height * kMaxOverscroll);
    } else {
        p = clamped(p + delta);
    }
    inner_->setPosition(p);
}

void ScrollView::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    Vec2 rest = clamped(inner_->position());
    // This also covers a finger that caught the container during its glide back: the touch stopped
    // the motion, and the release starts a fresh one from there.
    if (rest != inner_->position()) motion_.start(inner_->position(), rest, kGlideSeconds);
}

void ScrollView::update(float dt) {
    if (motion_.isActive()) inner_->setPosition(motion_.step(dt));
}

void ScrollView::visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) {
    if (!isVisible()) return;
    renderer.pushClip(worldContentBox(this, parentWorld * nodeToParentTransform()));
    Node::visit(renderer, parentWorld, parentAlpha);
    renderer.popClip();
}

}  // namespace engine
