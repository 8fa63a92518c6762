#include <gtest/gtest.h>

#include <cstdint>

#include "competition/FixtureSimulation.h"

namespace {

constexpr FixtureResult A = FixtureResult::FirstTeamWins;
constexpr FixtureResult B = FixtureResult::SecondTeamWins;
constexpr FixtureResult Tie = FixtureResult::Tie;

struct Case {
    int firstPercentage;
    int secondPercentage;
    std::uint32_t draw;
    FixtureResult expected;
};

TEST(FixtureSimulation, DecidesEachDrawByTheTeamsTensOfWinningPercentage) {
    const Case cases[] = {
        // 5 against 4: ten draws, the last (g + h) a tie, all others to the stronger side.
        {55, 47, 0, A},
        {55, 47, 5, A},
        {55, 47, 6, A},
        {55, 47, 8, A},
        {55, 47, 9, Tie},
        {55, 47, 10, A},
        {55, 47, 19, Tie},
        {55, 47, 0xFFFFFFFFu, A},
        // The same two teams the other way round.
        {47, 55, 0, B},
        {47, 55, 7, B},
        {47, 55, 9, Tie},
        // Equal sides: the last draw ties and every other goes to the second team.
        {50, 50, 0, B},
        {50, 50, 9, B},
        {50, 50, 10, Tie},
        {50, 50, 21, Tie},
        // Both under ten: nothing but ties.
        {9, 5, 0, Tie},
        {9, 5, 12345, Tie},
        {0, 0, 0, Tie},
        {0, 0, 0xFFFFFFFFu, Tie},
        // Against a side of 0 the last draw is no tie: r = g + h is still within g.
        {99, 0, 0, A},
        {99, 0, 9, A},
        {0, 99, 9, B},
        {0, 99, 4, B},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(simulatedResult(simulationWeight(c.firstPercentage), simulationWeight(c.secondPercentage), c.draw),
                  c.expected)
            << c.firstPercentage << "/" << c.secondPercentage << " draw " << c.draw;
    }
}

TEST(FixtureSimulation, NegativePercentagesCountAsNothingRatherThanBreakingTheDraw) {
    EXPECT_EQ(simulatedResult(-3, -1, 77), Tie);
    EXPECT_EQ(simulatedResult(-3, 4, 4), B);
}

}  // namespace
