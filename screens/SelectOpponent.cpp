/*
 * Turns the team's league fixtures into match records and then into pages for the opponent picker.
 * init works in a fixed order: the career takes the team, its fixtures become records,
 * unLokedLevel recomputes which are open, and only then are the pages made, since each page reads
 * its lock from the career. A page's number is its index in fixtures, which fixtureOn uses to find
 * the record.
 */
#include "screens/SelectOpponent.h"

#include <algorithm>

#include "career/WorldCupCareer.h"
#include "competition/WorldCupMatches.h"
#include "data/TeamData.h"
#include "engine/base/Log.h"
#include "engine/director/DesignSize.h"
#include "screens/Tournament.h"

engine::RefPtr<engine::Scene> SelectOpponent::scene(WorldCupCareer career, const std::string& team) {
    return engine::sceneWithLayer<SelectOpponent>(std::move(career), team);
}

bool SelectOpponent::init() {
    if (!Layer::init()) return false;

    career.enter(myTeam);

    for (const LeagueFixture& fixture : career.leagueFixtures())
        fixtures.push_back(WorldCupMatches::league(myTeam, fixture));
    if (fixtures.size() != std::size_t(kPageCount))
        engine::logLine("fixture picker: \"" + myTeam + "\" has " + std::to_string(fixtures.size()) +
                        " league fixtures instead of 6");
    // A page per fixture, at most six.
    fixtures.resize(std::min(fixtures.size(), std::size_t(kPageCount)));

    unLokedLevel();

    std::vector<FixturePages::Opponent> pages;
    for (int i = 0; i < int(fixtures.size()); ++i) {
        const std::shared_ptr<TeamData> opponent = fixtures[std::size_t(i)]->getTeamB();
        FixturePages::Opponent page;
        page.name = opponent->getTeamName();
        page.pictureFrame = opponent->getFlag() + "_team.png";
        page.flagFrame = opponent->getFlag() + ".png";
        page.locked = !career.isOpen(i);
        page.tag = i;
        pages.push_back(page);
    }
    // The pages open on the furthest fixture won through to.
    lockedCount = int(std::count_if(pages.begin(), pages.end(), [](const auto& page) { return page.locked; }));

    Look look;
    look.page = {engine::kDesignSize, {640, 308}, {610, 490}, {560, 190}, {824.33f, 283.5f},
                 {505.24f, 392.22f},  508.43f,    292.15f,    245.06f};
    look.playButton = {1116, 59};
    look.backButton = {165, 59};
    look.dots = "dot.png";
    look.markerX = kMarkerX;
    look.markerY = 69;
    look.previousArrow = {150, 350};
    look.nextArrow = {1130, 350};
    look.lockedMessage = {640, 550};
    // With six fixtures and four locked this is 6 - 1 - 4 = 1, the second page; max turns the -1
    // of an empty list into 0.
    return build(look, std::move(pages), std::max(0, int(fixtures.size()) - 1 - lockedCount));
}

engine::RefPtr<engine::Scene> SelectOpponent::teamPicker() const { return Tournament::scene(career); }

void SelectOpponent::unLokedLevel() {
    // The result of fixture i decides fixture i + 1, so the loop stops one short of the end and
    // leaves the first fixture's state alone. A recorded winner other than the team writes false,
    // which locks a fixture that was open.
    for (int i = 0; i + 1 < int(fixtures.size()); ++i) {
        const std::string key = std::to_string(fixtures[std::size_t(i)]->getMatchNum());
        if (!career.results().has(key)) engine::logLine("fixture picker: no result entry \"" + key + "\"");
        career.setOpen(i + 1, career.results()[key].winner == myTeam);
    }
}

std::shared_ptr<Match> SelectOpponent::fixtureOn(int page) {
    // at throws for a page outside the list.
    const std::shared_ptr<Match>& fixture = fixtures.at(std::size_t(page));
    fixture->setIsWcup(true);
    return fixture;
}
