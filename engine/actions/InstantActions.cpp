/*
 * Carries out the instant actions: update does the whole job whatever t it gets, and does nothing
 * without a target. Show, Hide and Place simply call a setter again when updated again. CallFunc
 * keeps a flag instead, so it needs a new startWithTarget before it can fire a second time.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<CallFunc> CallFunc::create(std::function<void()> function) { return makeRef<CallFunc>(std::move(function)); }
RefPtr<Action> CallFunc::clone() const { return create(function_); }

void CallFunc::startWithTarget(Node* target) {
    InstantAction::startWithTarget(target);
    called_ = false;
}

void CallFunc::update(float) {
    // Once per start, however often a composite hands it the end.
    if (called_ || !target_) return;
    called_ = true;
    if (function_) {
        // This reference keeps the object alive until the call returns, even if the function drops
        // the last other one. called_ is already set by then, so a nested update does nothing.
        RefPtr<CallFunc> hold(this);
        std::function<void()> function = function_;  // may destroy the node and with it this action's owner
        function();
    }
}

RefPtr<Show> Show::create() { return makeRef<Show>(); }
RefPtr<Action> Show::clone() const { return create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

RefPtr<Hide> Hide::create() { return makeRef<Hide>(); }
RefPtr<Action> Hide::clone() const { return create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

RefPtr<Place> Place::create(Vec2 position) { return makeRef<Place>(position); }
RefPtr<Action> Place::clone() const { return create(position_); }
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

}  // namespace engine
