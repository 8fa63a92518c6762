// Over: the delivery planner. For a team strength it creates deliveries in fixed groups of six
// whose mix of easy, medium and difficult balls follows the strength, keeps every delivery it
// ever made in its pool, and hands out the whole pool shuffled. A scene's plan is such a copy;
// its last entry is the ball about to be bowled.
//
// Ownership: the scene holds its planner by std::unique_ptr; the pool and the plans share the
// deliveries, which go when the last of them does.
#pragma once

#include <memory>
#include <vector>

#include "batting/Bowling.h"

using DeliveryList = std::vector<std::shared_ptr<Bowling>>;

class Over {
public:
    static std::unique_ptr<Over> createOver();

    // Adds six groups of six deliveries for every complete over of `balls` (a remainder is
    // ignored) at strength `level`, shuffles the whole pool, earlier deliveries included, and
    // returns a copy of it.
    DeliveryList getOvers(int level, int balls);

    const DeliveryList& getPool() const { return pool; }

private:
    Over() = default;

    DeliveryList pool;
};
