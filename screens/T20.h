// T20: the T20 league team picker. The team carousel over the league's eight franchises of the
// league it is given (T20Career), each with its kit, badge and strength, laid out on fractions
// of the visible size. Begin starts that league with the franchise on show and hands it to the
// franchise's fixture picker.
#pragma once

#include <utility>

#include "career/CareerShape.h"
#include "career/T20Career.h"
#include "screens/TeamCarousel.h"

class T20 : public TeamCarousel {
public:
    static engine::RefPtr<engine::Scene> scene(T20Career league);

    explicit T20(T20Career league) : TeamCarousel(CareerShape::kT20Franchises), league(std::move(league)) {}
    bool init() override;
    void playClicked(engine::Ref* sender) override;

protected:
    TeamStrength strengthOf(const std::string& team) const override { return league.strength(team); }

private:
    T20Career league;
};
