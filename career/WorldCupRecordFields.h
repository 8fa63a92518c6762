// A team's World Cup record: the "World Cup" dictionary of its entry in the "team" document
// (Team.plist), which the points table shows and the knockout draws seed from.
#pragma once

#include "career/CareerShape.h"
#include "career/DocumentField.h"

namespace WorldCupRecordFields {

inline constexpr DictField kRecord{"World Cup"};
// A team plays six league fixtures; anything far past that is damage, not a career.
inline constexpr double kMostCount = CareerShape::kLeagueFixtures;
inline constexpr NumberField kMatches{"Matches", 0, kMostCount};
inline constexpr NumberField kWon{"Won", 0, kMostCount};
inline constexpr NumberField kLost{"Lost", 0, kMostCount};
inline constexpr NumberField kTie{"Tie", 0, kMostCount};
inline constexpr NumberField kPoints{"Points", 0, CareerShape::kPointsForWin* kMostCount};

}  // namespace WorldCupRecordFields
