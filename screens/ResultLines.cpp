#include "screens/ResultLines.h"

#include "data/TeamData.h"

std::string ResultLines::score(const Match::Innings& innings) {
    return std::to_string(innings.runs) + "/" + std::to_string(innings.wickets) + " (" +
           std::to_string(innings.balls / 6) + "." + std::to_string(innings.balls % 6) + " OV)";
}

std::string ResultLines::margin(const Match& match) {
    if (match.getIsTie()) return "scores level";
    const bool aWon = match.getTeamA() && match.getWinnerTeam() == match.getTeamA()->getTeamName();
    // The side that batted first wins by runs, the side chasing by the wickets it had left.
    const bool byRuns = aWon == match.getFirstbat();
    const int n = match.getWinBy();
    return "by " + std::to_string(n) + (byRuns ? (n == 1 ? " run" : " runs") : (n == 1 ? " wicket" : " wickets"));
}

bool ResultLines::played(const Match& match) { return match.getInningsA().balls + match.getInningsB().balls > 0; }
