// The World Cup results engine: what happens to the competition when one of the player's
// matches ends. The result goes into the result list and both teams' statistics, every
// fixture that is due is decided by simulation, a replayed fixture first gives back what its
// earlier result gave, both documents are saved, and a qualifying win draws the next
// knockout stage.

#include <memory>
#include <string>

#include "career/CareerShape.h"
#include "career/ResultFields.h"
#include "career/WorldCupCareer.h"
#include "competition/FixtureSimulation.h"
#include "competition/KnockoutDraw.h"
#include "competition/Match.h"
#include "data/ListManager.h"
#include "data/TeamData.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Preferences.h"

using engine::PlistDict;
using engine::PlistValue;
namespace R = ResultFields;

namespace {

// The winner written for the player's own tied league match and for a simulated knockout tie.
const char* const kNoWinner = "No";

WorldCupResults registeredResults() {
    return WorldCupResults::read(ListManager::getInstance()->GetPlistData(kMatchListDocument.key));
}

struct SimulatedFixture {
    std::shared_ptr<TeamData> first;   // the entry's "TeamA"
    std::shared_ptr<TeamData> second;  // the entry's "TeamB"
    FixtureResult result;
};

// One random draw decides the fixture between the entry's two teams, from their statistics
// as the registry holds them now.
SimulatedFixture simulateFixture(const WorldCupResults::Result& entry) {
    SimulatedFixture fixture;
    fixture.first = TeamData::createTeamData(entry.teamA);
    fixture.second = TeamData::createTeamData(entry.teamB);
    fixture.result = simulatedResult(simulationWeight(fixture.first->getWinningRatio()),
                                     simulationWeight(fixture.second->getWinningRatio()), engine::random32());
    return fixture;
}

// Decides a league fixture nobody played and counts it in both teams' statistics; each
// team's change reaches the registry at once, so its next fixture sees it.
void settleLeagueFixture(WorldCupResults& results, const std::string& key) {
    const std::string first = results[key].teamA;
    const std::string second = results[key].teamB;
    SimulatedFixture fixture = simulateFixture(results[key]);
    results.setFlag(key, R::kPlayed, true);
    if (fixture.result == FixtureResult::Tie) {
        results.setText(key, R::kWinner, first + "&" + second);
        results.setFlag(key, R::kTie, true);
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
    results.setText(key, R::kWinner, firstWins ? first : second);
    results.setFlag(key, R::kStatus, true);
    winner->setNumPlay(1);
    winner->setNumWin(1);
    winner->setPoints(3);
    loser->setNumPlay(1);
    loser->setNumLost(1);
}

// Decides, in ascending order, every unplayed league fixture numbered below `limit`.
void settleLeagueFixturesBelow(WorldCupResults& results, int limit) {
    for (int k = 1; k < limit; ++k) {
        const std::string key = R::leagueKey(k);
        if (!results.has(key)) {
            engine::logLine("League fixture " + key + " has no entry in the result list");
            continue;
        }
        if (!results[key].played) settleLeagueFixture(results, key);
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

bool isPlayersTeam(const std::string& winner) { return !winner.empty() && winner == WorldCupCareer::read().myTeam(); }

void drawRound(Match& drawer, const KnockoutRound& round) {
    switch (round.stage) {
        case WorldCupStage::QuarterFinal: drawer.quaterFinalTeams(); break;
        case WorldCupStage::SemiFinal: drawer.semiFinalTeams(); break;
        default: drawer.finalTeams(); break;
    }
}

}  // namespace

void Match::gameOver(Match* m) {
    reviewedMatch = m;
    if (!m || !m->getIsWcup()) return;
    const KnockoutRound* round = KnockoutRounds::of(m->stage());
    if (!round) {
        arrangpoints();
        return;
    }

    // A knockout match: its result, then the rest of its round by simulation, then the next
    // draw when the player's team went through. A replay that loses what was won takes that
    // draw back.
    const std::string key = round->stage == WorldCupStage::Final ? round->resultKeys[0] : m->getSpecialMatch();
    WorldCupResults results = registeredResults();
    if (!results.has(key)) {
        engine::logLine("A knockout result for \"" + key + "\", which the result list does not hold");
        return;
    }
    results.setText(key, R::kWinner, m->getWinnerTeam());
    results.setFlag(key, R::kPlayed, true);
    results.setFlag(key, R::kStatus, true);
    results.store();
    if (round->stage != WorldCupStage::Final)
        for (const char* other : round->resultKeys) m->pointAI(std::string(other));
    WorldCupResults::save();
    if (round->stage == WorldCupStage::Final) return;
    const KnockoutRound& next = *(round + 1);
    engine::Preferences& preferences = engine::Preferences::instance();
    if (isPlayersTeam(m->getWinnerTeam())) {
        drawRound(*m, next);
        preferences.setBool(next.reached.key, true);
    } else if (preferences.getBool(next.reached.key)) {
        KnockoutDraw::withdraw(next.scheduleList);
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
    const WorldCupCareer career = WorldCupCareer::read();
    const WorldCupDraw::Entry* entry = career.draw().entryOf(a->getEntryKey());
    const std::size_t lastIndex = CareerShape::kLeagueFixturesPerTeam - 1;
    const int lastFixture = entry && entry->fixtures.size() > lastIndex ? entry->fixtures[lastIndex].number : 0;
    WorldCupResults results = career.results();
    const WorldCupResults::Result last = results.league(lastFixture);
    if (last.played && !results.league(CareerShape::kLeagueFixtures).played) {
        settleLeagueFixturesBelow(results, CareerShape::kLeagueFixtures + 1);
        results.store();
        WorldCupResults::save();
        a->commite();
    }

    engine::Preferences& preferences = engine::Preferences::instance();
    const KnockoutRound& quarterFinals = KnockoutRounds::kRounds[0];
    if (last.played && isPlayersTeam(last.winner)) {
        drawRound(*this, quarterFinals);
        preferences.setBool(quarterFinals.reached.key, true);
    } else if (n == lastFixture && preferences.getBool(quarterFinals.reached.key)) {
        // The sixth fixture won before, replayed and not won: no quarter-final after all.
        KnockoutDraw::withdraw(quarterFinals.scheduleList);
    }
}

void Match::chekFrReplay(int n) {
    Match* m = reviewedMatch ? reviewedMatch : this;
    const WorldCupResults::Result entry = registeredResults().league(n);
    if (!entry.played) return;
    std::shared_ptr<TeamData> a = m->getTeamA();
    std::shared_ptr<TeamData> b = m->getTeamB();
    if (!a || !b) return;

    const std::string& winner = entry.winner;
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
    } else if (entry.tie || winner == kNoWinner) {
        // A simulated tie carries the "Tie" mark; the player's own tie is stored as "No".
        takeBackTie(a.get());
        takeBackTie(b.get());
    }
}

void Match::pointAI(int n) {
    Match* m = reviewedMatch ? reviewedMatch : this;
    WorldCupResults results = registeredResults();
    settleLeagueFixturesBelow(results, n);

    const std::string key = R::leagueKey(n);
    results.setText(key, R::kWinner, m->getWinnerTeam());
    results.setFlag(key, R::kStatus, !m->getIsTie());
    results.setFlag(key, R::kPlayed, true);
    results.store();
    WorldCupResults::save();
    if (m->getTeamA()) m->getTeamA()->commite();
}

void Match::pointAI(const std::string& key) {
    WorldCupResults results = registeredResults();
    if (results[key].played) return;
    SimulatedFixture fixture = simulateFixture(results[key]);
    results.setFlag(key, R::kPlayed, true);
    if (fixture.result == FixtureResult::Tie) {
        results.setText(key, R::kWinner, kNoWinner);
        results.setFlag(key, R::kStatus, false);
        results.setFlag(key, R::kTie, true);
    } else {
        const bool firstWins = fixture.result == FixtureResult::FirstTeamWins;
        results.setText(key, R::kWinner, firstWins ? results[key].teamA : results[key].teamB);
        results.setFlag(key, R::kStatus, true);
    }
    results.store();
}
