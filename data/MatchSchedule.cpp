#include "data/MatchSchedule.h"

#include "career/WorldCupDraw.h"
#include "competition/Match.h"
#include "competition/WorldCupMatches.h"
#include "data/ListManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

namespace {

const PlistValue& valueOf(const PlistDict& dict, const std::string& key) {
    static const PlistValue missing;
    auto it = dict.find(key);
    return it == dict.end() ? missing : it->second;
}

PlistDict poolsOf(const PlistDict& schedule) { return valueOf(valueOf(schedule, "Teams").asDict(), "Pool").asDict(); }

}  // namespace

std::shared_ptr<MatchSchedule> MatchSchedule::createMatchSchedule(const std::string& name) {
    std::shared_ptr<MatchSchedule> view(new MatchSchedule());
    if (!name.empty()) view->initialise(name);
    return view;
}

void MatchSchedule::initialise(const std::string& name) {
    teamName = name;
    PlistDict pools = poolsOf(ListManager::getInstance()->GetPlistData(kScheduleDocument.key));
    for (const char* pool : {"A", "B"}) {
        PlistDict members = valueOf(pools, pool).asDict();
        auto it = members.find(name);
        if (it == members.end()) continue;
        teamEntry = it->second.asDict();
        fixtures = valueOf(teamEntry, "Match").asArray();
        teamPool = pool;
        return;
    }
}

PlistDict MatchSchedule::fixtureAt(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= fixtures.size()) return {};
    return fixtures[static_cast<std::size_t>(i)].asDict();
}

std::string MatchSchedule::getOppositeName(int i) { return oppositeName = valueOf(fixtureAt(i), "Name").asString(); }
std::string MatchSchedule::getMatchVenue(int i) { return matchVenue = valueOf(fixtureAt(i), "Venue").asString(); }
std::string MatchSchedule::getMatchDate(int i) { return matchDate = valueOf(fixtureAt(i), "Date").asString(); }
float MatchSchedule::getMatchTime(int i) { return matchTime = valueOf(fixtureAt(i), "Time").asFloat(); }
int MatchSchedule::getMatchNo(int i) { return matchNo = valueOf(fixtureAt(i), "Match").asInt(); }

std::string MatchSchedule::getDayNight(int i) { return dayNight = getMatchTime(i) < 12.0f ? "Day" : "Night"; }

std::vector<std::shared_ptr<Match>> MatchSchedule::getTeamSchedule() {
    for (std::size_t i = 0; i < fixtures.size(); ++i)
        teamMatches.push_back(WorldCupMatches::league(teamName, LeagueFixture::read(fixtureAt(int(i)))));
    return teamMatches;
}

int MatchSchedule::getSpecialMatchNum(const std::string& key) const {
    PlistDict pools = poolsOf(ListManager::getInstance()->GetPlistData(kScheduleDocument.key));
    PlistDict entry = valueOf(valueOf(pools, teamPool).asDict(), teamName).asDict();
    return valueOf(entry, key).asInt();
}

void MatchSchedule::setSpecialMatchNum(const std::string& key, int n) {
    if (teamPool.empty()) {
        engine::logLine("schedule: " + teamName + " is in neither pool; no " + key + " number is set");
        return;
    }
    ListManager* registry = ListManager::getInstance();
    PlistDict schedule = registry->GetPlistData(kScheduleDocument.key);
    PlistDict teams = valueOf(schedule, "Teams").asDict();
    PlistDict pools = valueOf(teams, "Pool").asDict();
    PlistDict pool = valueOf(pools, teamPool).asDict();
    PlistDict entry = valueOf(pool, teamName).asDict();
    entry[key] = PlistValue(n);
    pool[teamName] = PlistValue(std::move(entry));
    pools[teamPool] = PlistValue(std::move(pool));
    teams["Pool"] = PlistValue(std::move(pools));
    schedule["Teams"] = PlistValue(std::move(teams));
    registry->resetMap(schedule, kScheduleDocument.key);
}

std::shared_ptr<Match> MatchSchedule::getSpecialMatchSchedule(const std::string& key) const {
    const KnockoutRound* round = KnockoutRounds::ofList(key);
    if (!round) {
        engine::logLine("schedule: \"" + key + "\" is no knockout round");
        return Match::createMatch();
    }
    const WorldCupDraw draw = WorldCupDraw::read(ListManager::getInstance()->GetPlistData(kScheduleDocument.key));
    return WorldCupMatches::knockout(draw, teamName, *round);
}

void MatchSchedule::setSpecialMatch(const std::string& key, const std::string& opponent) {
    if (teamPool.empty()) {
        engine::logLine("schedule: " + teamName + " is in neither pool; it is not written into " + key);
        return;
    }
    int i = getSpecialMatchNum(key);
    ListManager* registry = ListManager::getInstance();
    PlistDict schedule = registry->GetPlistData(kScheduleDocument.key);
    PlistArray list = valueOf(schedule, key).asArray();
    if (i < 0 || static_cast<std::size_t>(i) >= list.size()) {
        engine::logLine("schedule: " + key + " has no entry " + std::to_string(i) + " for " + teamName);
        return;
    }
    PlistDict fixture = list[static_cast<std::size_t>(i)].asDict();
    fixture["TeamA"] = PlistValue(teamName);
    fixture["TeamB"] = PlistValue(opponent);
    list[static_cast<std::size_t>(i)] = PlistValue(std::move(fixture));
    schedule[key] = PlistValue(std::move(list));
    registry->resetMap(schedule, kScheduleDocument.key);
}

void MatchSchedule::onCommite() {
    ListManager* registry = ListManager::getInstance();
    PlistDict schedule = registry->GetPlistData(kScheduleDocument.key);
    registry->resetMap(schedule, kScheduleDocument.key);
    engine::Files::instance().writeDictionary(schedule,
                                              engine::Files::instance().writablePath() + kScheduleDocument.file);
}
