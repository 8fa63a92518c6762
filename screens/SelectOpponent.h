// SelectOpponent: the World Cup fixture picker, handed the career and the team whose fixtures
// it shows. The fixture pages over the team's six league fixtures, laid out in design points;
// opening makes the team the career's and a fixture opens when the team is the recorded winner
// of the one before, recomputed from the career's results every time the screen opens, and the
// view opens on the furthest fixture won through to. Bring it on marks the fixture a World Cup
// match and pushes its coin toss. The device back key returns to the World Cup team picker,
// handed the career.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/CareerShape.h"
#include "career/WorldCupCareer.h"
#include "competition/Match.h"
#include "screens/OpponentPicker.h"

class SelectOpponent : public OpponentPicker {
public:
    static constexpr int kPageCount = CareerShape::kLeagueFixturesPerTeam;
    static constexpr float kMarkerX[kPageCount] = {544.5f, 582.05f, 620.04f, 657.95f, 696.17f, 735.32f};

    static engine::RefPtr<engine::Scene> scene(WorldCupCareer career, const std::string& team);
    // The fixtures of the player's team.
    SelectOpponent(WorldCupCareer career, std::string team) : myTeam(std::move(team)), career(std::move(career)) {}

    bool init() override;

    // Opens fixtures 1 to 5 of the career (rewriting "LEVEL1" to "LEVEL5") from the recorded
    // winners of the fixtures before them.
    void unLokedLevel();

    // The fixture picker's view, with the team whose fixtures it shows, their match records in
    // page order and how many of them are locked.
    struct View : OpponentPicker::View {
        const std::string& team;
        const std::vector<std::shared_ptr<Match>>& fixtures;
        int lockedCount;
    };
    View view() const { return {OpponentPicker::view(), myTeam, fixtures, lockedCount}; }

protected:
    std::shared_ptr<Match> fixtureOn(int page) override;
    TeamStrength strengthOf(const std::string& team) const override { return career.strength(team); }
    engine::RefPtr<engine::Scene> teamPicker() const override;

private:
    const std::string myTeam;
    WorldCupCareer career;
    std::vector<std::shared_ptr<Match>> fixtures;
    int lockedCount = 0;
};
