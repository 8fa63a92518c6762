#include "competition/ResultService.h"

#include <memory>
#include <string>

#include "bridge/LeaderboardConfig.h"
#include "bridge/NativeUtils.h"
#include "career/AllTimeStatistics.h"
#include "career/WorldCupCareer.h"
#include "competition/T20League.h"
#include "data/TeamData.h"
#include "data/TimingHelp.h"
#include "engine/base/Log.h"

namespace {

// The winner the record names when the scores are level.
const char* const kNoWinner = "NO Winner";

// The all-time statistics count the player's own play; the leaderboard gets the run total.
void addToStatistics(const ResultService::Play& play) {
    AllTimeStatistics statistics = AllTimeStatistics::read();
    statistics.add({play.teamA.runs, play.sixes, play.fours, play.wicketsTaken});
    statistics.write();
    if (NativeUtils::isSignedIn()) NativeUtils::submitScore(kLeaderboardIdentifier, long(statistics.runs));
}

// The winner, on the record and on both team records' current-match status. The margin is in
// runs when the winner batted first, else in the wickets it had left.
void decideWinner(Match& match, const Match::Innings& a, const Match::Innings& b) {
    TeamData& teamA = *match.getTeamA();
    TeamData& teamB = *match.getTeamB();
    const bool aBattedFirst = match.getFirstbat();
    if (b.runs < a.runs) {
        TimingHelp::matchWon();
        teamA.setCurrentMatchStatus(true);
        teamB.setCurrentMatchStatus(false);
        match.setWinnerTeam(teamA.getTeamName());
        match.setWinBy(aBattedFirst ? a.runs - b.runs : 10 - a.wickets);
        // A replayed fixture that was tied before is not a tie now.
        match.setIsTie(false);
    } else if (a.runs < b.runs) {
        teamA.setCurrentMatchStatus(false);
        teamB.setCurrentMatchStatus(true);
        match.setWinnerTeam(teamB.getTeamName());
        match.setWinBy(aBattedFirst ? 10 - b.wickets : b.runs - a.runs);
        match.setIsTie(false);
    } else {
        teamA.setCurrentMatchStatus(false);
        teamB.setCurrentMatchStatus(false);
        match.setWinnerTeam(kNoWinner);
        match.setIsTie(true);
    }
}

}  // namespace

ResultService::Next ResultService::record(Match& match, const Play& play) {
    if (match.getIsPractice()) return {Screen::Menu, true};
    if (!match.getTeamA() || !match.getTeamB()) {
        engine::logLine("A match result needs a record with both teams; nothing recorded");
        return {Screen::Menu, true};
    }

    match.setInnings(play.teamA, play.teamB);
    addToStatistics(play);
    decideWinner(match, play.teamA, play.teamB);

    // A won final is the World Cup's end: the trophy, with no knockout update.
    if (match.stage() == WorldCupStage::Final && match.getWinnerTeam() == WorldCupCareer::read().myTeam())
        return {Screen::Trophy, false};
    if (match.getIsWcup()) {
        match.gameOver(&match);
        return {Screen::Result, false};
    }
    if (match.isT20League()) {
        if (T20League::recordResult(match)) return {Screen::Trophy, false};
        return {Screen::Result, true};
    }
    return {Screen::Result, true};
}
