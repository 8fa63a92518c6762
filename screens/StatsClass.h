// StatsClass: the player's all-time statistics (runs, sixes, fours, wickets), as the main menu
// read them when the player opened the screen. The main menu replaces itself with it; it goes
// back by building a new main menu.
#pragma once

#include "career/AllTimeStatistics.h"
#include "engine/scene/Layer.h"

class StatsClass : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene(const AllTimeStatistics& statistics);
    explicit StatsClass(const AllTimeStatistics& statistics) : statistics(statistics) {}

    bool init() override;

    void keyBackClicked(engine::Ref* sender);

private:
    const AllTimeStatistics statistics;

    void showStatistic(int value, engine::Vec2 position);
};
