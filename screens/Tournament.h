// Tournament: the World Cup team picker, shown when no World Cup career is running. The team
// carousel over the fourteen national teams of the career it is given (their names, with each
// team's picture stem, and their strengths), laid out in design points. Begin starts that
// career with the team on show and hands it to the team's fixture picker.
#pragma once

#include <utility>

#include "career/CareerShape.h"
#include "career/WorldCupCareer.h"
#include "screens/TeamCarousel.h"

class Tournament : public TeamCarousel {
public:
    static engine::RefPtr<engine::Scene> scene(WorldCupCareer career);

    explicit Tournament(WorldCupCareer career) : TeamCarousel(CareerShape::kWorldCupTeams), career(std::move(career)) {}
    bool init() override;
    void playClicked(engine::Ref* sender) override;

protected:
    TeamStrength strengthOf(const std::string& team) const override { return career.strength(team); }

private:
    WorldCupCareer career;
};
