#include "screens/SelectT20Opponent.h"

#include <algorithm>
#include <cstdio>

#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/TextureCache.h"
#include "screens/FixturePages.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"
#include "screens/T20.h"
#include "screens/TossClass.h"

using engine::RefPtr;
using engine::Sprite;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

std::string SelectT20Opponent::myTeam;

engine::RefPtr<engine::Scene> SelectT20Opponent::scene(const std::string& team) {
    myTeam = team;
    return engine::sceneWithLayer<SelectT20Opponent>();
}

SelectT20Opponent::~SelectT20Opponent() { engine::TextureCache::instance().removeAllTextures(); }

std::string SelectT20Opponent::valueOf(const std::string& team, const char* key) {
    return teams[team].asDict()[key].asString();
}

bool SelectT20Opponent::isReplay(int page, int opponent, int nextMatch) {
    // With the seven fixtures counted and the title still to win, the last fixture counts
    // once more. Going by the list alone, a franchise listed last would find every opponent's
    // place below its count and could never finish the league.
    if (page == kPageCount - 1 && nextMatch == kPageCount) return false;
    return opponent < nextMatch;
}

bool SelectT20Opponent::init() {
    if (!Layer::init()) return false;
    visibleSize = engine::Director::instance().visibleSize();
    const float w = visibleSize.width;
    const float h = visibleSize.height;

    fixture = Match::createMatch();
    names = engine::Files::instance().readArray("TeamName.plist");
    teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);

    auto& prefs = engine::Preferences::instance();
    prefs.setBool(PreferenceKeys::kLevel0, true);
    prefs.setString(PreferenceKeys::kMyTeamT20, myTeam);

    ScreenParts::addPopInBackground(this, "bg.jpg", {w * 0.5f, h * 0.5f});

    pageView = FixturePages::createView({w, h}, {w * 0.5f, h * 0.5f});

    opponents.clear();
    for (int i = 0; i < int(names.size()); ++i)
        if (names[std::size_t(i)].asString() != myTeam) opponents.push_back(i);
    if (opponents.size() != std::size_t(kPageCount))
        engine::logLine("T20 fixtures: " + std::to_string(opponents.size()) + " opponents for \"" + myTeam +
                        "\" instead of 7");
    opponents.resize(std::min(opponents.size(), std::size_t(kPageCount)));

    seekBar();
    const int nextMatch = teams[myTeam].asDict()["NextMatch"].asInt();
    for (int i = 0; i < int(opponents.size()); ++i) pageView->addPage(buildPage(i, nextMatch));

    // A number past the last page leaves the view on the first.
    FixturePages::show(this, pageView.get(), nextMatch,
                       [this](engine::Ref* sender, engine::PageView::EventType type) { pageViewEvent(sender, type); });
    FixturePages::Buttons buttons = FixturePages::addButtons(
        pageView.get(), {w * 0.871f, h * 0.081f}, [this](engine::Ref* sender) { playClicked(sender); },
        {w * 0.128f, h * 0.081f}, [this](engine::Ref* sender) { keyBackClicked(sender); });
    playButton = buttons.play;
    backButton = buttons.back;

    if (RefPtr<Sprite> dots = Sprite::create("newdot.png")) {
        dots->setPosition(640, 69);
        addChild(dots, 0);
    }
    marker = frameSprite("simgledot.png");
    marker->setPosition(kMarkerX[0], 67);
    addChild(marker, 0);

    RefPtr<engine::Menu> arrows = engine::Menu::create();
    ScreenParts::addArrows(arrows.get(), {w * 0.117f, h * 0.486f}, kPreviousPage, {w * 0.882f, h * 0.486f},
                           kNextPage, [this](engine::Ref* sender) { leftButtonClicked(sender); });
    addChild(arrows, 3);

    // Back to the team picker; the back button goes to the main menu instead.
    ScreenParts::listenForBackKey(this, [] {
        playClick();
        engine::Director::instance().replaceScene(T20::scene());
    });
    return true;
}

void SelectT20Opponent::seekBar() {
    batting.clear();
    bowling.clear();
    for (int opponent : opponents)
        ScreenParts::appendStrengths(teams, names[std::size_t(opponent)].asString(), batting, bowling);
}

RefPtr<engine::Node> SelectT20Opponent::buildPage(int i, int nextMatch) {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    // The title and the name stand where the World Cup pages have them.
    const FixturePages::Layout layout{{w, h},
                                      {w * 0.5f, h * 0.427f},
                                      {w * 0.4766f, h * 0.6806f},
                                      {w * 0.4375f, h * 0.2639f},
                                      {w * 0.644f, h * 0.393f},
                                      {w * 0.394f, h * 0.544f},
                                      w * 0.397f,
                                      h * 0.405f,
                                      h * 0.34f};
    const std::size_t at = std::size_t(i);
    const std::string opponent = names[std::size_t(opponents[at])].asString();
    char title[24];
    std::snprintf(title, sizeof title, "Match %02d", i + 1);
    FixturePages::Page page = FixturePages::buildPage(
        layout, ScreenParts::fileSprite("worldcup_panel.png"),
        {title, opponent, valueOf(opponent, "Dress") + "_team.png", valueOf(opponent, "Flag") + ".png", batting[at],
         bowling[at], i > nextMatch, opponents[at]});
    opponentPictures.push_back(page.picture);
    opponentFlags.push_back(page.flag);
    locks.push_back(page.lock);
    return page.node;
}

bool SelectT20Opponent::isLocked(int page) const {
    return page >= 0 && page < int(locks.size()) && locks[std::size_t(page)]->isVisible();
}

void SelectT20Opponent::pageViewEvent(engine::Ref*, engine::PageView::EventType type) {
    if (type != engine::PageView::EventType::Turning) return;
    playClick(ScreenParts::kPageClick);
    const int page = pageView->currentPageIndex();
    if (page >= 0 && page < kPageCount) marker->setPositionX(kMarkerX[page]);
}

void SelectT20Opponent::leftButtonClicked(engine::Ref* sender) {
    ScreenParts::turnPage(pageView.get(), sender, kPreviousPage, kNextPage);
}

void SelectT20Opponent::playClicked(engine::Ref*) {
    playClick();
    const int page = pageView->currentPageIndex();
    engine::Node* shown = pageView->page(std::size_t(page));
    if (!shown) return;
    const int opponent = shown->tag();

    fixture->setTeamA(myTeam);
    fixture->setisPlayed(isReplay(page, opponent, fixture->getTeamA()->getnextMatch()));
    fixture->setTeamB(names[std::size_t(opponent)].asString());

    if (isLocked(page)) {
        lockedMessage =
            ScreenParts::flashLevelLocked(this, {visibleSize.width * 0.5f, visibleSize.height * 0.763f});
        return;
    }
    fixture->setOver(1);
    // The mark by which the match scene knows a league match.
    fixture->setSpecialMatch("IPL");
    fixture->setDayNight("Night");
    // League fixtures are played under lights: the match scene picks its ground by the hour,
    // the same hour as the quick match's night.
    fixture->setTime(14.0f);
    // Over this screen, so the toss's back returns here.
    engine::Director::instance().pushScene(TossClass::scene(fixture));
}

void SelectT20Opponent::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}
