/*
 * Gives one team's view of the World Cup: its league fixtures and its knockout rounds. The
 * fixtures and the pool are copied when the view is made, so later changes to the draw do not show
 * in them, while the knockout calls read the registered draw afresh each time. The knockout
 * setters change a copy of the draw and store it; saving is a separate step, onCommite.
 */
#include "data/MatchSchedule.h"

#include "career/WorldCupDraw.h"
#include "competition/Match.h"
#include "competition/WorldCupMatches.h"
#include "data/ListManager.h"
#include "engine/base/Log.h"

namespace {

WorldCupDraw registeredDraw() {
    return WorldCupDraw::read(ListManager::getInstance()->GetPlistData(kScheduleDocument.key));
}

}  // namespace

std::shared_ptr<MatchSchedule> MatchSchedule::createMatchSchedule(const std::string& name) {
    std::shared_ptr<MatchSchedule> view(new MatchSchedule());
    // An empty name gives a view with no team and no fixtures.
    if (!name.empty()) view->initialise(name);
    return view;
}

void MatchSchedule::initialise(const std::string& name) {
    teamName = name;
    const WorldCupDraw draw = registeredDraw();
    // For a team the draw does not know, the fixtures stay empty and the pool is not set.
    if (const WorldCupDraw::Entry* entry = draw.entryOf(name)) {
        fixtures = entry->fixtures;
        teamPool = entry->pool;
    }
}

LeagueFixture MatchSchedule::fixtureAt(int i) const {
    // An index out of range gives a default fixture, so the getters below need no test of their
    // own. With 3 fixtures, both -1 and 3 end here.
    if (i < 0 || static_cast<std::size_t>(i) >= fixtures.size()) return {};
    return fixtures[static_cast<std::size_t>(i)];
}

// These getters also keep the value they return in a member, which then holds the last one asked
// for.
std::string MatchSchedule::getOppositeName(int i) { return oppositeName = fixtureAt(i).opponent; }
std::string MatchSchedule::getMatchVenue(int i) { return matchVenue = fixtureAt(i).venue; }
std::string MatchSchedule::getMatchDate(int i) { return matchDate = fixtureAt(i).date; }
float MatchSchedule::getMatchTime(int i) { return matchTime = fixtureAt(i).time; }
int MatchSchedule::getMatchNo(int i) { return matchNo = fixtureAt(i).number; }

std::string MatchSchedule::getDayNight(int i) { return dayNight = fixtureAt(i).dayNight(); }

std::vector<std::shared_ptr<Match>> MatchSchedule::getTeamSchedule() {
    for (const LeagueFixture& fixture : fixtures) teamMatches.push_back(WorldCupMatches::league(teamName, fixture));
    return teamMatches;
}

namespace {

// The round of a knockout list's name; none, with a log line, for any other name.
const KnockoutRound* roundOf(const std::string& key) {
    const KnockoutRound* round = KnockoutRounds::ofList(key);
    if (!round) engine::logLine("schedule: \"" + key + "\" is no knockout round");
    return round;
}

}  // namespace

int MatchSchedule::getSpecialMatchNum(const std::string& key) const {
    const KnockoutRound* round = roundOf(key);
    // An unknown list name gives 0 here and a blank match in getSpecialMatchSchedule, while the
    // setters leave the draw untouched.
    return round ? registeredDraw().roundIndex(teamName, *round) : 0;
}

void MatchSchedule::setSpecialMatchNum(const std::string& key, int n) {
    const KnockoutRound* round = roundOf(key);
    if (!round) return;
    WorldCupDraw draw = registeredDraw();
    draw.setRoundIndex(teamName, *round, n);
    draw.store();
}

std::shared_ptr<Match> MatchSchedule::getSpecialMatchSchedule(const std::string& key) const {
    const KnockoutRound* round = roundOf(key);
    return round ? WorldCupMatches::knockout(registeredDraw(), teamName, *round) : Match::createMatch();
}

void MatchSchedule::setSpecialMatch(const std::string& key, const std::string& opponent) {
    const KnockoutRound* round = roundOf(key);
    if (!round) return;
    WorldCupDraw draw = registeredDraw();
    draw.setSides(teamName, *round, opponent);
    draw.store();
}

void MatchSchedule::onCommite() { WorldCupDraw::save(); }
