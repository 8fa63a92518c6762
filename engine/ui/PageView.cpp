/*
 * Keeps the pages side by side on one strip node and moves that strip, clipping what is drawn to
 * the view's rectangle. A release and scrollToPage both end in glideTo, which sets the current
 * page and starts a motion; update plays the motion out and reports to the listener when it
 * finishes on a new page. touchId_ ties a drag to one finger, so a second finger is refused until
 * the first is lifted or cancelled.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/WidgetGeometry.h"

namespace engine {

namespace {

constexpr float kGlideSeconds = 0.3f;

}  // namespace

PageView::PageView() : strip_(Node::create()) {
    Node::addChild(strip_);
    listener_ = TouchListenerOneByOne::create();
    listener_->swallowTouches = true;
    listener_->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t) { touchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t) { touchEnded(t); };
    // A cancelled touch settles like a lifted one; otherwise touchId_ would stay set and later
    // touches would be refused.
    listener_->onTouchCancelled = [this](Touch* t) { touchEnded(t); };
    Node::addEventListener(listener_);
    scheduleUpdate();
}

void PageView::addPage(RefPtr<Node> page) {
    if (!page) return;
    Size size = contentSize();
    page->setContentSize(size);
    // The count before the push is the new page's index: in a view 400 wide the third page goes to
    // x = 800.
    page->setPosition(float(pages_.size()) * size.width, 0);
    pages_.push_back(page);
    strip_->addChild(std::move(page));
}

Node* PageView::page(std::size_t index) const { return index < pages_.size() ? pages_[index].get() : nullptr; }

void PageView::setContentSize(Size size) {
    Node::setContentSize(size);
    for (size_t i = 0; i < pages_.size(); ++i) {
        pages_[i]->setContentSize(size);
        pages_[i]->setPosition(float(i) * size.width, 0);
    }
    // A glide in progress aims at a place worked out from the old width, so it is dropped and the
    // strip jumps to the current page.
    motion_.stop();
    strip_->setPosition(restX(current_), 0);
}

float PageView::customScrollThreshold() const { return threshold_ >= 0 ? threshold_ : contentSize().width * 0.5f; }

void PageView::scrollToPage(int index) {
    if (index < 0 || index >= int(pages_.size())) return;
    glideTo(index);
}

void PageView::glideTo(int index) {
    current_ = index;
    motion_.start(strip_->position(), {restX(index), 0}, kGlideSeconds);
}

bool PageView::touchBegan(Touch* touch) {
    if (touchId_ >= 0 || !isShown(this) || !contentContains(this, touch->location())) return false;
    touchId_ = touch->id();
    motion_.stop();  // the pages follow the finger from where they are
    return true;
}

void PageView::touchMoved(Touch* touch) {
    if (touch->id() != touchId_) return;
    float dx = convertToNodeSpace(touch->location()).x - convertToNodeSpace(touch->previousLocation()).x;
    float x = strip_->position().x;
    // Past the first or the last page the pages follow at half speed.
    float first = restX(0), last = restX(std::max(0, int(pages_.size()) - 1));
    // With three pages 400 wide, first is 0 and last is -800: at x = 0 a move of +20 shifts the
    // strip by 10, while -20 shifts it by the full 20.
    if ((x + dx > first && dx > 0) || (x + dx < last && dx < 0)) dx *= 0.5f;
    strip_->setPositionX(x + dx);
}

void PageView::touchEnded(Touch* touch) {
    if (touch->id() != touchId_) return;
    touchId_ = -1;
    float drag = convertToNodeSpace(touch->location()).x - convertToNodeSpace(touch->startLocation()).x;
    int target = current_;
    // With a threshold of 200, a drag of -250 goes to the next page, and one of exactly 200
    // springs back.
    if (std::fabs(drag) > customScrollThreshold()) target += drag < 0 ? 1 : -1;
    glideTo(std::clamp(target, 0, std::max(0, int(pages_.size()) - 1)));
}

void PageView::update(float dt) {
    if (!motion_.isActive()) return;
    strip_->setPosition(motion_.step(dt));
    // A glide back to the same page ends here without an event.
    if (motion_.isActive() || current_ == rested_) return;
    rested_ = current_;
    if (pageListener_) {
        RefPtr<PageView> keep(this);  // the listener may remove the view
        pageListener_(this, EventType::Turning);
    }
}

void PageView::visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) {
    if (!isVisible()) return;
    // The clip box needs this node's own transform, whereas Node::visit is handed the parent's.
    // The visibility check comes before the push so that push and pop stay paired.
    renderer.pushClip(worldContentBox(this, parentWorld * nodeToParentTransform()));
    Node::visit(renderer, parentWorld, parentAlpha);
    renderer.popClip();
}

}  // namespace engine
