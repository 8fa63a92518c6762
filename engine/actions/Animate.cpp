/*
 * Works out from the progress which animation frame is due and puts it on the target, doing
 * nothing when the target is not a Sprite. The picture and size saved at the start are what stop
 * restores.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine {

RefPtr<Animate> Animate::create(RefPtr<Animation> animation) { return makeRef<Animate>(std::move(animation)); }

Animate::Animate(RefPtr<Animation> animation)
    : FiniteTimeAction(animation ? animation->duration() : 0.0f), animation_(std::move(animation)) {}

RefPtr<Action> Animate::clone() const { return create(animation_); }

void Animate::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    auto* sprite = dynamic_cast<Sprite*>(target);
    original_ = sprite ? sprite->getSpriteFrame() : nullptr;
    originalSize_ = target->contentSize();
    shown_ = -1;
}

void Animate::stop() {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    // Runs before the base stop, which clears target_.
    if (sprite && animation_ && animation_->restoreOriginalFrame()) {
        if (original_) {
            sprite->setSpriteFrame(original_.get());
        } else if (sprite->getTexture()) {
            sprite->setTexture(RefPtr<Texture>());
            sprite->setContentSize(originalSize_);
        }
    }
    original_.reset();
    FiniteTimeAction::stop();
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(target_);
    if (!sprite || !animation_) return;
    const auto& frames = animation_->frames();
    if (frames.empty()) return;
    const long count = long(frames.size()) * long(std::max(1u, animation_->loops()));
    long unit = count - 1;
    if (animation_->delayPerUnit() > 0 && t < 1.0f) {
        double now = double(t) * double(duration_);
        // With 4 frames, 2 loops and 0.1 s per unit, count is 8; at 0.5 s the unit is 5, so frame
        // 1 of the second loop shows. The tolerance keeps rounding just short of a boundary from
        // holding the old frame, and the cap keeps the unit on the last one.
        unit = std::min(count - 1, long(std::floor((now + kTimeTolerance) / animation_->delayPerUnit())));
    }
    int index = int(unit % long(frames.size()));
    // The sprite is asked too, so a picture set by other code in the meantime is replaced at the
    // next update.
    if (index != shown_ || !sprite->isFrameDisplayed(frames[index].get())) {
        sprite->setSpriteFrame(frames[index].get());
        shown_ = index;
    }
}

}  // namespace engine
