/*
 * Gathers the World Cup career from the preference store and four registered documents into one
 * object, then answers questions from that copy. Each setter writes the preference and the
 * matching member together, so this object stays current while other readings keep their old
 * values. Nothing here changes the draw, the results or the teams after they are read.
 */
#include "career/WorldCupCareer.h"

#include "career/WorldCupPreferenceFields.h"
#include "data/ListManager.h"
#include "engine/platform/Preferences.h"

using engine::Preferences;
namespace P = WorldCupPreferenceFields;

WorldCupCareer WorldCupCareer::read() {
    const ListManager& registry = *ListManager::getInstance();
    const Preferences& prefs = Preferences::instance();
    WorldCupCareer career;
    career.underWay_ = prefs.getInt(P::kUnderWay.key, 0) == 1;
    career.myTeam_ = prefs.getString(P::kMyTeam.key, "");
    for (std::size_t fixture = 0; fixture < career.open_.size(); ++fixture)
        career.open_[fixture] = prefs.getBool(P::kOpen[fixture].key, false);
    for (std::size_t round = 0; round < career.reached_.size(); ++round)
        career.reached_[round] = prefs.getBool(KnockoutRounds::kRounds[round].reached.key, false);
    career.nations_ = WorldCupNations::read(registry.GetPlistData(kAboutDocument.key));
    career.draw_ = WorldCupDraw::read(registry.GetPlistData(kScheduleDocument.key));
    career.results_ = WorldCupResults::read(registry.GetPlistData(kMatchListDocument.key));
    career.teams_ = registry.GetPlistData(kTeamDocument.key);
    return career;
}

bool WorldCupCareer::isOpen(int fixture) const {
    // The negative check comes first because the cast would turn -1 into a huge index.
    return fixture >= 0 && std::size_t(fixture) < open_.size() && open_[std::size_t(fixture)];
}

bool WorldCupCareer::reached(const KnockoutRound& round) const {
    // The index is the round's distance from the start of kRounds, so the reference must be to an
    // element of that array; a copy of a round would give a meaningless index.
    return reached_[std::size_t(&round - KnockoutRounds::kRounds)];
}

WorldCupStage WorldCupCareer::stage() const {
    const KnockoutRound& final = KnockoutRounds::kRounds[std::size(KnockoutRounds::kRounds) - 1];
    if (results_[final.resultKeys[0]].wonBy(myTeam_)) return WorldCupStage::Won;
    // Goes from the last round back, so the furthest one reached decides: with the flags of the
    // first two rounds set, the answer is the second. The won final is tested before this, since
    // its flag alone would only say that the final was reached.
    for (auto round = std::rbegin(KnockoutRounds::kRounds); round != std::rend(KnockoutRounds::kRounds); ++round)
        if (reached(*round)) return round->stage;
    return WorldCupStage::League;
}

std::vector<LeagueFixture> WorldCupCareer::leagueFixtures() const {
    const WorldCupDraw::Entry* entry = draw_.entryOf(myTeam_);
    // A team the draw has no entry for, gets an empty list.
    return entry ? entry->fixtures : std::vector<LeagueFixture>();
}

std::optional<KnockoutFixture> WorldCupCareer::knockoutFixture(const KnockoutRound& round) const {
    return draw_.knockoutFixture(myTeam_, round);
}

void WorldCupCareer::setUnderWay(bool underWay) {
    Preferences::instance().setInt(P::kUnderWay.key, underWay ? 1 : 0);
    underWay_ = underWay;
}

void WorldCupCareer::enter(const std::string& team) {
    setOpen(0, true);
    Preferences::instance().setString(P::kMyTeam.key, team);
    myTeam_ = team;
}

void WorldCupCareer::setOpen(int fixture, bool open) {
    // A number outside the list is ignored, so callers may pass the one after the last fixture.
    if (fixture < 0 || std::size_t(fixture) >= open_.size()) return;
    Preferences::instance().setBool(P::kOpen[fixture].key, open);
    open_[std::size_t(fixture)] = open;
}

void WorldCupCareer::leave() {
    // The open and reached flags stay as they are; reset() clears those.
    setUnderWay(false);
    Preferences::instance().setString(P::kMyTeam.key, "");
    myTeam_.clear();
}

void WorldCupCareer::reset() {
    // Starts at 1, leaving the first fixture's flag alone; enter() opens that one anyway.
    for (int fixture = 1; fixture < int(open_.size()); ++fixture) setOpen(fixture, false);
    for (std::size_t round = 0; round < reached_.size(); ++round) {
        Preferences::instance().setBool(KnockoutRounds::kRounds[round].reached.key, false);
        reached_[round] = false;
    }
    leave();
}
