/*
 * Lists the franchise's league opponents as pages and prepares the match for the chosen one. init
 * stores the franchise, fetches the fixtures and unlocks the pages up to the one worked out from
 * league.nextMatch. A single Match made in init serves all the pages: fixtureOn rewrites its teams
 * and replay mark for the page asked for, and ready sets the length and the hour.
 */
#include "screens/SelectT20Opponent.h"

#include <algorithm>

#include "data/PreferenceKeys.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Preferences.h"
#include "screens/T20.h"

engine::RefPtr<engine::Scene> SelectT20Opponent::scene(T20Career league) {
    return engine::sceneWithLayer<SelectT20Opponent>(std::move(league));
}

bool SelectT20Opponent::init() {
    if (!Layer::init()) return false;
    const engine::Size visible = engine::Director::instance().visibleSize();
    const float w = visible.width;
    const float h = visible.height;

    fixture = Match::createMatch();

    engine::Preferences::instance().setBool(PreferenceKeys::kLevel0, true);
    league.storeFranchise();

    fixtures = league.fixtures();
    if (fixtures.size() != std::size_t(kPageCount))
        engine::logLine("T20 fixtures: " + std::to_string(fixtures.size()) + " opponents for \"" + league.franchise() +
                        "\" instead of 7");
    // Cuts a longer list to the page count; a shorter one keeps its size, because min never lets
    // resize add empty fixtures.
    fixtures.resize(std::min(fixtures.size(), std::size_t(kPageCount)));

    const int toPlay = T20League::fixtureToPlay(league.nextMatch());
    opponents.clear();
    std::vector<FixturePages::Opponent> pages;
    for (const T20Career::Fixture& leagueFixture : fixtures) {
        FixturePages::Opponent page;
        page.name = leagueFixture.opponent.name;
        page.pictureFrame = leagueFixture.opponent.kit + "_team.png";
        page.flagFrame = leagueFixture.opponent.badge + ".png";
        // The page is not pushed yet, so pages.size() is its own index. With toPlay 2, pages 0 to
        // 2 are open and page 3 is the first locked one.
        page.locked = int(pages.size()) > toPlay;
        page.tag = leagueFixture.listPlace;
        pages.push_back(page);
        opponents.push_back(leagueFixture.listPlace);
    }

    Look look;
    // The title and the name stand where the World Cup pages have them.
    look.page = {{w, h},
                 {w * 0.5f, h * 0.427f},
                 {w * 0.4766f, h * 0.6806f},
                 {w * 0.4375f, h * 0.2639f},
                 {w * 0.644f, h * 0.393f},
                 {w * 0.394f, h * 0.544f},
                 w * 0.397f,
                 h * 0.405f,
                 h * 0.34f};
    look.panelIsFile = true;
    look.playButton = {w * 0.871f, h * 0.081f};
    look.backButton = {w * 0.128f, h * 0.081f};
    look.dots = "newdot.png";
    look.dotsAreFile = true;
    look.markerX = kMarkerX;
    look.markerY = 67;
    look.previousArrow = {w * 0.117f, h * 0.486f};
    look.nextArrow = {w * 0.882f, h * 0.486f};
    look.lockedMessage = {w * 0.5f, h * 0.763f};
    return build(look, std::move(pages), toPlay);
}

engine::RefPtr<engine::Scene> SelectT20Opponent::teamPicker() const { return T20::scene(league); }

std::shared_ptr<Match> SelectT20Opponent::fixtureOn(int page) {
    // Looked up first, so a page out of range throws before the shared record is touched.
    const std::string& opponent = fixtures.at(std::size_t(page)).opponent.name;
    fixture->setTeamA(league.franchise());
    // Depends on both the page and the league's next match, so it is set anew each time the shared
    // record is handed out.
    fixture->setisPlayed(T20League::isReplay(page, league.nextMatch()));
    fixture->setTeamB(opponent);
    return fixture;
}

void SelectT20Opponent::ready(Match& match) {
    match.setOver(1);
    match.setSpecialMatch(Match::kT20LeagueMark);
    match.setDayNight("Night");
    // League fixtures are played under lights: the match scene picks its ground by the hour,
    // the same hour as the quick match's night.
    match.setTime(14.0f);
}
