// The knockout draws. Each stage is seeded from the league standings alone (results of the
// earlier knockout rounds do not change who meets whom): the pairings go into the result list
// and into the schedule's knockout lists, with the stage's list index in both teams' schedule
// entries, and both files are saved, the schedule first.

#include <string>
#include <vector>

#include "competition/Match.h"
#include "competition/ResultList.h"
#include "competition/Standings.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "engine/platform/Preferences.h"

using engine::PlistDict;
using engine::PlistValue;

namespace {

// One pairing: places are positions in the ascending standings (6 is the group's top team).
struct Pairing {
    const char* key;  // in the result list
    int index;        // in the schedule's list of the stage
    int firstGroupPlace;
    int secondGroupPlace;
};

void drawStage(const std::string& stage, const std::vector<Pairing>& pairings) {
    const std::vector<PlistValue> first = Standings::ascendingNames(Standings::firstGroup());
    const std::vector<PlistValue> second = Standings::ascendingNames(Standings::secondGroup());
    PlistDict matches = ResultList::matches();
    const std::string myTeam = engine::Preferences::instance().getString(PreferenceKeys::kMyTeam);

    for (const Pairing& pairing : pairings) {
        const std::string f = first.at(static_cast<std::size_t>(pairing.firstGroupPlace)).asString();
        const std::string s = second.at(static_cast<std::size_t>(pairing.secondGroupPlace)).asString();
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

}  // namespace

void Match::quaterFinalTeams() {
    drawStage("QuarterFinal", {{"QF1", 0, 6, 3}, {"QF2", 1, 5, 4}, {"QF3", 2, 4, 5}, {"QF4", 3, 3, 6}});
}

void Match::semiFinalTeams() {
    drawStage("SemiFinal", {{"SF1", 0, 6, 5}, {"SF2", 1, 5, 6}});
}

void Match::finalTeams() {
    drawStage("Final", {{"Final", 0, 6, 6}});
}
