// The whole career on disk checked against the shape the game reads: the five working
// documents (keys, types, array lengths, team names that exist and are not empty, a winner for
// every match played, numbers in range) and the preference keys, each on its own and against
// each other (a knockout stage the documents have drawn for the player's team, a team the
// documents know). Nothing read from disk is used by the game before it has passed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/plist/PlistValue.h"

class CareerCheck {
public:
    static constexpr const char* kPreferencesFile = "preferences.plist";

    // What a fault damages, and so what must be repaired when there is no good copy.
    enum class Part { WorldCup, T20, Statistics, Settings };
    struct Fault {
        std::string file;  // "Team.plist", "preferences.plist", ...
        std::string what;  // one line
        Part part = Part::WorldCup;
        std::string key;  // the preference key, for faults of one key
    };

    // The files of a career as read from one folder.
    struct Career {
        std::map<std::string, engine::PlistDict> documents;  // by file name, those read whole
        std::map<std::string, std::string> unreadable;       // file name -> why
        engine::PlistDict preferences;                       // empty when absent or unreadable
    };
    // `folder` ends with a separator. A missing or unreadable preferences file is recorded in
    // `unreadable` only when `preferencesRequired`.
    static Career read(const std::string& folder, bool preferencesRequired);

    struct Report {
        std::vector<Fault> faults;
        // A career begun on one screen whose team was never chosen: no career, not a fault.
        bool worldCupHalfStarted = false;
        bool t20HalfStarted = false;
        bool sound() const { return faults.empty(); }
        bool damages(Part part) const;
    };
    static Report check(const Career& career);
    // The all-time statistics only ever grow, and no key is ever removed: one the generation
    // saved before holds (`before`, its preferences) and the career has lost is damage.
    static void checkStatisticsKept(const Career& career, const engine::PlistDict& before, Report& report);
};
