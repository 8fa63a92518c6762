/*
 * Keeps the schedule in two forms, the document itself and a parsed view of it for quick lookups,
 * and makes each change to both so that they agree. The view is filled pool by pool and then round
 * by round, and the lookups use it alone. A pairing is placed by the index its team holds, so
 * setRoundIndex has to come before setSides. restoreRound works the other way about: it edits the
 * document and parses the view afresh. Changes stay in the object until store() registers them,
 * and save() comes after that.
 */
#include "career/WorldCupDraw.h"

#include "career/ScheduleFields.h"
#include "data/ListManager.h"
#include "engine/base/Log.h"

using engine::PlistDict;
using engine::PlistValue;
namespace F = ScheduleFields;

WorldCupDraw WorldCupDraw::read(const PlistDict& schedule) {
    WorldCupDraw draw;
    draw.document = schedule;
    const PlistDict pools = readDict(readDict(schedule, F::kTeams), F::kPool);
    for (const DictField& pool : F::kPools) {
        const PlistDict teams = readDict(pools, pool);
        for (const auto& [team, value] : teams) {
            // The first pool read keeps a team named in two; without this test the second pool's
            // fixtures would be appended to the first's.
            if (draw.entries.count(team)) continue;
            const PlistDict entry = value.asDict();
            Entry& out = draw.entries[team];
            out.pool = pool.key;
            const engine::PlistArray fixtures = readList(entry, F::kLeagueFixtures);
            for (const PlistValue& fixture : fixtures) out.fixtures.push_back(LeagueFixture::read(fixture.asDict()));
            // The slot stays empty when the key is absent, since reading it regardless would store
            // a number as if a draw had given one.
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

// The slot is the round's distance from the start of kRounds, so the argument must be an element
// of that array itself: the semi-final there gives 1, while a copy of it would give a meaningless
// place.
const std::vector<KnockoutFixture>& WorldCupDraw::round(const KnockoutRound& round) const {
    return rounds[slot(round)];
}

// A 0 can mean the first fixture or no place at all; the optional in the team's Entry tells them
// apart.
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

namespace {

// The dictionary under `key` of `in`, made a dictionary (empty) when it is none, for writing.
PlistDict& dictAt(PlistDict& in, const char* key) {
    PlistValue& value = in[key];
    if (!value.dict()) value = PlistValue(PlistDict());
    return *value.dict();
}

}  // namespace

void WorldCupDraw::setRoundIndex(const std::string& team, const KnockoutRound& round, int index) {
    auto it = entries.find(team);
    if (it == entries.end()) {
        engine::logLine("schedule: " + team + " is in neither pool; no " + round.scheduleList + " number is set");
        return;
    }
    // The pool name is the one the entry was read from, so the number lands in the entry that a
    // later read() will use.
    PlistDict& pool = dictAt(dictAt(dictAt(document, F::kTeams.key), F::kPool.key), it->second.pool.c_str());
    dictAt(pool, team.c_str())[round.scheduleList] = PlistValue(index);
    it->second.roundIndex[slot(round)] = index;
}

// A team with no index yet counts as 0 here, so its pairing would overwrite the first fixture of
// the list.
void WorldCupDraw::setSides(const std::string& team, const KnockoutRound& round, const std::string& opponent) {
    if (!entryOf(team)) {
        engine::logLine("schedule: " + team + " is in neither pool; it is not written into " + round.scheduleList);
        return;
    }
    const int i = roundIndex(team, round);
    PlistValue& list = document[round.scheduleList];
    if (!list.array() || i < 0 || std::size_t(i) >= list.array()->size()) {
        engine::logLine(std::string("schedule: ") + round.scheduleList + " has no entry " + std::to_string(i) +
                        " for " + team);
        return;
    }
    // Just the two sides are written, so the fixture's venue, time and result key stay as they
    // are.
    PlistValue& fixture = (*list.array())[std::size_t(i)];
    if (!fixture.dict()) fixture = PlistValue(PlistDict());
    (*fixture.dict())[F::kTeamA.key] = PlistValue(team);
    (*fixture.dict())[F::kTeamB.key] = PlistValue(opponent);
    if (std::size_t(i) < rounds[slot(round)].size()) {
        rounds[slot(round)][std::size_t(i)].teamA = team;
        rounds[slot(round)][std::size_t(i)].teamB = opponent;
    }
}

void WorldCupDraw::restoreRound(const KnockoutRound& round, const PlistDict& shipped) {
    auto shippedList = shipped.find(round.scheduleList);
    // When the shipped schedule lacks the list, the current one is kept.
    if (shippedList != shipped.end()) document[round.scheduleList] = shippedList->second;
    const PlistDict shippedPools = readDict(readDict(shipped, F::kTeams), F::kPool);
    PlistDict& pools = dictAt(dictAt(document, F::kTeams.key), F::kPool.key);
    for (auto& [poolName, poolValue] : pools) {
        const PlistDict shippedPool = readDict(shippedPools, {poolName.c_str()});
        PlistDict pool = poolValue.asDict();
        // Each pool and entry is edited as a copy and assigned back, or the change would not reach
        // the document. Teams found only in the shipped schedule are not added.
        for (auto& [team, entryValue] : pool) {
            PlistDict entry = entryValue.asDict();
            const PlistDict shippedEntry = readDict(shippedPool, {team.c_str()});
            auto number = shippedEntry.find(round.scheduleList);
            if (number == shippedEntry.end())
                entry.erase(round.scheduleList);
            else
                entry[round.scheduleList] = number->second;
            entryValue = PlistValue(std::move(entry));
        }
        poolValue = PlistValue(std::move(pool));
    }
    *this = read(document);
}

void WorldCupDraw::store() const { ListManager::getInstance()->resetMap(document, kScheduleDocument.key); }

// Being static, it knows nothing of a particular draw: changes not passed to store() first are
// missing from the file.
void WorldCupDraw::save() { ListManager::getInstance()->save(kScheduleDocument); }
