// How big the two careers are. Every count of teams and fixtures the game reads, checks or
// draws comes from here, so the World Cup's fourteen nations and the T20 league's eight
// franchises are written once.
#pragma once

namespace CareerShape {

// The World Cup: two pools of seven nations; each nation meets the six others of its pool once.
inline constexpr int kPools = 2;
inline constexpr int kPoolTeams = 7;
inline constexpr int kWorldCupTeams = kPools * kPoolTeams;
inline constexpr int kLeagueFixturesPerTeam = kPoolTeams - 1;
// League fixtures are numbered 1 to this in the result list and the schedule.
inline constexpr int kLeagueFixtures = kPools * kPoolTeams * kLeagueFixturesPerTeam / 2;
// A league win is worth this many points in the table (a tie one).
inline constexpr int kPointsForWin = 3;

// The T20 league: eight franchises; the player's meets each of the other seven once.
inline constexpr int kT20Franchises = 8;
inline constexpr int kT20Fixtures = kT20Franchises - 1;

}  // namespace CareerShape
