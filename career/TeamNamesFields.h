// The "about" document (TeamNames.plist): the World Cup nations' names, and each one's picture
// stem at the same place in the flags.
#pragma once

#include "career/CareerShape.h"
#include "career/DocumentField.h"

namespace TeamNamesFields {

inline constexpr ListField kNames{"Names", CareerShape::kWorldCupTeams};
inline constexpr ListField kFlags{"Flags", CareerShape::kWorldCupTeams};

}  // namespace TeamNamesFields
