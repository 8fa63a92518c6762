/*
 * Keeps a T20 league in step between three places: the preference store, the registered team
 * document and this object's own copies. A reading copies the team document into teams_, and the
 * next-match number is taken from that copy whenever a franchise is chosen. Later changes go to
 * the registered document, not to teams_, and reach the file only through saveTeams().
 */
#include "career/T20Career.h"

#include "career/TeamEntryFields.h"
#include "data/GameDocuments.h"
#include "data/ListManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

using engine::PlistDict;
using engine::PlistValue;

using TeamEntryFields::entryOf;

T20Career T20Career::read() { return readFor(engine::Preferences::instance().getString(kMyTeamT20.key)); }

T20Career T20Career::readFor(const std::string& franchise) {
    T20Career league;
    league.underWay_ = !engine::Preferences::instance().getBool(kFirstPlayT20.key, true);
    league.teams_ = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
    league.choose(franchise);
    return league;
}

T20Career T20Career::withFranchises() const {
    T20Career league = *this;
    league.franchises_.clear();
    // Works on a copy, so the league it is called on keeps its own list. A name missing from
    // teams_ still gets its place, with empty kit and badge.
    for (const std::string& name : listedNames()) {
        const PlistDict entry = entryOf(teams_, name);
        league.franchises_.push_back(
            {name, readText(entry, TeamEntryFields::kDress), readText(entry, TeamEntryFields::kFlag)});
    }
    return league;
}

void T20Career::choose(const std::string& franchise) {
    franchise_ = franchise;
    nextMatch_ = readInt(entryOf(teams_, franchise), TeamEntryFields::kNextMatch);
}

std::vector<std::string> T20Career::listedNames() {
    std::vector<std::string> names;
    for (const PlistValue& name : engine::Files::instance().readArray(kFranchiseList)) names.push_back(name.asString());
    return names;
}

std::vector<T20Career::Fixture> T20Career::fixtures() const {
    std::vector<Fixture> fixtures;
    // The place is counted over the whole list, the player's franchise included: if that stands at
    // place 2, the opponents' places run 0, 1, 3, 4 and so on.
    for (int place = 0; place < int(franchises_.size()); ++place)
        if (franchises_[std::size_t(place)].name != franchise_)
            fixtures.push_back({franchises_[std::size_t(place)], place});
    return fixtures;
}

void T20Career::begin(const std::string& franchise) {
    engine::Preferences::instance().setBool(kFirstPlayT20.key, false);
    underWay_ = true;
    // Must come before storeFranchise(), which writes franchise_.
    choose(franchise);
    storeFranchise();
}

void T20Career::storeFranchise() const { engine::Preferences::instance().setString(kMyTeamT20.key, franchise_); }

void T20Career::setNextMatch(int n) {
    nextMatch_ = n;
    // A league of no franchise has no place in the document: storing it under the empty name
    // would only add a stray entry that the next save makes permanent.
    if (franchise_.empty()) return;
    ListManager* registry = ListManager::getInstance();
    // Starts from the registered document as it is now, not from teams_, so changes made to it
    // since this reading survive. Only the one number in the franchise's entry is replaced.
    PlistDict teams = registry->GetPlistData(kTeamDocument.key);
    PlistDict entry = teams[franchise_].asDict();
    entry[TeamEntryFields::kNextMatch.key] = PlistValue(n);
    teams[franchise_] = PlistValue(std::move(entry));
    registry->resetMap(std::move(teams), kTeamDocument.key);
}

void T20Career::saveTeams() { ListManager::getInstance()->save(kTeamDocument); }

void T20Career::close() {
    engine::Preferences& prefs = engine::Preferences::instance();
    prefs.setBool(kFirstPlayT20.key, true);
    prefs.setString(kMyTeamT20.key, "");
}

void T20Career::putBack() const {
    // Without an entry in teams_ there is nothing to restore, and an empty one would be written in
    // its place.
    if (!franchiseKnown()) return;
    ListManager* registry = ListManager::getInstance();
    PlistDict teams = registry->GetPlistData(kTeamDocument.key);
    PlistDict entry = entryOf(teams_, franchise_);
    // The entry in teams_ still has the number from the reading; nextMatch_ may have moved on
    // through setNextMatch().
    entry[TeamEntryFields::kNextMatch.key] = PlistValue(nextMatch_);
    teams[franchise_] = PlistValue(std::move(entry));
    registry->resetMap(std::move(teams), kTeamDocument.key);
    saveTeams();
}
