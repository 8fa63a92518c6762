// WinningScene: the celebration after a won competition: the World Cup trophy (or the T20 cup
// on the league's panel) rising and pulsing, the rocking "you win" badge, the line "YOU BROUGHT
// THE GLORY", six looping star bursts and a continue button. Continue after a World Cup ends
// the career (every document back to the shipped copy, the World Cup preferences cleared);
// after a T20 title it leaves the saved progress alone, since the match scene has already
// closed the league. Either way it returns to the main menu. The back key does nothing here.
#pragma once

#include <memory>
#include <utility>

#include "competition/Match.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class WinningScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene(std::shared_ptr<Match> match);
    // The record stays with the layer: read while it is built and by its buttons.
    explicit WinningScene(std::shared_ptr<Match> match) : match(std::move(match)) {}

    bool init() override;

    // Adds the six looping star bursts.
    void burnCrackers();
    void continueClicked(engine::Ref* sender);

    // What the built-in player and the tests see of the screen: the deciding match and the
    // parts a person looks at or touches. It looks into the layer and lasts as long as the layer.
    struct View {
        const std::shared_ptr<Match>& match;  // null for a screen built without a record
        engine::Sprite* trophy;               // the World Cup's trophy or the T20 cup
        engine::MenuItemImage* continueButton;
    };
    View view() const { return {match, trophy.get(), continueButton.get()}; }

private:
    std::shared_ptr<Match> match;
    engine::RefPtr<engine::Sprite> trophy;
    engine::RefPtr<engine::MenuItemImage> continueButton;
};
