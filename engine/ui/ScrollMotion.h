// ScrollMotion: the glide of a scrolled container to a resting place (a page, or back inside
// its bounds after a drag past the edge): from one point to another over a fixed time, easing
// out so it slows as it arrives.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class ScrollMotion {
public:
    void start(Vec2 from, Vec2 to, float seconds);
    void stop() { active_ = false; }
    bool isActive() const { return active_; }
    Vec2 target() const { return to_; }
    // Moves time on; returns where the container is now. Arrives exactly at the target.
    Vec2 step(float dt);

private:
    Vec2 from_, to_;
    float duration_ = 0, elapsed_ = 0;
    bool active_ = false;
};

}  // namespace engine
