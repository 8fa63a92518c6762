#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    target_ = target;
    originalTarget_ = target;
}

void Action::stop() { target_ = nullptr; }

RefPtr<FiniteTimeAction> FiniteTimeAction::cloneFinite() const {
    RefPtr<Action> copy = clone();
    return RefPtr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(copy.get()));
}

void FiniteTimeAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    firstStep_ = true;
    finished_ = false;
    inverseDuration_ = duration_ > 0 ? 1.0 / double(duration_) : 0.0;
}

void FiniteTimeAction::step(float dt) {
    if (firstStep_) {
        // The first step shows the starting state, whatever time the frame took.
        firstStep_ = false;
        elapsed_ = 0.0;
    } else {
        elapsed_ += dt;
    }
    float t = 1.0f;
    if (elapsed_ + kTimeTolerance < double(duration_))
        t = float(elapsed_ * inverseDuration_);
    else
        finished_ = true;
    update(t);
}

bool FiniteTimeAction::isDone() const { return finished_; }

}  // namespace engine
