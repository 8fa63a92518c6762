// The World Cup career's keys in the preference store (PreferenceKeys.h says what each holds);
// the knockout rounds' reached keys are with their rounds (WorldCupStage.h).
#pragma once

#include "career/CareerShape.h"
#include "career/DocumentField.h"
#include "data/PreferenceKeys.h"

namespace WorldCupPreferenceFields {

inline constexpr NumberField kUnderWay{PreferenceKeys::kFirstPlay, 0, 1};
inline constexpr TextField kMyTeam{PreferenceKeys::kMyTeam};
// Fixture n of the player's league fixtures is open.
inline constexpr FlagField kOpen[CareerShape::kLeagueFixturesPerTeam] = {
    {PreferenceKeys::kLevel0}, {PreferenceKeys::kLevel1}, {PreferenceKeys::kLevel2},
    {PreferenceKeys::kLevel3}, {PreferenceKeys::kLevel4}, {PreferenceKeys::kLevel5}};

}  // namespace WorldCupPreferenceFields
