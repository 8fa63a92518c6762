/*
 * Looks up the team's entry, then its record dictionary, afresh on each call.
 */
#include "career/WorldCupRecord.h"

#include "career/TeamEntryFields.h"
#include "career/WorldCupRecordFields.h"

namespace F = WorldCupRecordFields;

WorldCupRecord WorldCupRecord::read(const engine::PlistDict& teamDocument, const std::string& team) {
    const engine::PlistDict record = readDict(TeamEntryFields::entryOf(teamDocument, team), F::kRecord);
    // The values follow the struct's field order; swapping two would still compile.
    return {readInt(record, F::kMatches), readInt(record, F::kWon), readInt(record, F::kLost), readInt(record, F::kTie),
            readInt(record, F::kPoints)};
}
