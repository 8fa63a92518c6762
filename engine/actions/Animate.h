// Animate: plays an Animation on a Sprite, one frame per delay; at the end (or when stopped)
// the sprite shows its original picture again when the animation asks for it (nothing, with
// its old size, when it showed nothing).
#pragma once

#include "engine/actions/Action.h"
#include "engine/scene/Animation.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Animate : public FiniteTimeAction {
public:
    static RefPtr<Animate> create(RefPtr<Animation> animation);
    explicit Animate(RefPtr<Animation> animation);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* animation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> original_;  // null: the sprite showed nothing
    Size originalSize_;
    int shown_ = -1;
};

}  // namespace engine
