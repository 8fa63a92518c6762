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

    // What the tests see of the menu: the record it hands the nets and the light on the half
    // chosen. It looks into the layer and lasts as long as the layer.
    struct View {
        const std::shared_ptr<Match>& match;
        engine::Sprite* highlight;
    };
    View view() const { return {match, highlight.get()}; }

private:
    std::shared_ptr<Match> match = Match::createMatch();
    engine::RefPtr<engine::Sprite> highlight;
};
