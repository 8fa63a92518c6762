// StatsClass: the player's career totals (runs, sixes, fours, wickets) as stored in the
// preferences, read each time the screen is built. The main menu replaces itself with it; it
// goes back by building a new main menu.
#pragma once

#include "engine/scene/Layer.h"

class StatsClass : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;

    void keyBackClicked(engine::Ref* sender);

private:
    void showStatistic(const char* key, engine::Vec2 position);
};
