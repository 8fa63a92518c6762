/*
 * Runs timed changes in two stages: startWithTarget reads the node's current value, then update
 * works out the value for progress t from that stored start. No update builds on the one before,
 * so rounding errors don't pile up and t may skip ahead. The start must come first and needs a
 * real node, because the target is dereferenced there. Clones take the settings but not the start
 * value.
 */
#include "engine/actions/IntervalActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

float lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

RefPtr<DelayTime> DelayTime::create(float duration) { return makeRef<DelayTime>(duration); }
RefPtr<Action> DelayTime::clone() const { return create(duration_); }

RefPtr<MoveTo> MoveTo::create(float duration, Vec2 to) { return makeRef<MoveTo>(duration, to); }
RefPtr<Action> MoveTo::clone() const { return create(duration_, to_); }

void MoveTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->position();
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t));
}

RefPtr<MoveBy> MoveBy::create(float duration, Vec2 delta) { return makeRef<MoveBy>(duration, delta); }
RefPtr<Action> MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Read afresh at each start, so a restarted move goes on from where the node is: by 20 from 10
    // ends at 30, and the next run at 50.
    from_ = target->position();
}

void MoveBy::update(float t) {
    if (target_) target_->setPosition(from_.x + delta_.x * t, from_.y + delta_.y * t);
}

RefPtr<ScaleTo> ScaleTo::create(float duration, float scale) { return makeRef<ScaleTo>(duration, scale, scale); }
RefPtr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return makeRef<ScaleTo>(duration, scaleX, scaleY);
}
RefPtr<Action> ScaleTo::clone() const { return create(duration_, toX_, toY_); }

void ScaleTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::update(float t) {
    if (target_) target_->setScale(lerp(fromX_, toX_, t), lerp(fromY_, toY_, t));
}

RefPtr<RotateTo> RotateTo::create(float duration, float degrees) { return makeRef<RotateTo>(duration, degrees); }
RefPtr<Action> RotateTo::clone() const { return create(duration_, to_); }

void RotateTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->rotation();
    // fmod drops whole turns and keeps the sign; the two tests then bring the rest into -180..180.
    // From 350 to 10, -340 becomes 20, so the node ends at 370, the same direction as 10.
    float delta = std::fmod(to_ - from_, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    delta_ = delta;
}

void RotateTo::update(float t) {
    if (!target_) return;
    // A t above 1 is held at the end angle instead of turning past it.
    target_->setRotation(t >= 1.0f ? from_ + delta_ : from_ + delta_ * t);
}

RefPtr<FadeTo> FadeTo::create(float duration, std::uint8_t opacity) { return makeRef<FadeTo>(duration, opacity); }
RefPtr<Action> FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    from_ = target->opacity();
}

void FadeTo::update(float t) {
    // Adding 0.5 makes the truncating cast round: 0 to 255 at t 0.5 gives 127.5, stored as 128.
    // With t in 0..1 the sum never exceeds 255.5, which still truncates to 255.
    if (target_) target_->setOpacity(std::uint8_t(lerp(float(from_), float(to_), t) + 0.5f));
}

RefPtr<FadeIn> FadeIn::create(float duration) { return makeRef<FadeIn>(duration); }
RefPtr<Action> FadeIn::clone() const { return create(duration_); }

RefPtr<FadeOut> FadeOut::create(float duration) { return makeRef<FadeOut>(duration); }
RefPtr<Action> FadeOut::clone() const { return create(duration_); }

}  // namespace engine
