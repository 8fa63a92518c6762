// Tournament: the World Cup team picker, shown when no World Cup career is running. The team
// carousel over the fourteen national teams of the "about" document ("Names", with each team's
// picture stem in "Flags"), laid out in design points. Begin starts the career with the team on
// show and opens its fixture picker.
#pragma once

#include "screens/TeamCarousel.h"

class Tournament : public TeamCarousel {
public:
    // The carousel holds this many teams, however long the "Names" list is.
    static constexpr int kTeamCount = 14;

    static engine::RefPtr<engine::Scene> scene();

    Tournament() : TeamCarousel(kTeamCount) {}
    bool init() override;
    void playClicked(engine::Ref* sender) override;
};
