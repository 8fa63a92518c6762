// The World Cup standings: the two fixed groups of seven national teams (places in the career's
// nations) and their order by World Cup points.
// The points table shows this order and the knockout draws seed from it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "career/WorldCupCareer.h"
#include "engine/plist/PlistValue.h"

class Standings {
public:
    // The first group (shown under "group_A.png") and the second ("group_B.png"), in the
    // order that settles level points: the earlier team in its list ranks above.
    static const std::vector<int>& firstGroup();
    static const std::vector<int>& secondGroup();

    // Positions into `group`, fewest points first. Teams level on points come out with the
    // later one in the group list first, so it ends lower. Points are each team's World Cup
    // record's in the career.
    static std::vector<std::size_t> ascendingOrder(const WorldCupCareer& career, const std::vector<int>& group);

    // The team names of `group`, fewest points first, as the career holds them.
    static std::vector<engine::PlistValue> ascendingNames(const WorldCupCareer& career, const std::vector<int>& group);
};
