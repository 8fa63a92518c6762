#include "competition/FixtureSimulation.h"

FixtureResult simulatedResult(int g, int h, std::uint32_t draw) {
    // A negative percentage in the data would make the range empty; such a side counts as 0.
    if (g < 0) g = 0;
    if (h < 0) h = 0;
    const std::uint32_t r = draw % static_cast<std::uint32_t>(g + h + 1);
    const std::uint32_t ug = static_cast<std::uint32_t>(g);
    const std::uint32_t uh = static_cast<std::uint32_t>(h);
    if (g > h && r <= ug) return FixtureResult::FirstTeamWins;
    if (h > g && r <= uh) return FixtureResult::SecondTeamWins;
    if (r == ug + uh) return FixtureResult::Tie;
    return g > h ? FixtureResult::FirstTeamWins : FixtureResult::SecondTeamWins;
}
