/*
 * Carries a point to its target over a set time, fast at first, and goes inactive on arrival.
 */
#include "engine/ui/ScrollMotion.h"

#include <algorithm>

namespace engine {

void ScrollMotion::start(Vec2 from, Vec2 to, float seconds) {
    from_ = from;
    to_ = to;
    duration_ = seconds;
    elapsed_ = 0;
    active_ = true;
}

Vec2 ScrollMotion::step(float dt) {
    if (!active_) return to_;
    elapsed_ += dt;
    float t = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    if (t >= 1.0f) {
        active_ = false;
        return to_;
    }
    // Halfway through the time, t = 0.5 gives 1 - 0.125 = 0.875 of the way.
    float eased = 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
    return from_ + (to_ - from_) * eased;
}

}  // namespace engine
