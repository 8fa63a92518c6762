// The T20 league: seven fixtures, one against each other franchise in the order they are
// listed, wherever the player's franchise stands in that list. The franchise's next-match
// number is the fixture the league counts next; a win there moves it on, a win anywhere else
// (a fixture already won, played again) never does, and the win on the last fixture is the
// title, which closes the league. A replay of the same record from the result screen first
// gives back what its earlier play counted.
#pragma once

class Match;

class T20League {
public:
    // The fixture (page, from 0) the next-match number points at. A league saved when the
    // title took an eighth win can hold 7 (or 8) with the title still to win: that is the last
    // fixture.
    static int fixtureToPlay(int nextMatch);
    // True for every fixture but the one the league counts next: its result moves nothing.
    static bool isReplay(int page, int nextMatch);

    // Counts the finished league match (side A is the player's franchise, its current-match
    // status says whether it won) and saves the "team" document. True when it won the title:
    // the league is then closed (next match 0, no franchise stored).
    static bool recordResult(Match& match);
};
