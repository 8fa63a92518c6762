#include "batting/Over.h"

#include <array>
#include <utility>

#include "data/ListManager.h"
#include "engine/base/Random.h"

namespace {

using Group = std::array<const char*, 6>;

// The six difficulties of one group, in the order they are created. The last two depend on
// the coin drawn once per call for the stronger sides.
Group groupFor(int level, bool coin) {
    if (level <= 50) return {"Easy", "Medium", "Difficult", "Easy", "Medium", "Medium"};
    const char* fifth = coin ? "Easy" : "Medium";
    const char* sixth = coin ? "Medium" : "Difficult";
    if (level <= 69) return {"Easy", "Medium", "Difficult", "Medium", fifth, sixth};
    return {"Difficult", "Difficult", "Medium", "Medium", fifth, sixth};
}

}  // namespace

std::unique_ptr<Over> Over::createOver() { return std::unique_ptr<Over>(new Over()); }

DeliveryList Over::getOvers(int level, int balls) {
    const bool coin = (engine::random32() & 1u) != 0;
    const Group group = groupFor(level, coin);
    const int groups = (balls / 6) * 6;
    if (groups > 0) {
        const engine::PlistDict document = ListManager::getInstance()->GetPlistData(kBowlingDocument.key);
        for (int g = 0; g < groups; ++g)
            for (const char* difficulty : group)
                pool.push_back(Bowling::createBowling(document, difficulty, int(engine::random32() % 3u)));
    }

    for (std::size_t i = 1; i < pool.size(); ++i) {
        const std::size_t j = std::size_t(engine::random48()) % (i + 1);
        std::swap(pool[i], pool[j]);
    }
    return pool;
}
