/*
 * Holds the result list as a dictionary and as parsed results under the same keys. Every change
 * goes into the dictionary first, and reread() then parses that one entry again, so the two cannot
 * drift apart. store() has to run before save() for a change to reach the file.
 */
#include "career/WorldCupResults.h"

#include <utility>

#include "career/ResultFields.h"
#include "data/ListManager.h"

using engine::PlistDict;
using engine::PlistValue;
namespace F = ResultFields;

WorldCupResults::Result WorldCupResults::readResult(const PlistDict& entry) {
    Result result;
    result.teamA = readText(entry, F::kTeamA);
    result.teamB = readText(entry, F::kTeamB);
    result.winner = readText(entry, F::kWinner);
    result.played = readFlag(entry, F::kPlayed);
    result.tie = readFlag(entry, F::kTie);
    result.status = readFlag(entry, F::kStatus);
    return result;
}

WorldCupResults WorldCupResults::read(const PlistDict& matchList) {
    WorldCupResults out;
    out.matches = readDict(matchList, F::kMatches);
    for (const auto& [key, value] : std::as_const(out.matches)) out.results[key] = readResult(value.asDict());
    return out;
}

const WorldCupResults::Result& WorldCupResults::operator[](const std::string& key) const {
    // It is static because a reference to it is returned and must outlive the call.
    static const Result unplayed;
    auto it = results.find(key);
    return it == results.end() ? unplayed : it->second;
}

const WorldCupResults::Result& WorldCupResults::league(int number) const { return (*this)[F::leagueKey(number)]; }

void WorldCupResults::reread(const std::string& key) { results[key] = readResult(matches[key].asDict()); }

// The entry is copied, changed in one field and put back, so its other values are kept; a key not
// yet in the list gains an entry.
void WorldCupResults::set(const std::string& key, const char* field, PlistValue value) {
    PlistDict entry = matches[key].asDict();
    entry[field] = std::move(value);
    matches[key] = PlistValue(std::move(entry));
    reread(key);
}

void WorldCupResults::setText(const std::string& key, const TextField& field, const std::string& value) {
    set(key, field.key, PlistValue(value));
}

void WorldCupResults::setFlag(const std::string& key, const FlagField& field, bool value) {
    set(key, field.key, PlistValue(value));
}

// Replaces the whole entry, so values set since that the given one lacks are gone.
void WorldCupResults::restore(const std::string& key, const PlistDict& entry) {
    matches[key] = PlistValue(entry);
    reread(key);
}

void WorldCupResults::store() const {
    ListManager* registry = ListManager::getInstance();
    // Starts from the registered document so that whatever it holds beside the matches is kept.
    PlistDict document = registry->GetPlistData(kMatchListDocument.key);
    document[F::kMatches.key] = PlistValue(matches);
    registry->resetMap(document, kMatchListDocument.key);
}

void WorldCupResults::save() { ListManager::getInstance()->save(kMatchListDocument); }
