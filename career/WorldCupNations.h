// The World Cup's nations ("about" document): their names in the game's order and, at the same
// place, the stem of each one's pictures ("<stem>.png" the flag, "<stem>_team.png" the team).
#pragma once

#include <string>
#include <vector>

#include "engine/plist/PlistValue.h"

class WorldCupNations {
public:
    static WorldCupNations read(const engine::PlistDict& about);

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<std::string>& flags() const { return flags_; }
    // The name and the stem at a place; "" past the end of either list.
    std::string name(int i) const;
    std::string flag(int i) const;

private:
    std::vector<std::string> names_;
    std::vector<std::string> flags_;
};
