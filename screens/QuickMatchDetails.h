// QuickMatchDetails: the second quick-match screen, for the match record the team picker built.
// The player picks the length (5 overs, 10 overs or a one-over super over, with a glow behind
// the choice) and day or night (one button that toggles); play fills in what was left alone
// (5 overs, a day match at 10.0) and pushes the coin toss over this screen; back starts the
// team choice again.
#pragma once

#include <memory>
#include <string>

#include "competition/Match.h"
#include "engine/director/Touch.h"
#include "engine/platform/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class QuickMatchDetails : public engine::Layer {
public:
    enum OversTag { kFiveOvers = 21, kTenOvers = 22, kSuperOver = 23 };

    // Builds the layer, then attaches the match: the buttons use it only after this.
    static engine::RefPtr<engine::Scene> scene(std::shared_ptr<Match> match);

    bool init() override;
    // Back from the coin toss (its back button pops it): play may push a toss again.
    void onEnter() override;

    void oversClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);

    // --- what the tests and the built-in player read ------------------------------------------
    const std::shared_ptr<Match>& getMatch() const { return match; }
    bool getIsDay() const { return isDay; }
    const std::string& getDayNightText() const { return dayNightText; }
    const std::string& getOversText() const { return oversText; }
    engine::Sprite* getDayNightButton() const { return dayNightButton.get(); }
    engine::Sprite* getHighlight() const { return highlight.get(); }
    engine::MenuItemImage* getOversButton(int tag) const;
    engine::MenuItemImage* getPlayButton() const { return playButton.get(); }
    engine::MenuItemImage* getBackButton() const { return backButton.get(); }

private:
    bool dayNightTouched(engine::Touch* touch);
    void keyReleased(engine::KeyCode key);

    std::shared_ptr<Match> match;
    bool isDay = true;
    std::string dayNightText;
    std::string oversText;
    // The toss has been pushed and has not come back yet: a second press of play in the same
    // moment must not push a second toss.
    bool tossOpen = false;

    engine::RefPtr<engine::Sprite> dayNightButton;
    engine::RefPtr<engine::Sprite> highlight;
    engine::RefPtr<engine::Menu> menu;
    engine::RefPtr<engine::MenuItemImage> fiveOversButton;
    engine::RefPtr<engine::MenuItemImage> tenOversButton;
    engine::RefPtr<engine::MenuItemImage> superOverButton;
    engine::RefPtr<engine::MenuItemImage> playButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
};
