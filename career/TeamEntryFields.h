// The values of one team's entry in the "team" document (Team.plist), under the team's name:
// what the pickers, the match and the T20 league read of it, and what the career check holds
// it to. The entry's "World Cup" record is declared with the World Cup career.
#pragma once

#include <string>

#include "career/CareerShape.h"
#include "career/DocumentField.h"

namespace TeamEntryFields {

// The team's entry; an empty one when the document has none (or something else) under its name.
inline engine::PlistDict entryOf(const engine::PlistDict& teamDocument, const std::string& team) {
    return readDict(teamDocument, DictField{team.c_str()});
}

// The name shown for the team, its badge ("Flag", a picture's stem) and its kit ("Dress").
inline constexpr TextField kName{"Name"};
inline constexpr TextField kFlag{"Flag"};
inline constexpr TextField kDress{"Dress"};
// How strong the team bats and bowls and how often it wins, each out of 100.
inline constexpr NumberField kBattingPower{"BattingPower", 0, 100, true};
inline constexpr NumberField kBowlingPower{"BowlingPower", 0, 100, true};
inline constexpr NumberField kWinningPercentage{"WinningPercentage", 0, 100, true};
// A franchise's T20 league fixtures counted so far: the league counts seven and may stand one
// past them until its title is shown.
inline constexpr NumberField kNextMatch{"NextMatch", 0, CareerShape::kT20Fixtures + 1};

}  // namespace TeamEntryFields
