// The timed actions on one node property: move, scale, rotate, fade, and a plain wait.
// "To" actions read the start value when they start; "By" actions add to it.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Describes changes to a node that are spread over a duration, which each constructor hands down
// to FiniteTimeAction. The end value or delta is fixed at construction, while the start value is
// taken from the node when the action starts, so the same action can run from different states.
// DelayTime has an empty update and only takes up time. FadeIn and FadeOut reuse FadeTo's start
// and update with a fixed end.
class DelayTime : public FiniteTimeAction {
public:
    static RefPtr<DelayTime> create(float duration);
    explicit DelayTime(float duration) : FiniteTimeAction(duration) {}
    RefPtr<Action> clone() const override;
    void update(float) override {}
};

class MoveTo : public FiniteTimeAction {
public:
    static RefPtr<MoveTo> create(float duration, Vec2 to);
    MoveTo(float duration, Vec2 to) : FiniteTimeAction(duration), to_(to) {}
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 from_;
    Vec2 to_;
};

class MoveBy : public FiniteTimeAction {
public:
    static RefPtr<MoveBy> create(float duration, Vec2 delta);
    MoveBy(float duration, Vec2 delta) : FiniteTimeAction(duration), delta_(delta) {}
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 from_;
    // Scaled by t and added to from_: a delta of (20, 0) at t 0.25 puts the node 5 to the right of
    // its start.
    Vec2 delta_;
};

class ScaleTo : public FiniteTimeAction {
public:
    static RefPtr<ScaleTo> create(float duration, float scale);
    static RefPtr<ScaleTo> create(float duration, float scaleX, float scaleY);
    ScaleTo(float duration, float sx, float sy) : FiniteTimeAction(duration), toX_(sx), toY_(sy) {}
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Replaced at start by the node's own scale. The axes run separately: from (1, 1) to (2, 4), t
    // 0.5 gives (1.5, 2.5).
    float fromX_ = 1, fromY_ = 1;
    float toX_, toY_;
};

// Turns the shorter way round to the angle (degrees, clockwise positive).
class RotateTo : public FiniteTimeAction {
public:
    static RefPtr<RotateTo> create(float duration, float degrees);
    RotateTo(float duration, float degrees) : FiniteTimeAction(duration), to_(degrees) {}
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float from_ = 0;
    // Signed turn in degrees, within -180..180, worked out at start. to_ itself may be any angle:
    // 540 from 0 becomes a turn of 180.
    float delta_ = 0;
    float to_;
};

class FadeTo : public FiniteTimeAction {
public:
    static RefPtr<FadeTo> create(float duration, std::uint8_t opacity);
    FadeTo(float duration, std::uint8_t opacity) : FiniteTimeAction(duration), to_(opacity) {}
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    // Overwritten at start, so a fade begun at opacity 100 goes on from 100 and doesn't jump to
    // 255.
    std::uint8_t from_ = 255;
    std::uint8_t to_;
};

// To full opacity (255) from wherever it is.
class FadeIn : public FadeTo {
public:
    static RefPtr<FadeIn> create(float duration);
    explicit FadeIn(float duration) : FadeTo(duration, 255) {}
    // Overridden so that a copy is again a FadeIn; the inherited clone would return a plain
    // FadeTo.
    RefPtr<Action> clone() const override;
};

// To transparent (0) from wherever it is.
class FadeOut : public FadeTo {
public:
    static RefPtr<FadeOut> create(float duration);
    explicit FadeOut(float duration) : FadeTo(duration, 0) {}
    RefPtr<Action> clone() const override;
};

}  // namespace engine
