/*
 * Keeps the state that actions share between start and stop. Starting sets the target and resets a
 * timed action's clock, so one action can be run again.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

RefPtr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    RefPtr<Action> copy = clone();
    // Unchecked cast: clone() of a finite action must return a finite action.
    return RefPtr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(copy.get()));
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    firstStep_ = true;
    done_ = false;
    // With duration 0 the inverse is not used by step, which ends at once with progress 1.
    inverseDuration_ = duration_ > 0 ? 1.0 / double(duration_) : 0.0;
}

SteadyStretch FiniteTimeAction::steadyStretch() const {
    // The step that reaches the end updates to exactly 1: it is left to step itself.
    if (byTime_ || firstStep_ || done_ || !target_ || duration_ <= 0) return {};
    auto* self = const_cast<FiniteTimeAction*>(this);
    return {self, self, 0.0, double(duration_), inverseDuration_};
}

}  // namespace engine
