#include "career/WorldCupDraw.h"

#include "career/ScheduleFields.h"

using engine::PlistDict;
using engine::PlistValue;
namespace F = ScheduleFields;

WorldCupDraw WorldCupDraw::read(const PlistDict& schedule) {
    WorldCupDraw draw;
    const PlistDict pools = readDict(readDict(schedule, F::kTeams), F::kPool);
    for (const DictField& pool : F::kPools) {
        std::vector<std::string>& members = draw.pools[pool.key];
        const PlistDict teams = readDict(pools, pool);
        for (const auto& [team, value] : teams) {
            members.push_back(team);
            if (draw.entries.count(team)) continue;
            const PlistDict entry = value.asDict();
            Entry& out = draw.entries[team];
            out.pool = pool.key;
            const engine::PlistArray fixtures = readList(entry, F::kLeagueFixtures);
            for (const PlistValue& fixture : fixtures) out.fixtures.push_back(LeagueFixture::read(fixture.asDict()));
            for (const KnockoutRound& round : KnockoutRounds::kRounds)
                if (entry.count(round.scheduleList)) out.roundIndex[slot(round)] = readInt(entry, F::roundIndex(round));
        }
    }
    for (const KnockoutRound& round : KnockoutRounds::kRounds) {
        const engine::PlistArray list = readList(schedule, F::roundList(round));
        for (const PlistValue& fixture : list)
            draw.rounds[slot(round)].push_back(KnockoutFixture::read(fixture.asDict()));
    }
    return draw;
}

const WorldCupDraw::Entry* WorldCupDraw::entryOf(const std::string& team) const {
    auto it = entries.find(team);
    return it == entries.end() ? nullptr : &it->second;
}

const std::vector<std::string>& WorldCupDraw::poolTeams(const std::string& pool) const {
    static const std::vector<std::string> none;
    auto it = pools.find(pool);
    return it == pools.end() ? none : it->second;
}

const std::vector<KnockoutFixture>& WorldCupDraw::round(const KnockoutRound& round) const {
    return rounds[slot(round)];
}

int WorldCupDraw::roundIndex(const std::string& team, const KnockoutRound& round) const {
    const Entry* entry = entryOf(team);
    return entry ? entry->roundIndex[slot(round)].value_or(0) : 0;
}

std::optional<KnockoutFixture> WorldCupDraw::knockoutFixture(const std::string& team,
                                                             const KnockoutRound& round) const {
    const int i = roundIndex(team, round);
    const std::vector<KnockoutFixture>& list = rounds[slot(round)];
    if (i < 0 || std::size_t(i) >= list.size()) return std::nullopt;
    return list[std::size_t(i)];
}
