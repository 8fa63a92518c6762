// The World Cup schedule ("schedule" document) as read: which pool each nation is in, its
// league fixtures and its index into each knockout round's list, and the rounds' lists of
// fixtures as the draws have filled them.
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
    // The teams of a pool, in the document's order.
    const std::vector<std::string>& poolTeams(const std::string& pool) const;
    // The round's fixtures, in the order of its list.
    const std::vector<KnockoutFixture>& round(const KnockoutRound& round) const;
    // The team's index into the round's list (0 while it has none), and that fixture if the
    // list has it.
    int roundIndex(const std::string& team, const KnockoutRound& round) const;
    std::optional<KnockoutFixture> knockoutFixture(const std::string& team, const KnockoutRound& round) const;

private:
    static std::size_t slot(const KnockoutRound& round) { return std::size_t(&round - KnockoutRounds::kRounds); }

    std::map<std::string, Entry> entries;
    std::map<std::string, std::vector<std::string>> pools;
    std::array<std::vector<KnockoutFixture>, std::size(KnockoutRounds::kRounds)> rounds;
};
