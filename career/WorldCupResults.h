// The World Cup's result list ("matchlist" document) as read: the entry of every fixture by its
// key ("1" to "42", then the knockout rounds' result keys). An absent value reads as "" or
// false, an absent entry as one never played. A result is changed here and in the copy of the
// document it was read from, value by value as the list has always been written (an absent
// entry is begun with the values set); store() registers that copy and save() writes the
// registered document to its file.
#pragma once

#include <map>
#include <string>

#include "career/DocumentField.h"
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

    void setText(const std::string& key, const TextField& field, const std::string& value);
    void setFlag(const std::string& key, const FlagField& field, bool value);
    // The entry under the key as given (a draw taken back puts the shipped one).
    void restore(const std::string& key, const engine::PlistDict& entry);

    // Registers the changed list as the "matchlist" document's "Matches"; writes no file.
    void store() const;
    // Writes the registered "matchlist" to MatchList.plist in the writable folder.
    static void save();

private:
    static Result readResult(const engine::PlistDict& entry);
    void reread(const std::string& key);
    void set(const std::string& key, const char* field, engine::PlistValue value);

    engine::PlistDict matches;
    std::map<std::string, Result> results;
};
