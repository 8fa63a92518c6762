// The match records of the player's World Cup fixtures, as its fixture picker and the bracket
// start them: five overs a side, the player's team as side A.
#pragma once

#include <memory>
#include <string>

#include "career/WorldCupDraw.h"
#include "career/WorldCupFixture.h"
#include "competition/Match.h"

class WorldCupMatches {
public:
    // A league fixture of the team, numbered as in the result list.
    static std::shared_ptr<Match> league(const std::string& team, const LeagueFixture& fixture);
    // The team's fixture of a knockout round as drawn, at night; one with no place in the
    // round's list is logged and has no opponent.
    static std::shared_ptr<Match> knockout(const WorldCupDraw& draw, const std::string& team,
                                           const KnockoutRound& round);
};
