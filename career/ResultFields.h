// The "matchlist" document (MatchList.plist): under "Matches", the result entry of every World
// Cup fixture, keyed "1" to "42" for the league and by the knockout rounds' result keys.
#pragma once

#include <string>

#include "career/DocumentField.h"

namespace ResultFields {

inline constexpr DictField kMatches{"Matches"};
inline std::string leagueKey(int number) { return std::to_string(number); }

inline constexpr TextField kTeamA{"TeamA"};
inline constexpr TextField kTeamB{"TeamB"};
inline constexpr FlagField kPlayed{"Played"};
// The winner's name, "No" or "NO Winner" for a tie, or both names joined by "&" for a
// simulated league tie.
inline constexpr TextField kWinner{"Winner"};
inline constexpr FlagField kTie{"Tie"};
// True when the match had a winner.
inline constexpr FlagField kStatus{"Status"};

}  // namespace ResultFields
