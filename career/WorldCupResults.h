// The World Cup's result list ("matchlist" document) as read: the entry of every fixture by its
// key ("1" to "42", then the knockout rounds' result keys). An absent value reads as "" or
// false, an absent entry as one never played.
#pragma once

#include <map>
#include <string>

#include "engine/plist/PlistValue.h"

class WorldCupResults {
public:
    struct Result {
        std::string teamA;
        std::string teamB;
        std::string winner;
        bool played = false;
        bool tie = false;
        bool status = false;

        bool wonBy(const std::string& team) const { return played && !team.empty() && winner == team; }
        bool between(const std::string& team) const { return !team.empty() && (teamA == team || teamB == team); }
    };

    static WorldCupResults read(const engine::PlistDict& matchList);

    bool has(const std::string& key) const { return results.count(key) != 0; }
    // The entry under the key (an unplayed one when there is none).
    const Result& operator[](const std::string& key) const;
    const Result& league(int number) const;

private:
    std::map<std::string, Result> results;
};
