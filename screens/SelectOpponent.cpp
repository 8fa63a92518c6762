#include "screens/SelectOpponent.h"

#include <algorithm>
#include <cstdio>

#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/TextureCache.h"
#include "screens/FixturePages.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"
#include "screens/TossClass.h"
#include "screens/Tournament.h"

using engine::RefPtr;
using engine::Sprite;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

std::string SelectOpponent::myTeam;

engine::RefPtr<engine::Scene> SelectOpponent::scene(const std::string& team) {
    myTeam = team;
    return engine::sceneWithLayer<SelectOpponent>();
}

SelectOpponent::~SelectOpponent() { engine::TextureCache::instance().removeAllTextures(); }

bool SelectOpponent::init() {
    if (!Layer::init()) return false;

    auto& prefs = engine::Preferences::instance();
    prefs.setBool(PreferenceKeys::kLevel0, true);
    prefs.setString(PreferenceKeys::kMyTeam, myTeam);

    fixtures = MatchSchedule::createMatchSchedule(myTeam)->getTeamSchedule();
    if (fixtures.size() != std::size_t(kPageCount))
        engine::logLine("fixture picker: \"" + myTeam + "\" has " + std::to_string(fixtures.size()) +
                        " league fixtures instead of 6");
    // A page per fixture, at most six.
    fixtures.resize(std::min(fixtures.size(), std::size_t(kPageCount)));

    ScreenParts::addPopInBackground(this, "bg.jpg", {640, 360});

    unLokedLevel();

    pageView = FixturePages::createView(engine::kDesignSize, {640, 360});
    seekBar();
    for (int i = 0; i < int(fixtures.size()); ++i) pageView->addPage(buildPage(i));

    // The pages open on the furthest fixture won through to.
    lockedCount = int(std::count_if(locks.begin(), locks.end(),
                                    [](const RefPtr<Sprite>& lock) { return lock->isVisible(); }));
    FixturePages::show(this, pageView.get(), std::max(0, int(fixtures.size()) - 1 - lockedCount),
                       [this](engine::Ref* sender, engine::PageView::EventType type) { pageViewEvent(sender, type); });
    FixturePages::Buttons buttons = FixturePages::addButtons(
        pageView.get(), {1116, 59}, [this](engine::Ref* sender) { playClicked(sender); }, {165, 59},
        [this](engine::Ref* sender) { keyBackClicked(sender); });
    playButton = buttons.play;
    backButton = buttons.back;

    RefPtr<Sprite> dots = frameSprite("dot.png");
    dots->setPosition(640, 69);
    addChild(dots, 0);
    marker = frameSprite("simgledot.png");
    marker->setPosition(kMarkerX[0], 69);
    addChild(marker, 0);

    RefPtr<engine::Menu> arrows = engine::Menu::create();
    ScreenParts::addArrows(arrows.get(), {150, 350}, kPreviousPage, {1130, 350}, kNextPage,
                           [this](engine::Ref* sender) { leftButtonClicked(sender); });
    addChild(arrows, 3);

    // Back to the team picker; the back button goes to the main menu instead.
    ScreenParts::listenForBackKey(this, [] {
        playClick();
        engine::Director::instance().replaceScene(Tournament::scene());
    });
    return true;
}

void SelectOpponent::unLokedLevel() {
    engine::PlistDict results = ListManager::getInstance()->GetPlistData(kMatchListDocument.key)["Matches"].asDict();
    auto& prefs = engine::Preferences::instance();
    for (int i = 0; i + 1 < int(fixtures.size()); ++i) {
        const std::string key = std::to_string(fixtures[std::size_t(i)]->getMatchNum());
        auto found = results.find(key);
        if (found == results.end()) engine::logLine("fixture picker: no result entry \"" + key + "\"");
        const std::string winner =
            found == results.end() ? std::string() : found->second.asDict()["Winner"].asString();
        prefs.setBool(PreferenceKeys::levelKey(i + 1), winner == myTeam);
    }
}

void SelectOpponent::seekBar() {
    const engine::PlistDict teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
    batting.clear();
    bowling.clear();
    for (const std::shared_ptr<Match>& fixture : fixtures)
        ScreenParts::appendStrengths(teams, fixture->getTeamB()->getTeamName(), batting, bowling);
}

RefPtr<engine::Node> SelectOpponent::buildPage(int i) {
    static const FixturePages::Layout kLayout{engine::kDesignSize, {640, 308}, {610, 490}, {560, 190},
                                              {824.33f, 283.5f},   {505.24f, 392.22f}, 508.43f, 292.15f,
                                              245.06f};
    const std::size_t at = std::size_t(i);
    char title[24];
    std::snprintf(title, sizeof title, "Match %02d", i + 1);
    const std::string opponentFlag = fixtures[at]->getTeamB()->getFlag();
    FixturePages::Page page = FixturePages::buildPage(
        kLayout, ScreenParts::frameSprite("worldcup_panel.png"),
        {title, fixtures[at]->getTeamB()->getTeamName(), opponentFlag + "_team.png", opponentFlag + ".png",
         batting[at], bowling[at],
         !engine::Preferences::instance().getBool(PreferenceKeys::levelKey(i)), i});
    opponentPictures.push_back(page.picture);
    opponentFlags.push_back(page.flag);
    locks.push_back(page.lock);
    return page.node;
}

bool SelectOpponent::isLocked(int page) const {
    return page >= 0 && page < int(locks.size()) && locks[std::size_t(page)]->isVisible();
}

void SelectOpponent::pageViewEvent(engine::Ref*, engine::PageView::EventType type) {
    if (type != engine::PageView::EventType::Turning) return;
    playClick(ScreenParts::kPageClick);
    const int page = pageView->currentPageIndex();
    if (page >= 0 && page < kPageCount) marker->setPosition(kMarkerX[page], 69);
}

void SelectOpponent::leftButtonClicked(engine::Ref* sender) {
    ScreenParts::turnPage(pageView.get(), sender, kPreviousPage, kNextPage);
}

void SelectOpponent::playClicked(engine::Ref*) {
    playClick();
    const int page = pageView->currentPageIndex();
    if (page < 0 || page >= int(fixtures.size())) return;
    const std::shared_ptr<Match>& fixture = fixtures[std::size_t(page)];
    fixture->setIsWcup(true);
    if (isLocked(page)) {
        lockedMessage = ScreenParts::flashLevelLocked(this, {640, 550});
        return;
    }
    // Over this screen, so the toss's back returns here.
    engine::Director::instance().pushScene(TossClass::scene(fixture));
}

void SelectOpponent::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}
