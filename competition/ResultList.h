// The "matchlist" document: the result entry of every World Cup fixture under its key ("1" to
// "42", "QF1" to "QF4", "SF1", "SF2", "Final"), each with "TeamA", "TeamB", "Played",
// "Winner", "Status" and "Tie". Small helpers for the read-change-put pattern on it, shared
// by the league results and the knockout draws.
#pragma once

#include <string>

#include "engine/plist/PlistValue.h"

class ResultList {
public:
    // A copy of the registered "Matches" dictionary.
    static engine::PlistDict matches();
    // Registers the document again with `matches` as its "Matches". Writes no file.
    static void store(const engine::PlistDict& matches);
    // Writes the registered document to "MatchList.plist" in the writable folder.
    static void save();

    // Reads of a result entry and of a dictionary; a missing key reads as empty / false.
    static engine::PlistDict entry(const engine::PlistDict& matches, const std::string& key);
    static std::string text(const engine::PlistDict& entry, const std::string& key);
    static bool flag(const engine::PlistDict& entry, const std::string& key);
};
