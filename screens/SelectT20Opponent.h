// SelectT20Opponent: the T20 league fixture picker, handed the league whose franchise's fixtures
// it shows (opening stores that franchise as the player's). The fixture pages over the seven
// other franchises in list order, laid out on fractions of the visible size; every fixture
// beyond the one the league counts next (T20League) is locked, so the fixtures open one by
// one, each after a win, and the view opens on the next one; the ones before it are replays.
// Bring it on fills the screen's match record for the fixture on show and pushes the coin toss
// for a one-over night league match. The device back key returns to the T20 team picker,
// handed the league.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/CareerShape.h"
#include "career/T20Career.h"
#include "competition/Match.h"
#include "competition/T20League.h"
#include "screens/OpponentPicker.h"

class SelectT20Opponent : public OpponentPicker {
public:
    static constexpr int kPageCount = CareerShape::kT20Fixtures;
    static constexpr float kMarkerX[kPageCount] = {537, 571, 604, 639, 672, 707, 741};

    static engine::RefPtr<engine::Scene> scene(T20Career league);
    // The fixtures of the league's franchise.
    explicit SelectT20Opponent(T20Career league) : league(std::move(league)) {}

    bool init() override;

    // The fixture picker's view, with the league's franchise, the one match record the screen
    // fills for the fixture on show, and each page's opponent as a place in the franchise list.
    struct View : OpponentPicker::View {
        const std::string& team;
        const std::shared_ptr<Match>& fixture;
        const std::vector<int>& opponents;
    };
    View view() const { return {OpponentPicker::view(), league.franchise(), fixture, opponents}; }

protected:
    std::shared_ptr<Match> fixtureOn(int page) override;
    void ready(Match& match) override;
    TeamStrength strengthOf(const std::string& team) const override { return league.strength(team); }
    engine::RefPtr<engine::Scene> teamPicker() const override;

private:
    const T20Career league;
    std::shared_ptr<Match> fixture;
    std::vector<T20Career::Fixture> fixtures;  // one a page
    std::vector<int> opponents;
};
