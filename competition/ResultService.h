// The end of a match, in one place. The match scene hands over both innings and the player's
// own tallies at the last ball; this decides the winner and the margin and writes them into the
// record and both team records, adds to the all-time statistics, posts the run total to the
// leaderboard when the player is signed in, updates the World Cup (a league fixture or a
// knockout round) or the T20 league, and says which screen follows. It builds no scene: the
// match scene opens the screen it names.
#pragma once

#include "competition/Match.h"

class ResultService {
public:
    // What the match scene knows when the match is over. Side A is the player's.
    struct Play {
        Match::Innings teamA, teamB;
        int fours = 0, sixes = 0;  // hit while the player's side batted
        int wicketsTaken = 0;      // by the player's bowling
    };

    enum class Screen {
        Result,  // the result screen
        Trophy,  // a competition won: the World Cup final or the T20 league's title
        Menu,    // no result to show: a practice record (the nets record nothing)
    };
    struct Next {
        Screen screen = Screen::Result;
        // The crowd's noise stops with the match and the menu music starts; a World Cup match
        // keeps the crowd on its result screen, and a title on its trophy.
        bool menuMusic = false;

        bool operator==(const Next&) const = default;
    };

    static Next record(Match& match, const Play& play);
};
