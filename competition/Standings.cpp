/*
 * Ranks a group by the points held in the career, read afresh on each call. ascendingNames() only
 * turns the positions from ascendingOrder() into names, so both give the same order, ties
 * included.
 */
#include "competition/Standings.h"

using engine::PlistValue;

const std::vector<int>& Standings::firstGroup() {
    static const std::vector<int> group{4, 7, 8, 9, 10, 11, 12};
    return group;
}

const std::vector<int>& Standings::secondGroup() {
    static const std::vector<int> group{0, 2, 1, 6, 13, 3, 5};
    return group;
}

std::vector<std::size_t> Standings::ascendingOrder(const WorldCupCareer& career, const std::vector<int>& group) {
    std::vector<std::size_t> remaining;
    std::vector<int> points;
    for (std::size_t i = 0; i < group.size(); ++i) {
        remaining.push_back(i);
        points.push_back(career.record(career.nations().name(group[i])).points);
    }
    // Repeatedly take the lowest; ">=" lets a later team on the same points be taken first.
    std::vector<std::size_t> order;
    while (!remaining.empty()) {
        // Here p indexes `remaining`, not the group, so remaining[p] is pushed before the erase
        // shifts the list. Points 4, 2, 2 at positions 0, 1, 2 come out as 2, 1, 0.
        std::size_t p = 0;
        int m = points[remaining[0]];
        for (std::size_t j = 1; j < remaining.size(); ++j) {
            if (m >= points[remaining[j]]) {
                m = points[remaining[j]];
                p = j;
            }
        }
        order.push_back(remaining[p]);
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(p));
    }
    return order;
}

std::vector<PlistValue> Standings::ascendingNames(const WorldCupCareer& career, const std::vector<int>& group) {
    std::vector<PlistValue> out;
    for (std::size_t position : ascendingOrder(career, group)) out.emplace_back(career.nations().name(group[position]));
    return out;
}
