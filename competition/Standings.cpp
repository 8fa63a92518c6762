/*
 * Ranks the teams of a group by the World Cup points in their records. ascendingNames() fetches
 * the registered documents and leaves the ranking to ascendingOrder(), which looks up each team's
 * points by name and then picks positions lowest first. Missing data never stops the ranking: it
 * counts as no points or an empty name.
 */
#include "competition/Standings.h"

#include "data/ListManager.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

namespace {

std::string nameAt(const PlistArray& names, int index) {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= names.size()) return "";
    return names[static_cast<std::size_t>(index)].asString();
}

int pointsOf(const PlistDict& teamDocument, const std::string& name) {
    PlistDict record = Standings::worldCupRecord(teamDocument, name);
    auto it = record.find("Points");
    return it == record.end() ? 0 : it->second.asInt();
}

}  // namespace

const std::vector<int>& Standings::firstGroup() {
    static const std::vector<int> group{4, 7, 8, 9, 10, 11, 12};
    return group;
}

const std::vector<int>& Standings::secondGroup() {
    static const std::vector<int> group{0, 2, 1, 6, 13, 3, 5};
    return group;
}

PlistDict Standings::worldCupRecord(const PlistDict& teamDocument, const std::string& name) {
    auto team = teamDocument.find(name);
    if (team == teamDocument.end() || !team->second.dict()) return {};
    const PlistDict& entry = *team->second.dict();
    auto worldCup = entry.find("World Cup");
    return worldCup == entry.end() ? PlistDict{} : worldCup->second.asDict();
}

std::vector<std::size_t> Standings::ascendingOrder(const PlistDict& teamDocument, const PlistArray& names,
                                                   const std::vector<int>& group) {
    std::vector<std::size_t> remaining;
    std::vector<int> points;
    for (std::size_t i = 0; i < group.size(); ++i) {
        remaining.push_back(i);
        points.push_back(pointsOf(teamDocument, nameAt(names, group[i])));
    }
    // Repeatedly take the lowest; ">=" lets a later team on the same points be taken first.
    std::vector<std::size_t> order;
    while (!remaining.empty()) {
        // `remaining` stays in group order, as the tie rule needs. With points 4, 2, 2 the scan
        // moves p to 1, then to 2 on the tie; the next rounds take 1 and 0, giving 2, 1, 0.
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

std::vector<PlistValue> Standings::ascendingNames(const std::vector<int>& group) {
    ListManager* registry = ListManager::getInstance();
    const PlistDict teams = registry->GetPlistData(kTeamDocument.key);
    const PlistDict about = registry->GetPlistData(kAboutDocument.key);
    auto namesIt = about.find("Names");
    const PlistArray names = namesIt == about.end() ? PlistArray{} : namesIt->second.asArray();
    std::vector<PlistValue> out;
    // Gives one name per group entry even without a "Names" list, when each name is empty.
    for (std::size_t position : ascendingOrder(teams, names, group)) out.emplace_back(nameAt(names, group[position]));
    return out;
}
