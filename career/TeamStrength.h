// How strong a team bats and bowls, as the pickers' bars show it: its entry's powers in the
// "team" document (TeamEntryFields), out of 100, as fractions. A team the document does not
// know has no strength.
#pragma once

#include <string>

#include "engine/plist/PlistValue.h"

struct TeamStrength {
    float batting = 0.0f;
    float bowling = 0.0f;

    static TeamStrength read(const engine::PlistDict& teamDocument, const std::string& team);
};
