/*
 * Builds a paged fixture picker for the career screen that derives from it and carries out its
 * buttons. build() stores the look and the opponents, has seekBar() collect the strengths, then
 * makes one page and one lock for each opponent, so opponents, batting, bowling and locks all
 * share the page number as index. Page turns move the marker, while playClicked() gets the record
 * from the deriving screen and goes on to the toss only when the page's lock is hidden.
 */
#include "screens/OpponentPicker.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"
#include "screens/TossClass.h"

using engine::RefPtr;
using engine::Sprite;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

OpponentPicker::~OpponentPicker() { engine::TextureCache::instance().removeAllTextures(); }

bool OpponentPicker::build(const Look& chosen, std::vector<FixturePages::Opponent> pages, int firstPage) {
    // The copy of markerX is still only a span: the deriving screen's array must live as long as
    // this layer, since pageViewEvent() reads it on every turn.
    look = chosen;
    opponents = std::move(pages);
    const engine::Size visible = engine::Director::instance().visibleSize();
    const engine::Vec2 middle{visible.width * 0.5f, visible.height * 0.5f};

    ScreenParts::addPopInBackground(this, "bg.jpg", middle);

    // The view pops in from a fifth of its size.
    pageView = engine::PageView::create();
    pageView->setAnchorPoint({0.5f, 0.5f});
    pageView->setContentSize(look.page.size);
    pageView->setPosition(middle);
    pageView->setScale(0.2f);

    // Must run before the loop, which reads batting[i] and bowling[i] for every opponent.
    seekBar();
    for (std::size_t i = 0; i < opponents.size(); ++i) {
        FixturePages::Opponent& opponent = opponents[i];
        char title[24];
        // Pages count from 0 and titles from 1: i = 0 gives "Match 01", i = 9 gives "Match 10".
        // Even the longest int fits, 6 + 11 characters and the end mark making 18 of the 24.
        std::snprintf(title, sizeof title, "Match %02d", int(i) + 1);
        opponent.title = title;
        opponent.batting = batting[i];
        opponent.bowling = bowling[i];
        RefPtr<Sprite> panel =
            look.panelIsFile ? ScreenParts::fileSprite("worldcup_panel.png") : frameSprite("worldcup_panel.png");
        FixturePages::Page page = FixturePages::buildPage(look.page, std::move(panel), opponent);
        // Every page needs a lock sprite, hidden on an open fixture, because isLocked() asks it
        // for its visibility without a null check.
        locks.push_back(page.lock);
        pageView->addPage(page.node);
    }

    pageView->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    pageView->scrollToPage(firstPage);
    pageView->setCustomScrollThreshold(40);
    pageView->addEventListener(
        [this](engine::Ref* sender, engine::PageView::EventType type) { pageViewEvent(sender, type); });
    addChild(pageView, 3);

    // On the view, so they pop in with it and stay put while the pages turn.
    RefPtr<engine::Menu> buttons = engine::Menu::create();
    playButton = ScreenParts::addButton(
        "bringiton.png", "bringiton_touch.png", look.playButton, [this](engine::Ref* sender) { playClicked(sender); },
        buttons.get());
    backButton = ScreenParts::addButton(
        "back_btn.png", "back_touch.png", look.backButton, [this](engine::Ref* sender) { keyBackClicked(sender); },
        buttons.get());
    pageView->addChild(buttons);

    if (RefPtr<Sprite> dots = look.dotsAreFile ? Sprite::create(look.dots) : frameSprite(look.dots)) {
        dots->setPosition(640, 69);
        addChild(dots, 0);
    }
    marker = frameSprite("simgledot.png");
    // Starts over the first dot, and only pageViewEvent() moves it afterwards, so markerX needs at
    // least one entry here.
    marker->setPosition(look.markerX[0], look.markerY);
    addChild(marker, 0);

    RefPtr<engine::Menu> arrows = engine::Menu::create();
    ScreenParts::addArrows(arrows.get(), look.previousArrow, kPreviousPage, look.nextArrow, kNextPage,
                           [this](engine::Ref* sender) { leftButtonClicked(sender); });
    addChild(arrows, 3);

    // Back to the team picker; the back button goes to the main menu instead.
    ScreenParts::listenForBackKey(this, [this] {
        playClick();
        engine::Director::instance().replaceScene(teamPicker());
    });
    return true;
}

void OpponentPicker::seekBar() {
    // Cleared first, so a further call replaces the strengths and keeps one entry for each
    // opponent.
    batting.clear();
    bowling.clear();
    for (const FixturePages::Opponent& opponent : opponents) {
        const TeamStrength strength = strengthOf(opponent.name);
        batting.push_back(strength.batting);
        bowling.push_back(strength.bowling);
    }
}

// The lock's visibility is itself the state. A page outside the list counts as not locked, so a
// caller has to check the range separately, as playClicked() does.
bool OpponentPicker::isLocked(int page) const {
    return page >= 0 && page < int(locks.size()) && locks[std::size_t(page)]->isVisible();
}

void OpponentPicker::pageViewEvent(engine::Ref*, engine::PageView::EventType type) {
    if (type != engine::PageView::EventType::Turning) return;
    playClick(ScreenParts::kPageClick);
    const int page = pageView->currentPageIndex();
    // A page without a place in markerX leaves the marker where it was.
    if (page >= 0 && page < int(look.markerX.size())) marker->setPositionX(look.markerX[std::size_t(page)]);
}

void OpponentPicker::leftButtonClicked(engine::Ref* sender) {
    // A direction of 0 means no step; otherwise it is added to the page on show.
    if (const int direction = ScreenParts::arrowDirection(sender, kPreviousPage, kNextPage))
        pageView->scrollToPage(pageView->currentPageIndex() + direction);
}

void OpponentPicker::playClicked(engine::Ref*) {
    playClick();
    const int page = pageView->currentPageIndex();
    if (page < 0 || page >= int(opponents.size())) return;
    // Fetched before the lock is looked at, so the deriving screen prepares the record of a locked
    // fixture as well; only ready() is kept for open ones.
    std::shared_ptr<Match> fixture = fixtureOn(page);
    if (isLocked(page)) {
        lockedMessage = ScreenParts::flashLevelLocked(this, look.lockedMessage);
        return;
    }
    // The record is dereferenced here, so fixtureOn() must not return null for an open fixture.
    ready(*fixture);
    // Over this screen, so the toss's back returns here.
    engine::Director::instance().pushScene(TossClass::scene(fixture));
}

void OpponentPicker::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}
