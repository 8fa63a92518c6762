// The knockout draws. Each stage is seeded from the league standings (results of the earlier
// knockout rounds do not change who meets whom, save that the player's team goes through when
// it wins): the pairings go into the result list and into the schedule's knockout lists, with
// the stage's list index in both teams' schedule entries, and both files are saved, the
// schedule first.

#include "competition/KnockoutDraw.h"

#include <string>
#include <vector>

#include "career/ResultFields.h"
#include "career/WorldCupCareer.h"
#include "competition/Match.h"
#include "competition/Standings.h"
#include "data/GameDocuments.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

using engine::PlistDict;
using engine::PlistValue;
namespace R = ResultFields;

namespace {

// One pairing: places are positions in the ascending standings (6 is the group's top team).
// Each side of a later stage is the seeded favourite of one pairing of the stage before (its
// feeder); when the player's team won that pairing without being its favourite, it takes the
// favourite's place, so a knockout win always leads to the next match. Its place in the
// round's list is the pairing's own place in the round's result keys, and a feeder is a place
// in the round before's.
struct Pairing {
    int firstGroupPlace;
    int secondGroupPlace;
    int firstFeeder = -1;
    int secondFeeder = -1;
};

// The team of one side: the seeded one, or the player's team when it won the feeding pairing.
std::string sideOf(const std::string& seeded, const KnockoutRound& round, int feeder, const WorldCupResults& results,
                   const std::string& myTeam) {
    if (feeder < 0 || myTeam.empty()) return seeded;
    const KnockoutRound& before = *(&round - 1);
    return results[before.resultKeys[std::size_t(feeder)]].wonBy(myTeam) ? myTeam : seeded;
}

void drawStage(WorldCupStage stage, const std::vector<Pairing>& pairings) {
    const KnockoutRound& round = *KnockoutRounds::of(stage);
    const WorldCupCareer career = WorldCupCareer::read();
    const std::vector<PlistValue> first = Standings::ascendingNames(career, Standings::firstGroup());
    const std::vector<PlistValue> second = Standings::ascendingNames(career, Standings::secondGroup());
    WorldCupDraw draw = career.draw();
    WorldCupResults results = career.results();
    const std::string& myTeam = career.myTeam();

    for (std::size_t i = 0; i < pairings.size(); ++i) {
        const Pairing& pairing = pairings[i];
        const std::string key = round.resultKeys[i];
        const std::string f = sideOf(first.at(static_cast<std::size_t>(pairing.firstGroupPlace)).asString(), round,
                                     pairing.firstFeeder, results, myTeam);
        const std::string s = sideOf(second.at(static_cast<std::size_t>(pairing.secondGroupPlace)).asString(), round,
                                     pairing.secondFeeder, results, myTeam);
        draw.setRoundIndex(s, round, int(i));
        draw.setRoundIndex(f, round, int(i));

        // The player's team is "TeamA" of its own pairing; otherwise the second group's team.
        const bool mine = myTeam == f;
        draw.setSides(mine ? f : s, round, mine ? s : f);
        results.setText(key, R::kTeamA, mine ? f : s);
        results.setText(key, R::kTeamB, mine ? s : f);
    }

    draw.store();
    WorldCupDraw::save();
    results.store();
    WorldCupResults::save();
}

}  // namespace

void Match::quaterFinalTeams() { drawStage(WorldCupStage::QuarterFinal, {{6, 3}, {5, 4}, {4, 5}, {3, 6}}); }

void Match::semiFinalTeams() { drawStage(WorldCupStage::SemiFinal, {{6, 5, 0, 2}, {5, 6, 1, 3}}); }

void Match::finalTeams() { drawStage(WorldCupStage::Final, {{6, 6, 0, 1}}); }

void KnockoutDraw::withdraw(const std::string& stage) {
    engine::Files& files = engine::Files::instance();
    const PlistDict shippedResults = files.readDictionary(kMatchListDocument.file);
    const PlistDict shippedSchedule = files.readDictionary(kScheduleDocument.file);
    if (shippedResults.empty() || shippedSchedule.empty()) {
        engine::logLine("knockout: the shipped documents cannot be read; the " + stage + " draw stands");
        return;
    }
    engine::Preferences& preferences = engine::Preferences::instance();
    const PlistDict shippedMatches = readDict(shippedResults, R::kMatches);
    const WorldCupCareer career = WorldCupCareer::read();
    WorldCupResults results = career.results();
    WorldCupDraw draw = career.draw();
    bool from = false;
    for (const KnockoutRound& round : KnockoutRounds::kRounds) {
        from = from || stage == round.scheduleList;
        if (!from) continue;
        // Puts back, as shipped, the round's entries of the result list, its list in the
        // schedule and every team's number for it.
        for (const char* key : round.resultKeys) results.restore(key, readDict(shippedMatches, {key}));
        draw.restoreRound(round, shippedSchedule);
        preferences.setBool(round.reached.key, false);
    }
    results.store();
    draw.store();
    WorldCupDraw::save();
    WorldCupResults::save();
}
