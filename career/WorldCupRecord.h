// A team's World Cup record (the "World Cup" dictionary of its "team" document entry): what the
// points table shows and the standings order by. Absent values read as 0.
#pragma once

#include <string>

#include "engine/plist/PlistValue.h"

struct WorldCupRecord {
    int matches = 0;
    int won = 0;
    int lost = 0;
    int tie = 0;
    int points = 0;

    // From a team's entry; a team the document does not hold has an empty record.
    static WorldCupRecord read(const engine::PlistDict& teamDocument, const std::string& team);
};
