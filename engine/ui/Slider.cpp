/*
 * Turns a value into a thumb position and a touch position back into a value. layout() does the
 * first and follow() the second, and both measure with travelStart() and travelLength(), so the
 * thumb stays under the finger. follow() stores its result through setValue, which clamps it and
 * lays the pictures out again before the callback runs.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/WidgetGeometry.h"

namespace engine {

namespace {

RefPtr<Sprite> picture(const std::string& name) {
    RefPtr<Sprite> sprite = SpriteFrameCache::instance().hasSpriteFrame(name) ? Sprite::createWithSpriteFrameName(name)
                                                                              : Sprite::create(name);
    // An empty sprite stands in when neither source gives a picture, because the constructor uses
    // all three without checking them.
    return sprite ? sprite : Sprite::create();
}

}  // namespace

RefPtr<Slider> Slider::create(const std::string& track, const std::string& fill, const std::string& thumb) {
    return makeRef<Slider>(picture(track), picture(fill), picture(thumb));
}

Slider::Slider(RefPtr<Sprite> track, RefPtr<Sprite> fill, RefPtr<Sprite> thumb)
    : track_(std::move(track)), fill_(std::move(fill)), thumb_(std::move(thumb)) {
    // The full rectangle is saved before layout() first cuts the fill's width. Measuring from the
    // sprite itself afterwards would start from the already shortened picture.
    fillRect_ = fill_->textureRect();
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(track_->contentSize());
    // Anchored at its left end, the fill shortens from the right.
    fill_->setAnchorPoint({0.0f, 0.5f});
    addChild(track_);
    addChild(fill_);
    addChild(thumb_);
    layout();

    auto listener = TouchListenerOneByOne::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](Touch* t) {
        if (touchId_ >= 0 || !hits(t->location())) return false;
        touchId_ = t->id();
        follow(t);
        return true;
    };
    listener->onTouchMoved = [this](Touch* t) {
        if (t->id() == touchId_) follow(t);
    };
    listener->onTouchEnded = [this](Touch* t) {
        if (t->id() == touchId_) touchId_ = -1;
    };
    listener->onTouchCancelled = listener->onTouchEnded;
    addEventListener(listener);
}

void Slider::setMinimumValue(float minimum) {
    minimum_ = minimum;
    // A minimum above the maximum takes the maximum along: on a range of 0 to 1, a minimum of 5
    // leaves 5 to 5 and a value of 5.
    maximum_ = std::max(maximum_, minimum_);
    setValue(value_);
}

void Slider::setMaximumValue(float maximum) {
    maximum_ = maximum;
    minimum_ = std::min(minimum_, maximum_);
    setValue(value_);
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, minimum_, maximum_);
    layout();
}

float Slider::travelStart() const { return (contentSize().width - travelLength()) * 0.5f; }

float Slider::travelLength() const {
    // A slider without a filled picture runs the whole track.
    return fillRect_.size.width > 0 ? fillRect_.size.width : contentSize().width;
}

void Slider::layout() {
    Size size = contentSize();
    float range = maximum_ - minimum_;
    // An empty range counts as fraction 0, which avoids dividing by zero.
    float fraction = range > 0 ? (value_ - minimum_) / range : 0.0f;
    track_->setPosition(size.width * 0.5f, size.height * 0.5f);
    fill_->setPosition(travelStart(), size.height * 0.5f);
    Rect shown = fillRect_;
    shown.size.width = fillRect_.size.width * fraction;
    fill_->setTextureRect(shown);
    // With a track 300 wide and a fill 280 wide, travel starts at 10; at a fraction of 0.25 the
    // fill shows 70 and the thumb stands at x = 80.
    thumb_->setPosition(travelStart() + travelLength() * fraction, size.height * 0.5f);
}

bool Slider::hits(Vec2 worldPoint) const {
    if (!isShown(this)) return false;
    // The whole track, widened by half a thumb at each end and to the thumb's height.
    Size size = contentSize(), thumb = thumb_->contentSize();
    float height = std::max(size.height, thumb.height);
    Rect area(-thumb.width * 0.5f, (size.height - height) * 0.5f, size.width + thumb.width, height);
    return area.contains(convertToNodeSpace(worldPoint));
}

void Slider::follow(Touch* touch) {
    if (travelLength() <= 0) return;
    float along = (convertToNodeSpace(touch->location()).x - travelStart()) / travelLength();
    // The ends are assigned outright rather than computed, so rounding cannot miss them.
    float value = along <= 0 ? minimum_ : along >= 1 ? maximum_ : minimum_ + (maximum_ - minimum_) * along;
    // Dragging on past an end gives the same value again and so makes no further callback.
    if (value == value_) return;
    setValue(value);
    if (callback_) {
        RefPtr<Slider> keep(this);  // the callback may remove the slider
        callback_(this, EventType::ValueChanged);
    }
}

}  // namespace engine
