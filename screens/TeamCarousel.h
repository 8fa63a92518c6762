// TeamCarousel: a career's team picker (the World Cup's national teams, the T20 league's
// franchises). A carousel of a fixed number of teams, each shown on a panel with its kit
// picture, its flag or badge and its batting and bowling strength bars; the arrows, or a touch
// on the left or right half of the panel band, step it round, wrapping. Begin hands the team on
// show to the career's start (the screen deriving from it says which career); back (button or
// device key) returns to the main menu. The deriving screen also says which teams it offers and
// where everything stands.
#pragma once

#include <string>
#include <vector>

#include "career/TeamStrength.h"
#include "engine/director/Touch.h"
#include "engine/plist/PlistValue.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

class TeamCarousel : public engine::Layer {
public:
    enum ArrowTag { kPrevious = 1, kNext = 2 };

    // The template pictures and flags the carousel copies from, one of each per place.
    void creatImages();
    // The two strength bars on the panel, and every listed team's strengths (strengthOf).
    void seekBar();
    // Shows the team at the carousel index (with the page-turn click).
    void teamNameFunction();
    void leftRightButtonClicked(engine::Ref* sender);
    // Begin: the career starts with chosenTeam().
    virtual void playClicked(engine::Ref* sender) = 0;
    void keyBackClicked(engine::Ref* sender);

    // The team on show, as begin hands it to the career's start.
    std::string chosenTeam() const { return nameAt(index); }

    // What the built-in player and the tests see of the screen: where the carousel stands and
    // the parts a person reads or touches. It looks into the layer and lasts as long as the layer.
    struct View {
        int index;                 // the carousel place on show
        engine::Label* shownName;  // the name on the panel, under the flag
        engine::Sprite* panel;     // holds the picture, the flag, the name and both bars
        engine::Sprite* teamPicture;
        engine::Sprite* flag;
        engine::Sprite* battingBar;
        engine::Sprite* bowlingBar;
        engine::MenuItemImage* beginButton;
        engine::MenuItemImage* backButton;
    };
    View view() const {
        return {.index = index,
                .shownName = shownName.get(),
                .panel = panel.get(),
                .teamPicture = teamPicture.get(),
                .flag = flag.get(),
                .battingBar = battingBar.get(),
                .bowlingBar = bowlingBar.get(),
                .beginButton = beginButton.get(),
                .backButton = backButton.get()};
    }

protected:
    // Where the parts stand (the pictures and bars in the panel's coordinates, the rest in the
    // layer's) and the few pictures and fonts that differ between careers.
    struct Look {
        const char* background = nullptr;  // a picture file
        bool panelIsFile = false;          // "world_cup.png" as a picture file, not a sheet frame
        engine::Vec2 panel, picture, flag, battingBar, bowlingBar;
        engine::Vec2 previousArrow, nextArrow;
        engine::Vec2 backFrom, backTo, beginFrom, beginTo;  // the buttons slide in
        engine::Rect previousHalf, nextHalf;                // touches that step the carousel
    };
    // The teams on offer: every name's strengths are read, but only the first `count` names
    // have a place; each place has the stems of its kit picture and flag frames.
    struct Roster {
        engine::PlistArray names;
        std::vector<std::string> pictureStems;
        std::vector<std::string> flagStems;
    };

    explicit TeamCarousel(int count) : count(count) {}
    // Where one step (direction < 0 back, else forward) from `index` lands on a carousel of
    // `count` places, wrapping round.
    static int wrapStep(int index, int direction, int count);
    // Builds the screen; the deriving screen's init() calls it.
    bool build(const Look& look, Roster teams);
    // A listed team's strength, as the career the screen was given holds it.
    virtual TeamStrength strengthOf(const std::string& team) const = 0;

private:
    std::string nameAt(int place) const;
    void step(int direction);
    void touchesBegan(const std::vector<engine::Touch*>& touches);

    const int count;
    Look look;
    Roster roster;
    int index = 0;
    engine::RefPtr<engine::Label> shownName;
    std::vector<engine::RefPtr<engine::Sprite>> teamTemplates;
    std::vector<engine::RefPtr<engine::Sprite>> flagTemplates;
    std::vector<float> batting;
    std::vector<float> bowling;
    engine::RefPtr<engine::Sprite> panel;
    engine::RefPtr<engine::Sprite> teamPicture;
    engine::RefPtr<engine::Sprite> flag;
    engine::RefPtr<engine::Sprite> battingBar;
    engine::RefPtr<engine::Sprite> bowlingBar;
    engine::RefPtr<engine::MenuItemImage> beginButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
};
