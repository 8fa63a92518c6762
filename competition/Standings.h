// The World Cup standings: the two fixed groups of seven national teams (indices into the
// "Names" and "Flags" lists of the "about" document) and their order by World Cup points.
// The points table shows this order and the knockout draws seed from it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/plist/PlistValue.h"

class Standings {
public:
    // The first group (shown under "group_A.png") and the second ("group_B.png"), in the
    // order that settles level points: the earlier team in its list ranks above.
    static const std::vector<int>& firstGroup();
    static const std::vector<int>& secondGroup();

    // Positions into `group`, fewest points first. Teams level on points come out with the
    // later one in the group list first, so it ends lower. Points are the "World Cup" /
    // "Points" of each team's entry in `teamDocument`, named by `names`[index].
    static std::vector<std::size_t> ascendingOrder(const engine::PlistDict& teamDocument,
                                                   const engine::PlistArray& names, const std::vector<int>& group);

    // The team names of `group`, fewest points first, read from the registered "team" and
    // "about" documents.
    static std::vector<engine::PlistValue> ascendingNames(const std::vector<int>& group);

    // The "World Cup" dictionary of a team's entry (empty when the team is unknown).
    static engine::PlistDict worldCupRecord(const engine::PlistDict& teamDocument, const std::string& name);
};
