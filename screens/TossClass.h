// TossClass: the coin toss between a match set-up screen and the match. The player calls heads
// or tails, the coin is thrown, a random bit decides the face; the winner of the toss chooses
// who bats first (the player by a button, the computer by a second random bit). The record is
// completed with the toss status and the batting order and the match scene takes over, while
// the match pictures load in the background.
//
// Ownership: the layer shares the Match record with the set-up screen and the match scene.
#pragma once

#include <memory>
#include <utility>

#include "competition/Match.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

class TossClass : public engine::Layer {
public:
    // The toss for `match`, to be pushed over the screen that prepared the record.
    static engine::RefPtr<engine::Scene> scene(std::shared_ptr<Match> match);
    // The record stays with the layer: the toss completes it and the match scene takes it on.
    explicit TossClass(std::shared_ptr<Match> match) : match(std::move(match)) {}

    bool init() override;

    // Button handlers, by the sender's tag.
    void headOrTail(engine::Ref* sender);       // 31 heads, 32 tails
    void selectBatOrBall(engine::Ref* sender);  // 1, 11: the player bats first; 0, 12: bowls
    void keyBackClicked(engine::Ref* sender);

    // The steps of the throw.
    void loadTextures();
    void coinAnimationCallback();
    void moveCoinBack();
    void winOrLose();
    void win();
    void lose(int computerChoice);
    void changeCoinTexture();
    void setVisibilityFalse();
    // 11: the computer bowls first, 12: it bats first.
    int opponentSelectn();

    // What the built-in player and the tests see of the screen: the record, how the toss went
    // and the parts a person touches. It looks into the layer and lasts as long as the layer.
    struct View {
        const std::shared_ptr<Match>& match;
        const bool& tossStarted;    // heads or tails has been called
        const int& playerCall;      // 31 heads, 32 tails; 0 before the call
        const int& tossOutcome;     // 1 heads up, 2 tails up; 0 before the coin lands
        const int& computerChoice;  // when the computer won the toss: 11 it bowls, 12 it bats; else 0
        engine::MenuItemImage* headsButton;
        engine::MenuItemImage* tailsButton;
        // The panel saying who won and offering the choice: null until the coin lands.
        const engine::RefPtr<engine::Sprite>& resultPanel;
    };
    View view() const {
        return {match,          tossStarted,       playerCall,        tossOutcome,
                computerChoice, headsButton.get(), tailsButton.get(), resultPanel};
    }

private:
    void addChoiceButton(const char* normal, const char* pressed, int tag, engine::Vec2 at, engine::Menu* menu);
    engine::RefPtr<engine::Sprite> facePicture() const;

    std::shared_ptr<Match> match;
    bool tossStarted = false;
    int playerCall = 0;
    int tossOutcome = 0;
    int computerChoice = 0;
    engine::RefPtr<engine::Animation> coinSpin;

    engine::RefPtr<engine::Sprite> heads;
    engine::RefPtr<engine::Sprite> tails;
    engine::RefPtr<engine::MenuItemImage> headsButton;
    engine::RefPtr<engine::MenuItemImage> tailsButton;
    engine::RefPtr<engine::Menu> backMenu;
    engine::RefPtr<engine::Sprite> hand;
    engine::RefPtr<engine::Sprite> coin;
    engine::RefPtr<engine::Sprite> resultPanel;
    engine::RefPtr<engine::Label> callPrompt;
};
