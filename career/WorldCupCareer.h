// The World Cup career as the game reads it: whether one is under way and with which team,
// which of the player's league fixtures are open, how far it has come (WorldCupStage), and the
// nations, the draw, the results and every team's record and strength, read once from the
// registered documents and the preference store. Read it again after anything changes them
// (a match's end, a reset); the screens hand on the one they were given, changed as they change
// it. One made empty is no career: nothing under way, nothing open or reached, no nations.
//
// Its own state is kept in the preference store: the changes below write through to it at
// once, as the game always has, and the store's save commits them with the frame (Saves).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "career/CareerShape.h"
#include "career/TeamStrength.h"
#include "career/WorldCupDraw.h"
#include "career/WorldCupFixture.h"
#include "career/WorldCupNations.h"
#include "career/WorldCupRecord.h"
#include "career/WorldCupResults.h"
#include "career/WorldCupStage.h"
#include "engine/plist/PlistValue.h"

class WorldCupCareer {
public:
    // From the registered documents and the preference store.
    static WorldCupCareer read();

    // A career has begun (the team picker's Begin); its team is stored once its fixture
    // picker opens.
    bool underWay() const { return underWay_; }
    const std::string& myTeam() const { return myTeam_; }
    // League fixture n (0 to 5) of the player's team is open.
    bool isOpen(int fixture) const;
    bool reached(const KnockoutRound& round) const;
    // The quarter-finals are reached: the bracket, not the fixture picker, is the career's screen.
    bool inKnockouts() const { return reached(KnockoutRounds::kRounds[0]); }
    // Won once the final's result names the player's team; else the furthest round reached.
    WorldCupStage stage() const;

    const WorldCupNations& nations() const { return nations_; }
    const WorldCupDraw& draw() const { return draw_; }
    const WorldCupResults& results() const { return results_; }
    WorldCupRecord record(const std::string& team) const { return WorldCupRecord::read(teams_, team); }
    TeamStrength strength(const std::string& team) const { return TeamStrength::read(teams_, team); }

    // The player's fixtures: its league fixtures in playing order, and its fixture of a
    // knockout round as drawn (none while its index has no place in the round's list).
    std::vector<LeagueFixture> leagueFixtures() const;
    std::optional<KnockoutFixture> knockoutFixture(const KnockoutRound& round) const;

    // The team picker's Begin sets it; a career begun whose team was never chosen is ended.
    void setUnderWay(bool underWay);
    // The fixture picker opens on the team: it is the player's, and its first fixture is open.
    void enter(const std::string& team);
    void setOpen(int fixture, bool open);
    // The menu's new World Cup: no career and no team (the documents are left as they are).
    void leave();
    // The career is over (the documents go back as shipped beside it): no career, no team, no
    // fixture open past the first and no round reached.
    void reset();

private:
    bool underWay_ = false;
    std::string myTeam_;
    std::array<bool, CareerShape::kLeagueFixturesPerTeam> open_{};
    std::array<bool, std::size(KnockoutRounds::kRounds)> reached_{};
    WorldCupNations nations_;
    WorldCupDraw draw_;
    WorldCupResults results_;
    engine::PlistDict teams_;
};
