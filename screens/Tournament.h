// Tournament: the World Cup team picker, shown when no World Cup career is running. The team
// carousel over the fourteen national teams of the "about" document ("Names", with each team's
// picture stem in "Flags"), laid out in design points. Begin starts the career with the team on
// show and opens its fixture picker.
#pragma once

#include "career/CareerShape.h"
#include "screens/TeamCarousel.h"

class Tournament : public TeamCarousel {
public:
    static engine::RefPtr<engine::Scene> scene();

    Tournament() : TeamCarousel(CareerShape::kWorldCupTeams) {}
    bool init() override;
    void playClicked(engine::Ref* sender) override;
};
