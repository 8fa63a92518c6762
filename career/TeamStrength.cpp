#include "career/TeamStrength.h"

#include "career/TeamEntryFields.h"

TeamStrength TeamStrength::read(const engine::PlistDict& teamDocument, const std::string& team) {
    auto found = teamDocument.find(team);
    const engine::PlistDict entry = found == teamDocument.end() ? engine::PlistDict() : found->second.asDict();
    return {float(readNumber(entry, TeamEntryFields::kBattingPower)) / 100.0f,
            float(readNumber(entry, TeamEntryFields::kBowlingPower)) / 100.0f};
}
