// Actions that happen at once, in the step where their turn comes: a call-back, show, hide,
// and placing the node.
#pragma once

#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Gives actions without a length a common base that passes on a duration of zero, leaving their
// whole effect to update. The subclasses hold only what they apply, such as a function or a
// position, and clone builds a fresh action from it. CallFunc alone also tracks whether it has
// run.
class InstantAction : public FiniteTimeAction {
protected:
    InstantAction() : FiniteTimeAction(0.0f) {}
};

class CallFunc : public InstantAction {
public:
    static RefPtr<CallFunc> create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function) : function_(std::move(function)) {}
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    std::function<void()> function_;
    // Set by the first effective update after a start and cleared by startWithTarget, so a
    // restarted action calls its function again.
    bool called_ = false;
};

class Show : public InstantAction {
public:
    static RefPtr<Show> create();
    RefPtr<Action> clone() const override;
    void update(float t) override;
};

class Hide : public InstantAction {
public:
    static RefPtr<Hide> create();
    RefPtr<Action> clone() const override;
    void update(float t) override;
};

class Place : public InstantAction {
public:
    static RefPtr<Place> create(Vec2 position);
    explicit Place(Vec2 position) : position_(position) {}
    RefPtr<Action> clone() const override;
    void update(float t) override;

private:
    Vec2 position_;
};

}  // namespace engine
