/*
 * Keeps one team's entry as a private copy and passes changes on in two stages. Creation copies
 * the entry out of the registered document, and the getters read that copy. A counter change edits
 * the copy and at once puts the whole entry back into the registry. Saving is separate, so a
 * change reaches the disk only when commite follows it.
 */
#include "data/TeamData.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "career/TeamEntryFields.h"
#include "career/WorldCupRecordFields.h"
#include "data/ListManager.h"

using engine::PlistDict;
using engine::PlistValue;
namespace W = WorldCupRecordFields;

std::shared_ptr<TeamData> TeamData::createTeamData(const std::string& name) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TeamData> record(new TeamData());
    if (!name.empty()) record->initialise(name);
    return record;
}

void TeamData::initialise(const std::string& name) {
    entryKey = name;
    entry = TeamEntryFields::entryOf(ListManager::getInstance()->GetPlistData(kTeamDocument.key), name);
}

std::string TeamData::getTeamName() { return teamName = readText(entry, TeamEntryFields::kName); }
std::string TeamData::getFlag() { return flag = readText(entry, TeamEntryFields::kFlag); }
std::string TeamData::getDress() { return dress = readText(entry, TeamEntryFields::kDress); }
int TeamData::getBatingStrength() { return battingStrength = readInt(entry, TeamEntryFields::kBattingPower); }
int TeamData::getBallingStrngth() { return bowlingStrength = readInt(entry, TeamEntryFields::kBowlingPower); }
int TeamData::getWinningRatio() { return winningRatio = readInt(entry, TeamEntryFields::kWinningPercentage); }

int TeamData::worldCupCounter(const NumberField& counter) const {
    return readInt(readDict(entry, W::kRecord), counter);
}

int TeamData::getNumPlay() const { return worldCupCounter(W::kMatches); }
int TeamData::getNumWin() const { return worldCupCounter(W::kWon); }
int TeamData::getNumLost() const { return worldCupCounter(W::kLost); }
int TeamData::getNumTie() const { return worldCupCounter(W::kTie); }
int TeamData::gettotalPoints() const { return worldCupCounter(W::kPoints); }

void TeamData::addToWorldCupCounter(const NumberField& counter, int delta) {
    // This is a copy of the nested record, so it has to go back into the entry before writeData
    // stores that entry.
    PlistDict worldCup = readDict(entry, W::kRecord);
    // A count is never below nothing and never wraps: it stops at 0 and at the largest int.
    const std::int64_t sum = std::int64_t(readInt(worldCup, counter)) + delta;
    // The sum is taken in 64 bits because 2147483647 + 1 would overflow an int before the clamp; a
    // count of 0 with a delta of -1 is stored as 0.
    worldCup[counter.key] = PlistValue(int(std::clamp<std::int64_t>(sum, 0, INT_MAX)));
    entry[W::kRecord.key] = PlistValue(std::move(worldCup));
    writeData();
}

void TeamData::setNumPlay(int delta) { addToWorldCupCounter(W::kMatches, delta); }
void TeamData::setNumWin(int delta) { addToWorldCupCounter(W::kWon, delta); }
void TeamData::setNumLost(int delta) { addToWorldCupCounter(W::kLost, delta); }
void TeamData::setNumTie(int delta) { addToWorldCupCounter(W::kTie, delta); }
void TeamData::setPoints(int delta) { addToWorldCupCounter(W::kPoints, delta); }

// A record made for no team has no place in the document: storing it under the empty name
// would only add a stray entry that the next save makes permanent.
void TeamData::writeData() {
    if (entryKey.empty()) return;
    ListManager* registry = ListManager::getInstance();
    // Fetched anew for every write, so entries other teams' records have stored meanwhile are
    // kept.
    PlistDict document = registry->GetPlistData(kTeamDocument.key);
    // Replaces the team's entry whole: if two records both loaded 3 wins and each adds one, the
    // document ends with 4.
    document[entryKey] = PlistValue(entry);
    registry->resetMap(std::move(document), kTeamDocument.key);
}

void TeamData::commite() { ListManager::getInstance()->save(kTeamDocument); }
