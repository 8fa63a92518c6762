// Action: something a node does over time, run by the ActionManager once per frame. An action
// is started on a target, stepped each frame (the first step comes with no time elapsed, in the
// frame it was started), and stopped when done or cancelled. FiniteTimeAction has a duration
// and an update(t) for t from 0 to 1; instant actions have duration 0 and act in their first
// step. Each factory returns a fresh action; clone() gives an unstarted copy.
#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;
class FiniteTimeAction;

// A stretch of coming steps in which stepping an action would do nothing but carry one timed
// action (the leaf) forward: while the clock action's elapsed time plus the frame stays short
// of limit, a step adds the frame to the clock and updates the leaf to
// (elapsed - start) * inverseLength, exactly as stepping the whole action would. A timed leaf
// only sets its node's properties (call-backs are instant and never a leaf).
struct SteadyStretch {
    FiniteTimeAction* clock = nullptr;
    FiniteTimeAction* leaf = nullptr;  // null: no such stretch
    double start = 0.0;
    double limit = 0.0;
    double inverseLength = 0.0;
};

class Action : public Ref {
public:
    // Durations and elapsed times closer than this count as equal, so 60 steps of 1/60 s reach
    // one second in the 60th step despite float rounding.
    static constexpr double kTimeTolerance = 1e-5;

    virtual RefPtr<Action> clone() const = 0;

    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is cancelled; the target is forgotten.
    virtual void stop();
    virtual void step(float dt) = 0;
    // True once the action has run its course (a RepeatForever never has).
    bool isDone() const { return done_; }

    Node* target() const { return target_; }
    // The node the action was started on (kept after stop, for the manager).
    Node* originalTarget() const { return originalTarget_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    // The stretch the coming steps fall in, as the last step left the action; leaf null when
    // there is none.
    virtual SteadyStretch steadyStretch() const { return {}; }

protected:
    int tag_ = -1;
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    bool done_ = false;
};

class FiniteTimeAction : public Action {
public:
    float duration() const { return duration_; }
    // Progress 0..1 (1 exactly at the end).
    virtual void update(float t) = 0;

    RefPtr<FiniteTimeAction> cloneFinite() const;
    void startWithTarget(Node* target) override;
    // Subclasses say what progress (or time) looks like; the stepping is the same for all.
    void step(float dt) final {
        if (firstStep_) {
            // The first step shows the starting state, whatever time the frame took.
            firstStep_ = false;
            elapsed_ = 0.0;
        } else {
            elapsed_ += dt;
        }
        const bool atEnd = !(elapsed_ + kTimeTolerance < double(duration_));
        if (atEnd) done_ = true;
        if (byTime_) return updateAt(atEnd ? double(duration_) : elapsed_);
        update(atEnd ? 1.0f : float(elapsed_ * inverseDuration_));
    }
    double elapsed() const { return elapsed_; }
    // True for composites, which follow their parts by time.
    bool followsParts() const { return byTime_; }

    // A plain timed action (not a composite) is one stretch from its first step to its end.
    SteadyStretch steadyStretch() const override;
    // Steps the stretch when this frame stays inside it; false, with nothing done, otherwise.
    static bool stepSteady(const SteadyStretch& stretch, float dt) {
        const double next = stretch.clock->elapsed_ + dt;
        if (!(next + kTimeTolerance < stretch.limit)) return false;
        stretch.clock->elapsed_ = next;
        stretch.leaf->update(float((next - stretch.start) * stretch.inverseLength));
        return true;
    }

protected:
    explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
    // Composites follow their parts by the time since their start, not by progress: their own
    // steps hand them that time (exactly the duration at the end) without rounding it through
    // a progress first. Only actions that set byTime_ are called here.
    virtual void updateAt(double) {}
    bool byTime_ = false;
    bool firstStep_ = true;
    float duration_;
    double inverseDuration_ = 0.0;  // 1 / duration, set at start
    double elapsed_ = 0.0;
};

}  // namespace engine
