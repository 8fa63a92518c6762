// StatsClass: the player's all-time statistics (runs, sixes, fours, wickets), read each time
// the screen is built. The main menu replaces itself with it; it
// goes back by building a new main menu.
#pragma once

#include "engine/scene/Layer.h"

class StatsClass : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;

    void keyBackClicked(engine::Ref* sender);

private:
    void showStatistic(int value, engine::Vec2 position);
};
