// NetPractice: the practice menu opened from the main menu. The two halves of its picture are
// the buttons: bowl on the left, bat on the right. A choice lights its half for a moment and
// opens the practice nets; back (button or device key) returns to the main menu.
//
// Ownership: the layer makes the practice Match record and shares it with the nets.
#pragma once

#include <memory>

#include "competition/Match.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

class NetPractice : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
    void buttonsClicked(engine::Ref* sender);
    void menuMovingCallback();

    const std::shared_ptr<Match>& getMatch() const { return match; }
    engine::Sprite* getHighlight() const { return highlight.get(); }

private:
    std::shared_ptr<Match> match = Match::createMatch();
    engine::RefPtr<engine::Sprite> highlight;
};
