#include "career/WorldCupResults.h"

#include "career/ResultFields.h"

namespace F = ResultFields;

WorldCupResults WorldCupResults::read(const engine::PlistDict& matchList) {
    WorldCupResults out;
    const engine::PlistDict matches = readDict(matchList, F::kMatches);
    for (const auto& [key, value] : matches) {
        const engine::PlistDict entry = value.asDict();
        Result& result = out.results[key];
        result.teamA = readText(entry, F::kTeamA);
        result.teamB = readText(entry, F::kTeamB);
        result.winner = readText(entry, F::kWinner);
        result.played = readFlag(entry, F::kPlayed);
        result.tie = readFlag(entry, F::kTie);
        result.status = readFlag(entry, F::kStatus);
    }
    return out;
}

const WorldCupResults::Result& WorldCupResults::operator[](const std::string& key) const {
    static const Result unplayed;
    auto it = results.find(key);
    return it == results.end() ? unplayed : it->second;
}

const WorldCupResults::Result& WorldCupResults::league(int number) const { return (*this)[F::leagueKey(number)]; }
