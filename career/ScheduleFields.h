// The "schedule" document (Schedule.plist): the two pools ("Teams" / "Pool" / "A" and "B"), each
// team's entry there (its six league fixtures and its index into each knockout round's list),
// and each round's list of fixtures under the round's name (WorldCupStage.h).
#pragma once

#include <cstddef>

#include "career/CareerShape.h"
#include "career/DocumentField.h"
#include "career/WorldCupStage.h"

namespace ScheduleFields {

inline constexpr DictField kTeams{"Teams"};
inline constexpr DictField kPool{"Pool"};
// Searched in this order: a team is of the first pool that names it.
inline constexpr DictField kPools[] = {{"A"}, {"B"}};

// A team's entry of its pool.
inline constexpr ListField kLeagueFixtures{"Match", CareerShape::kLeagueFixturesPerTeam,
                                           CareerShape::kLeagueFixturesPerTeam};
inline NumberField roundIndex(const KnockoutRound& round) {
    return {round.scheduleList, 0, double(round.matches() - 1)};
}

// One league fixture of a team's entry.
inline constexpr TextField kOpponent{"Name"};
inline constexpr TextField kDate{"Date"};
inline constexpr TextField kVenue{"Venue"};
inline constexpr NumberField kTime{"Time", 0, 24, true};
inline constexpr NumberField kFixtureNumber{"Match", 1, CareerShape::kLeagueFixtures};

// A knockout round's list and one fixture of it ("Venue" and "Time" as a league fixture's).
inline ListField roundList(const KnockoutRound& round) {
    return {round.scheduleList, round.matches(), round.matches()};
}
inline constexpr TextField kTeamA{"TeamA"};
inline constexpr TextField kTeamB{"TeamB"};
// The key of the fixture's entry in the result list.
inline constexpr TextField kResultKey{"Match"};

}  // namespace ScheduleFields
