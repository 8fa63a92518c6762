// The World Cup schedule ("schedule" document) as read: which pool each nation is in, its
// league fixtures and its index into each knockout round's list, and the rounds' lists of
// fixtures as the draws have filled them. The knockout draws change it here and in the copy of
// the document it was read from, key by key as the document has always been written; store()
// registers that copy and save() writes the registered document to its file.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "career/WorldCupFixture.h"
#include "career/WorldCupStage.h"
#include "engine/plist/PlistValue.h"

class WorldCupDraw {
public:
    struct Entry {
        std::string pool;  // "A" or "B"
        std::vector<LeagueFixture> fixtures;
        // Per round of KnockoutRounds::kRounds; absent until a draw gives the team a place.
        std::array<std::optional<int>, std::size(KnockoutRounds::kRounds)> roundIndex;
    };

    static WorldCupDraw read(const engine::PlistDict& schedule);

    // The team's entry (of the first pool that names it), or null.
    const Entry* entryOf(const std::string& team) const;
    // The round's fixtures, in the order of its list.
    const std::vector<KnockoutFixture>& round(const KnockoutRound& round) const;
    // The team's index into the round's list (0 while it has none), and that fixture if the
    // list has it.
    int roundIndex(const std::string& team, const KnockoutRound& round) const;
    std::optional<KnockoutFixture> knockoutFixture(const std::string& team, const KnockoutRound& round) const;

    // The team's index into the round's list. A team in neither pool is logged and left alone.
    void setRoundIndex(const std::string& team, const KnockoutRound& round, int index);
    // The team as "TeamA" and its opponent as "TeamB" of the team's fixture of the round; a team
    // in neither pool, or an index past the list, is logged and nothing is written.
    void setSides(const std::string& team, const KnockoutRound& round, const std::string& opponent);
    // The round's list, and every team's index into it, as in `shipped` (an index the shipped
    // entry lacks is removed).
    void restoreRound(const KnockoutRound& round, const engine::PlistDict& shipped);

    // Registers the changed document as the "schedule"; writes no file.
    void store() const;
    // Writes the registered "schedule" to Schedule.plist in the writable folder.
    static void save();

private:
    static std::size_t slot(const KnockoutRound& round) { return std::size_t(&round - KnockoutRounds::kRounds); }

    engine::PlistDict document;
    std::map<std::string, Entry> entries;
    std::array<std::vector<KnockoutFixture>, std::size(KnockoutRounds::kRounds)> rounds;
};
