// The T20 league's progress after one of the player's league matches: a win in a fixture not
// yet counted moves the franchise's next-match number on, and the win that takes it past the
// last fixture is the title, which closes the league. A replay of the same record (from the
// result screen) first gives back what its earlier play counted.
#pragma once

class Match;

class T20League {
public:
    // Counts the finished league match (side A is the player's franchise, its current-match
    // status says whether it won) and saves the "team" document. True when it won the title:
    // the league is then closed (next match 0, no franchise stored).
    static bool recordResult(Match& match);
};
