// The fixtures of the World Cup schedule as the game reads them: a league fixture of a team's
// pool entry, and one fixture of a knockout round's list. Absent values read as "" or 0.
#pragma once

#include <string>

#include "engine/plist/PlistValue.h"

struct LeagueFixture {
    std::string opponent;
    std::string date;
    std::string venue;
    float time = 0.0f;  // the hour it starts, 0 to 24
    int number = 0;     // its key in the result list, 1 to 42

    static LeagueFixture read(const engine::PlistDict& fixture);
    // "Day" for a start before 12.0, "Night" from 12.0 on.
    std::string dayNight() const { return time < 12.0f ? "Day" : "Night"; }
};

struct KnockoutFixture {
    std::string teamA;  // the player's team, once drawn into its own pairing
    std::string teamB;
    std::string venue;
    std::string resultKey;  // "QF1" to "QF4", "SF1", "SF2" or "Final"
    float time = 0.0f;

    static KnockoutFixture read(const engine::PlistDict& fixture);
};
