// How a test ends a match as the match scene does: the teams' result flags and the winner go
// into the record, then the competition update runs.
#pragma once

#include "competition/Match.h"
#include "data/TeamData.h"

enum class Outcome { Win, Loss, Tie };

// The outcome is team A's.
inline void finish(Match& match, Outcome outcome) {
    TeamData& a = *match.getTeamA();
    TeamData& b = *match.getTeamB();
    a.setCurrentMatchStatus(outcome == Outcome::Win);
    b.setCurrentMatchStatus(outcome == Outcome::Loss);
    if (outcome == Outcome::Win) match.setWinnerTeam(a.getTeamName());
    if (outcome == Outcome::Loss) match.setWinnerTeam(b.getTeamName());
    if (outcome == Outcome::Tie) {
        match.setWinnerTeam("NO Winner");
        match.setIsTie(true);
    }
    match.gameOver(&match);
}
