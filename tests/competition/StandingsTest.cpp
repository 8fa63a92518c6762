/*
 * Checks the order in which Standings ranks the two World Cup groups, at career start and for
 * tables made up by the test. Each made-up case goes through setGroup, which replaces the team map
 * in the registry, and then through ascendingIndices, which reads the career anew. The write
 * therefore has to come before the read.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CareerFixture.h"
#include "competition/Standings.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

namespace {

class StandingsOrder : public CareerFixture {
protected:
    // Gives the teams of the group these points (and wins), in group-list order.
    static void setGroup(const std::vector<int>& group, const std::vector<int>& points,
                         const std::vector<int>& wins = {}) {
        const PlistArray names = document(kAboutDocument.key).at("Names").asArray();
        PlistDict teams = document(kTeamDocument.key);
        // Neither list is bounds-checked: points needs an entry for each team of the group, and so
        // does wins unless it is empty.
        for (std::size_t i = 0; i < group.size(); ++i) {
            const std::string name = names.at(static_cast<std::size_t>(group[i])).asString();
            // entry and record are copies, so the change is put back level by level before the map
            // is handed over.
            PlistDict entry = teams[name].asDict();
            PlistDict record = entry["World Cup"].asDict();
            record["Points"] = PlistValue(points[i]);
            if (!wins.empty()) record["Won"] = PlistValue(wins[i]);
            entry["World Cup"] = PlistValue(record);
            teams[name] = PlistValue(entry);
        }
        ListManager::getInstance()->resetMap(teams, kTeamDocument.key);
    }

    // The group's indices (into "Names"), fewest points first.
    static std::vector<int> ascendingIndices(const std::vector<int>& group) {
        std::vector<int> out;
        // ascendingOrder gives positions within the group. In the first group position 0 becomes
        // team 4 and position 6 becomes team 12.
        for (std::size_t position : Standings::ascendingOrder(WorldCupCareer::read(), group))
            out.push_back(group[position]);
        return out;
    }
};

TEST_F(StandingsOrder, AtCareerStartTheEarlierTeamOfEachListRanksHigher) {
    EXPECT_EQ(ascendingIndices(Standings::firstGroup()), (std::vector<int>{12, 11, 10, 9, 8, 7, 4}));
    EXPECT_EQ(ascendingIndices(Standings::secondGroup()), (std::vector<int>{5, 3, 13, 6, 1, 2, 0}));
    const std::vector<PlistValue> names = Standings::ascendingNames(WorldCupCareer::read(), Standings::firstGroup());
    ASSERT_EQ(names.size(), 7u);
    EXPECT_EQ(names.front().asString(), "Netherlands");
    EXPECT_EQ(names.back().asString(), "South Africa");
}

TEST_F(StandingsOrder, OrdersByPointsAloneAndSettlesLevelPointsByListOrder) {
    struct Case {
        std::vector<int> points;  // first group, list order 4, 7, 8, 9, 10, 11, 12
        std::vector<int> wins;
        std::vector<int> expected;
    };
    // In the first case the points 0, 1, 2, 3, 4, 5, 6 belong to 7, 9, 10, 4, 12, 11, 8.
    const Case cases[] = {
        {{3, 0, 6, 1, 2, 5, 4}, {}, {7, 9, 10, 4, 12, 11, 8}},
        // Index 7 has more wins than index 4, but level points go by the list: 4 ranks above.
        {{3, 3, 0, 0, 0, 0, 0}, {0, 5, 0, 0, 0, 0, 0}, {12, 11, 10, 9, 8, 7, 4}},
        {{18, 9, 9, 9, 0, 1, 18}, {}, {10, 11, 9, 8, 7, 12, 4}},
    };
    for (const Case& c : cases) {
        setGroup(Standings::firstGroup(), c.points, c.wins);
        EXPECT_EQ(ascendingIndices(Standings::firstGroup()), c.expected);
    }
}

}  // namespace
