#include "career/WorldCupRecord.h"

#include "career/WorldCupRecordFields.h"

namespace F = WorldCupRecordFields;

WorldCupRecord WorldCupRecord::read(const engine::PlistDict& teamDocument, const std::string& team) {
    auto it = teamDocument.find(team);
    if (it == teamDocument.end() || !it->second.dict()) return {};
    const engine::PlistDict record = readDict(*it->second.dict(), F::kRecord);
    return {readInt(record, F::kMatches), readInt(record, F::kWon), readInt(record, F::kLost), readInt(record, F::kTie),
            readInt(record, F::kPoints)};
}
