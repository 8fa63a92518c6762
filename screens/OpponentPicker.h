// OpponentPicker: a career's fixture picker (World Cup league, T20 league). One swipeable page
// per fixture, "Match 01" on, each with the opponent's kit picture, flag or badge, name and
// strength bars and a lock on every fixture not yet open; a row of dots with a marker on the
// page on show, and page arrows. The view pops in; its bring it on and back buttons ride on it.
// Bring it on pushes the coin toss for the fixture on show (the screen deriving from it fills
// the match record) or flashes "LEVEL LOCKED". The back button returns to the main menu, the
// device back key to the career's team picker. Leaving empties the texture cache.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "career/TeamStrength.h"
#include "competition/Match.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/PageView.h"
#include "screens/FixturePages.h"

class OpponentPicker : public engine::Layer {
public:
    enum ArrowTag { kPreviousPage = 22, kNextPage = 23 };

    ~OpponentPicker() override;

    // The opponents' batting and bowling strengths (strengthOf), in page order.
    void seekBar();
    void pageViewEvent(engine::Ref* sender, engine::PageView::EventType type);
    void leftButtonClicked(engine::Ref* sender);
    void playClicked(engine::Ref* sender);
    void keyBackClicked(engine::Ref* sender);

    // The fixture on `page` is not open yet (its lock shows).
    bool isLocked(int page) const;

    // What the built-in player and the tests see of the screen: the pages and the parts a person
    // reads or touches. It looks into the layer and lasts as long as the layer.
    struct View {
        engine::PageView* pages;  // one a fixture, from "Match 01"
        engine::Sprite* marker;   // over the dot of the page on show
        // "LEVEL LOCKED", made afresh each time a locked fixture is tried: null before.
        const engine::RefPtr<engine::Label>& lockedMessage;
        engine::MenuItemImage* playButton;  // bring it on
        engine::MenuItemImage* backButton;
    };
    View view() const { return {pageView.get(), marker.get(), lockedMessage, playButton.get(), backButton.get()}; }

protected:
    // Where the parts stand, in design points, and what differs between careers.
    struct Look {
        FixturePages::Layout page;
        bool panelIsFile = false;             // "worldcup_panel.png" as a picture file, not a sheet frame
        engine::Vec2 playButton, backButton;  // on the view
        const char* dots = nullptr;           // the row of dots
        bool dotsAreFile = false;
        std::span<const float> markerX;  // the marker over each page's dot
        float markerY = 0;
        engine::Vec2 previousArrow, nextArrow;
        engine::Vec2 lockedMessage;
    };
    // Builds the screen on these pages (each page's title and strengths are filled in here)
    // and opens the view on `firstPage`; the deriving screen's init() calls it.
    bool build(const Look& look, std::vector<FixturePages::Opponent> pages, int firstPage);

    // The match record of the fixture on `page`, filled in as far as a locked fixture's is.
    virtual std::shared_ptr<Match> fixtureOn(int page) = 0;
    // The last touches to an open fixture's record before the toss.
    virtual void ready(Match&) {}
    // An opponent's strength, as the career the screen was given holds it.
    virtual TeamStrength strengthOf(const std::string& team) const = 0;
    // The career's team picker, where the device back key goes, handed the career as this
    // screen holds it.
    virtual engine::RefPtr<engine::Scene> teamPicker() const = 0;

private:
    Look look;
    std::vector<FixturePages::Opponent> opponents;
    engine::RefPtr<engine::PageView> pageView;
    std::vector<engine::RefPtr<engine::Sprite>> locks;
    std::vector<float> batting;
    std::vector<float> bowling;
    engine::RefPtr<engine::Sprite> marker;
    engine::RefPtr<engine::Label> lockedMessage;
    engine::RefPtr<engine::MenuItemImage> playButton;
    engine::RefPtr<engine::MenuItemImage> backButton;
};
