// QuickMatchDetails: the second quick-match screen, for the match record the team picker built.
// The player picks the length (5 overs, 10 overs or a one-over super over, with a glow behind
// the choice) and day or night (one button that toggles); play fills in what was left alone
// (5 overs, a day match at 10.0) and pushes the coin toss over this screen; back starts the
// team choice again.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "competition/Match.h"
#include "engine/director/Touch.h"
#include "engine/platform/Input.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class QuickMatchDetails : public engine::Layer {
public:
    enum OversTag { kFiveOvers = 21, kTenOvers = 22, kSuperOver = 23 };

    static engine::RefPtr<engine::Scene> scene(std::shared_ptr<Match> match);
    // The record stays with the layer: the buttons fill it in and play hands it to the toss.
    explicit QuickMatchDetails(std::shared_ptr<Match> match) : match(std::move(match)) {}

    bool init() override;
    // Back from the coin toss (its back button pops it): play may push a toss again.
    void onEnter() override;

    void oversClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);

    // What the built-in player and the tests see of the screen: the record being prepared, the
    // choices made and the buttons a person touches. It looks into the layer and lasts as long
    // as the layer.
    struct View {
        const std::shared_ptr<Match>& match;
        const bool& isDay;
        const std::string& oversText;  // the length pressed last ("5", "10", "1"), empty before
        engine::Sprite* dayNightButton;
        engine::Sprite* highlight;                           // the glow behind the chosen length
        std::array<engine::MenuItemImage*, 3> oversButtons;  // five overs, ten overs, super over
        engine::MenuItemImage* playButton;
        engine::MenuItemImage* backButton;

        engine::MenuItemImage* oversButton(OversTag tag) const { return oversButtons[std::size_t(tag - kFiveOvers)]; }
    };
    View view() const {
        return {match,
                isDay,
                oversText,
                dayNightButton.get(),
                highlight.get(),
                {fiveOversButton.get(), tenOversButton.get(), superOverButton.get()},
                playButton.get(),
                backButton.get()};
    }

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
