// Touch: one finger on the screen, in design points: where it is, where it began and where it
// was at the previous event; and when its latest event happened, on the director's clock.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch(int id, Vec2 location, double time = 0.0)
        : id_(id), location_(location), start_(location), previous_(location), time_(time) {}

    int id() const { return id_; }
    Vec2 location() const { return location_; }
    Vec2 startLocation() const { return start_; }
    Vec2 previousLocation() const { return previous_; }
    Vec2 delta() const { return location_ - previous_; }
    double time() const { return time_; }

    void moveTo(Vec2 location, double time) {
        previous_ = location_;
        location_ = location;
        time_ = time;
    }

private:
    int id_;
    Vec2 location_;
    Vec2 start_;
    Vec2 previous_;
    double time_;
};

}  // namespace engine
