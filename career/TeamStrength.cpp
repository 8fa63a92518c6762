#include "career/TeamStrength.h"

#include "career/TeamEntryFields.h"

// Scales both powers to fractions, so 75 becomes 0.75; a team without an entry reads as 0 for
// both.
TeamStrength TeamStrength::read(const engine::PlistDict& teamDocument, const std::string& team) {
    const engine::PlistDict entry = TeamEntryFields::entryOf(teamDocument, team);
    return {float(readNumber(entry, TeamEntryFields::kBattingPower)) / 100.0f,
            float(readNumber(entry, TeamEntryFields::kBowlingPower)) / 100.0f};
}
