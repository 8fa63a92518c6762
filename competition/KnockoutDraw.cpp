// The knockout draws. Each stage is seeded from the league standings (results of the earlier
// knockout rounds do not change who meets whom, save that the player's team goes through when
// it wins): the pairings go into the result list and into the schedule's knockout lists, with
// the stage's list index in both teams' schedule entries, and both files are saved, the
// schedule first.

#include "competition/KnockoutDraw.h"

#include <string>
#include <vector>

#include "competition/Match.h"
#include "competition/ResultList.h"
#include "competition/Standings.h"
#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

using engine::PlistDict;
using engine::PlistValue;

namespace {

// One pairing: places are positions in the ascending standings (6 is the group's top team).
// Each side of a later stage is the seeded favourite of one pairing of the stage before (its
// feeder); when the player's team won that pairing without being its favourite, it takes the
// favourite's place, so a knockout win always leads to the next match.
struct Pairing {
    const char* key;  // in the result list
    int index;        // in the schedule's list of the stage
    int firstGroupPlace;
    int secondGroupPlace;
    const char* firstFeeder = nullptr;
    const char* secondFeeder = nullptr;
};

struct Stage {
    const char* name;  // the schedule's list
    const char* flag;  // the preference set once the player has reached it
    std::vector<const char*> keys;
};

const Stage kStages[] = {
    {"QuarterFinal", PreferenceKeys::kIsQuaterFinal, {"QF1", "QF2", "QF3", "QF4"}},
    {"SemiFinal", PreferenceKeys::kIsSemiFinal, {"SF1", "SF2"}},
    {"Final", PreferenceKeys::kIsFinal, {"Final"}},
};

// The team of one side: the seeded one, or the player's team when it won the feeding pairing.
std::string sideOf(const std::string& seeded, const char* feeder, const PlistDict& matches, const std::string& myTeam) {
    if (!feeder || myTeam.empty()) return seeded;
    const PlistDict fed = ResultList::entry(matches, feeder);
    return ResultList::flag(fed, "Played") && ResultList::text(fed, "Winner") == myTeam ? myTeam : seeded;
}

void drawStage(const std::string& stage, const std::vector<Pairing>& pairings) {
    const std::vector<PlistValue> first = Standings::ascendingNames(Standings::firstGroup());
    const std::vector<PlistValue> second = Standings::ascendingNames(Standings::secondGroup());
    PlistDict matches = ResultList::matches();
    const std::string myTeam = engine::Preferences::instance().getString(PreferenceKeys::kMyTeam);

    for (const Pairing& pairing : pairings) {
        const std::string f = sideOf(first.at(static_cast<std::size_t>(pairing.firstGroupPlace)).asString(),
                                     pairing.firstFeeder, matches, myTeam);
        const std::string s = sideOf(second.at(static_cast<std::size_t>(pairing.secondGroupPlace)).asString(),
                                     pairing.secondFeeder, matches, myTeam);
        auto firstView = MatchSchedule::createMatchSchedule(f);
        auto secondView = MatchSchedule::createMatchSchedule(s);
        secondView->setSpecialMatchNum(stage, pairing.index);
        firstView->setSpecialMatchNum(stage, pairing.index);

        // The player's team is "TeamA" of its own pairing; otherwise the second group's team.
        PlistDict entry = ResultList::entry(matches, pairing.key);
        if (myTeam == f) {
            firstView->setSpecialMatch(stage, s);
            entry["TeamA"] = PlistValue(f);
            entry["TeamB"] = PlistValue(s);
        } else {
            secondView->setSpecialMatch(stage, f);
            entry["TeamB"] = PlistValue(f);
            entry["TeamA"] = PlistValue(s);
        }
        matches[pairing.key] = PlistValue(std::move(entry));
    }

    MatchSchedule::onCommite();
    ResultList::store(matches);
    ResultList::save();
}

// Puts back, as shipped, the stage's entries of the result list, its list in the schedule and
// every team's number for it. Registers both documents; writes no file.
void undraw(const Stage& stage, const PlistDict& shippedResults, const PlistDict& shippedSchedule) {
    PlistDict matches = ResultList::matches();
    const PlistDict shippedMatches = ResultList::entry(shippedResults, "Matches");
    for (const char* key : stage.keys) matches[key] = PlistValue(ResultList::entry(shippedMatches, key));
    ResultList::store(matches);

    ListManager* registry = ListManager::getInstance();
    PlistDict schedule = registry->GetPlistData(kScheduleDocument.key);
    auto shippedList = shippedSchedule.find(stage.name);
    if (shippedList != shippedSchedule.end()) schedule[stage.name] = shippedList->second;
    const PlistDict shippedPools = ResultList::entry(ResultList::entry(shippedSchedule, "Teams"), "Pool");
    PlistDict teams = ResultList::entry(schedule, "Teams");
    PlistDict pools = ResultList::entry(teams, "Pool");
    for (auto& [poolName, poolValue] : pools) {
        const PlistDict shippedPool = ResultList::entry(shippedPools, poolName);
        PlistDict pool = poolValue.asDict();
        for (auto& [team, entryValue] : pool) {
            PlistDict entry = entryValue.asDict();
            const PlistDict shippedEntry = ResultList::entry(shippedPool, team);
            auto number = shippedEntry.find(stage.name);
            if (number == shippedEntry.end())
                entry.erase(stage.name);
            else
                entry[stage.name] = number->second;
            entryValue = PlistValue(std::move(entry));
        }
        poolValue = PlistValue(std::move(pool));
    }
    teams["Pool"] = PlistValue(std::move(pools));
    schedule["Teams"] = PlistValue(std::move(teams));
    registry->resetMap(schedule, kScheduleDocument.key);
}

}  // namespace

void Match::quaterFinalTeams() {
    drawStage("QuarterFinal", {{"QF1", 0, 6, 3}, {"QF2", 1, 5, 4}, {"QF3", 2, 4, 5}, {"QF4", 3, 3, 6}});
}

void Match::semiFinalTeams() {
    drawStage("SemiFinal", {{"SF1", 0, 6, 5, "QF1", "QF3"}, {"SF2", 1, 5, 6, "QF2", "QF4"}});
}

void Match::finalTeams() { drawStage("Final", {{"Final", 0, 6, 6, "SF1", "SF2"}}); }

void KnockoutDraw::withdraw(const std::string& stage) {
    engine::Files& files = engine::Files::instance();
    const PlistDict shippedResults = files.readDictionary(kMatchListDocument.file);
    const PlistDict shippedSchedule = files.readDictionary(kScheduleDocument.file);
    if (shippedResults.empty() || shippedSchedule.empty()) {
        engine::logLine("knockout: the shipped documents cannot be read; the " + stage + " draw stands");
        return;
    }
    engine::Preferences& preferences = engine::Preferences::instance();
    bool from = false;
    for (const Stage& s : kStages) {
        from = from || stage == s.name;
        if (!from) continue;
        undraw(s, shippedResults, shippedSchedule);
        preferences.setBool(s.flag, false);
    }
    MatchSchedule::onCommite();
    ResultList::save();
}
