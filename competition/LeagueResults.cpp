// The World Cup results engine: what happens to the competition when one of the player's
// matches ends. The result goes into the result list and both teams' statistics, every
// fixture that is due is decided by simulation, a replayed fixture first gives back what its
// earlier result gave, both documents are saved, and a qualifying win draws the next
// knockout stage.

#include <memory>
#include <string>

#include "career/CareerShape.h"
#include "competition/FixtureSimulation.h"
#include "competition/KnockoutDraw.h"
#include "competition/Match.h"
#include "competition/ResultList.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"

using engine::PlistDict;
using engine::PlistValue;

namespace {

// The winner written for the player's own tied league match and for a simulated knockout tie.
const char* const kNoWinner = "No";

struct SimulatedFixture {
    std::shared_ptr<TeamData> first;   // the entry's "TeamA"
    std::shared_ptr<TeamData> second;  // the entry's "TeamB"
    FixtureResult result;
};

// One random draw decides the fixture between the entry's two teams, from their statistics
// as the registry holds them now.
SimulatedFixture simulateFixture(const PlistDict& entry) {
    SimulatedFixture fixture;
    fixture.first = TeamData::createTeamData(ResultList::text(entry, "TeamA"));
    fixture.second = TeamData::createTeamData(ResultList::text(entry, "TeamB"));
    fixture.result = simulatedResult(simulationWeight(fixture.first->getWinningRatio()),
                                     simulationWeight(fixture.second->getWinningRatio()), engine::random32());
    return fixture;
}

// Decides a league fixture nobody played and counts it in both teams' statistics; each
// team's change reaches the registry at once, so its next fixture sees it.
void settleLeagueFixture(PlistDict& entry) {
    SimulatedFixture fixture = simulateFixture(entry);
    const std::string first = ResultList::text(entry, "TeamA");
    const std::string second = ResultList::text(entry, "TeamB");
    entry["Played"] = PlistValue(true);
    if (fixture.result == FixtureResult::Tie) {
        entry["Winner"] = PlistValue(first + "&" + second);
        entry["Tie"] = PlistValue(true);
        for (TeamData* team : {fixture.first.get(), fixture.second.get()}) {
            team->setNumPlay(1);
            team->setNumTie(1);
            team->setPoints(1);
        }
        return;
    }
    const bool firstWins = fixture.result == FixtureResult::FirstTeamWins;
    TeamData* winner = firstWins ? fixture.first.get() : fixture.second.get();
    TeamData* loser = firstWins ? fixture.second.get() : fixture.first.get();
    entry["Winner"] = PlistValue(firstWins ? first : second);
    entry["Status"] = PlistValue(true);
    winner->setNumPlay(1);
    winner->setNumWin(1);
    winner->setPoints(3);
    loser->setNumPlay(1);
    loser->setNumLost(1);
}

// Decides, in ascending order, every unplayed league fixture numbered below `limit`.
void settleLeagueFixturesBelow(PlistDict& matches, int limit) {
    for (int k = 1; k < limit; ++k) {
        const std::string key = std::to_string(k);
        auto it = matches.find(key);
        if (it == matches.end()) {
            engine::logLine("League fixture " + key + " has no entry in the result list");
            continue;
        }
        PlistDict entry = it->second.asDict();
        if (ResultList::flag(entry, "Played")) continue;
        settleLeagueFixture(entry);
        it->second = PlistValue(std::move(entry));
    }
}

void recordWin(Match* match, TeamData* winner, TeamData* loser) {
    winner->setNumWin(1);
    winner->setPoints(3);
    winner->setNumPlay(1);
    match->setWinnerTeam(winner->getTeamName());
    loser->setNumLost(1);
    loser->setPoints(0);
    loser->setNumPlay(1);
    match->setLooserTeam(loser->getTeamName());
    // A replay of the same record after a tie is a win now, not a tie.
    match->setIsTie(false);
}

void takeBackTie(TeamData* team) {
    team->setNumTie(-1);
    team->setPoints(-1);
    team->setNumPlay(-1);
}

bool isPlayersTeam(const std::string& winner) {
    return !winner.empty() && winner == engine::Preferences::instance().getString(PreferenceKeys::kMyTeam);
}

}  // namespace

void Match::gameOver(Match* m) {
    reviewedMatch = m;
    if (!m || !m->getIsWcup()) return;

    // A knockout match: its result, then the rest of its stage by simulation, then the next
    // draw when the player's team went through. A replay that loses what was won takes that
    // draw back.
    auto knockoutStep = [m](const std::string& key, std::initializer_list<const char*> stage, void (Match::*nextDraw)(),
                            const char* nextStage, const char* reachedKey) {
        PlistDict matches = ResultList::matches();
        if (!matches.count(key)) {
            engine::logLine("A knockout result for \"" + key + "\", which the result list does not hold");
            return;
        }
        PlistDict entry = ResultList::entry(matches, key);
        entry["Winner"] = PlistValue(m->getWinnerTeam());
        entry["Played"] = PlistValue(true);
        entry["Status"] = PlistValue(true);
        matches[key] = PlistValue(std::move(entry));
        ResultList::store(matches);
        for (const char* other : stage) m->pointAI(std::string(other));
        ResultList::save();
        if (!nextDraw) return;
        engine::Preferences& preferences = engine::Preferences::instance();
        if (isPlayersTeam(m->getWinnerTeam())) {
            (m->*nextDraw)();
            preferences.setBool(reachedKey, true);
        } else if (preferences.getBool(reachedKey)) {
            KnockoutDraw::withdraw(nextStage);
        }
    };

    if (m->getIsFinal()) {
        knockoutStep("Final", {}, nullptr, nullptr, nullptr);
    } else if (m->getIsSemiFinal()) {
        knockoutStep(m->getSpecialMatch(), {"SF1", "SF2"}, &Match::finalTeams, "Final", PreferenceKeys::kIsFinal);
    } else if (m->getIsQuaterFinal()) {
        knockoutStep(m->getSpecialMatch(), {"QF1", "QF2", "QF3", "QF4"}, &Match::semiFinalTeams, "SemiFinal",
                     PreferenceKeys::kIsSemiFinal);
    } else {
        arrangpoints();
    }
}

void Match::arrangpoints() {
    Match* m = reviewedMatch ? reviewedMatch : this;
    std::shared_ptr<TeamData> a = m->getTeamA();
    std::shared_ptr<TeamData> b = m->getTeamB();
    if (!a || !b) {
        engine::logLine("A league result needs both teams of the match");
        return;
    }
    const int n = m->getMatchNum();
    if (n < 1 || n > CareerShape::kLeagueFixtures) {
        engine::logLine("A league result for fixture " + std::to_string(n) + ", which the league does not have");
        return;
    }
    // The record may be older than the registry: the same record comes back when the result
    // screen replays the fixture, after the opponent's other fixtures were decided. Counting
    // on a stale copy would put the opponent's old statistics back over the newer ones.
    a->initialise(a->getEntryKey());
    b->initialise(b->getEntryKey());

    chekFrReplay(n);
    if (a->getCurrentMatchStatus()) {
        recordWin(m, a.get(), b.get());
    } else if (b->getCurrentMatchStatus()) {
        recordWin(m, b.get(), a.get());
    } else {
        for (TeamData* team : {b.get(), a.get()}) {
            team->setNumTie(1);
            team->setPoints(1);
            team->setNumPlay(1);
        }
        m->setIsTie(true);
        m->setWinnerTeam(kNoWinner);
    }
    pointAI(n);

    // The player's sixth fixture closes the league stage: whatever is still unplayed, up to
    // and including the last fixture, is decided between its own two teams.
    const int lastFixture = MatchSchedule::createMatchSchedule(a->getEntryKey())->getMatchNo(5);
    PlistDict matches = ResultList::matches();
    const PlistDict last = ResultList::entry(matches, std::to_string(lastFixture));
    const PlistDict closing = ResultList::entry(matches, std::to_string(CareerShape::kLeagueFixtures));
    if (ResultList::flag(last, "Played") && !ResultList::flag(closing, "Played")) {
        settleLeagueFixturesBelow(matches, CareerShape::kLeagueFixtures + 1);
        ResultList::store(matches);
        ResultList::save();
        a->commite();
    }

    engine::Preferences& preferences = engine::Preferences::instance();
    if (ResultList::flag(last, "Played") && isPlayersTeam(ResultList::text(last, "Winner"))) {
        quaterFinalTeams();
        preferences.setBool(PreferenceKeys::kIsQuaterFinal, true);
    } else if (n == lastFixture && preferences.getBool(PreferenceKeys::kIsQuaterFinal)) {
        // The sixth fixture won before, replayed and not won: no quarter-final after all.
        KnockoutDraw::withdraw("QuarterFinal");
    }
}

void Match::chekFrReplay(int n) {
    Match* m = reviewedMatch ? reviewedMatch : this;
    const PlistDict entry = ResultList::entry(ResultList::matches(), std::to_string(n));
    if (!ResultList::flag(entry, "Played")) return;
    std::shared_ptr<TeamData> a = m->getTeamA();
    std::shared_ptr<TeamData> b = m->getTeamB();
    if (!a || !b) return;

    const std::string winner = ResultList::text(entry, "Winner");
    if (winner == b->getTeamName()) {
        a->setNumLost(-1);
        a->setNumPlay(-1);
        b->setNumWin(-1);
        b->setPoints(-3);
        b->setNumPlay(-1);
    } else if (winner == a->getTeamName()) {
        a->setNumWin(-1);
        a->setPoints(-3);
        a->setNumPlay(-1);
        b->setNumLost(-1);
        b->setPoints(0);
        b->setNumPlay(-1);
    } else if (ResultList::flag(entry, "Tie") || winner == kNoWinner) {
        // A simulated tie carries the "Tie" mark; the player's own tie is stored as "No".
        takeBackTie(a.get());
        takeBackTie(b.get());
    }
}

void Match::pointAI(int n) {
    Match* m = reviewedMatch ? reviewedMatch : this;
    PlistDict matches = ResultList::matches();
    settleLeagueFixturesBelow(matches, n);

    const std::string key = std::to_string(n);
    PlistDict entry = ResultList::entry(matches, key);
    entry["Winner"] = PlistValue(m->getWinnerTeam());
    entry["Status"] = PlistValue(!m->getIsTie());
    entry["Played"] = PlistValue(true);
    matches[key] = PlistValue(std::move(entry));
    ResultList::store(matches);
    ResultList::save();
    if (m->getTeamA()) m->getTeamA()->commite();
}

void Match::pointAI(const std::string& key) {
    PlistDict matches = ResultList::matches();
    PlistDict entry = ResultList::entry(matches, key);
    if (ResultList::flag(entry, "Played")) return;
    SimulatedFixture fixture = simulateFixture(entry);
    entry["Played"] = PlistValue(true);
    if (fixture.result == FixtureResult::Tie) {
        entry["Winner"] = PlistValue(kNoWinner);
        entry["Status"] = PlistValue(false);
        entry["Tie"] = PlistValue(true);
    } else {
        const bool firstWins = fixture.result == FixtureResult::FirstTeamWins;
        entry["Winner"] = PlistValue(ResultList::text(entry, firstWins ? "TeamA" : "TeamB"));
        entry["Status"] = PlistValue(true);
    }
    matches[key] = PlistValue(std::move(entry));
    ResultList::store(matches);
}
