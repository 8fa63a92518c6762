// The games-service leaderboard the career run total is posted to and the main menu opens.
#pragma once

inline constexpr char kLeaderboardIdentifier[] = "CgkIcreaseLeaderboard";
