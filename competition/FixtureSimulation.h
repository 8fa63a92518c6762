// How a World Cup fixture that nobody plays is decided: each side's strength in tens of its
// winning percentage, and one uniform random number. The stronger side wins every draw but
// the very last, which is a tie; equal sides tie on the last draw and the second side takes
// all the others; two sides both under ten always tie.
#pragma once

#include <cstdint>

enum class FixtureResult { FirstTeamWins, SecondTeamWins, Tie };

// g and h: the two teams' winning percentages divided by 10; draw: one uniform 32-bit random
// number, reduced modulo g + h + 1.
FixtureResult simulatedResult(int g, int h, std::uint32_t draw);

// A team's weight in the rule above: its winning percentage in whole tens.
inline int simulationWeight(int winningPercentage) { return winningPercentage / 10; }
