// How a test ends a World Cup match for the competition's update alone: the teams' result flags
// and the winner go into the record as the result service puts them, then Match::gameOver runs
// (for a won final too, which the game itself takes to the trophy without it).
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
