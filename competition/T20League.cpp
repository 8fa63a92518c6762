/*
 * Turns a finished league match into a move of the franchise's next-match number, saves it, and
 * closes the league once a win brings that number to the fixture count.
 */
#include "competition/T20League.h"

#include <algorithm>

#include "career/CareerShape.h"
#include "career/T20Career.h"
#include "competition/Match.h"
#include "data/TeamData.h"

int T20League::fixtureToPlay(int nextMatch) { return std::clamp(nextMatch, 0, CareerShape::kT20Fixtures - 1); }

bool T20League::isReplay(int page, int nextMatch) { return page != fixtureToPlay(nextMatch); }

bool T20League::recordResult(Match& match) {
    if (match.getisPlayed()) return false;
    T20Career league = T20Career::readFor(match.getTeamA()->getEntryKey());
    const bool won = match.getTeamA()->getCurrentMatchStatus();
    const int counted = won ? 1 : 0;
    // Only the difference from the record's earlier count is applied: a win replayed as a loss
    // takes next match 4 back to 3.
    if (counted != match.getT20Counted()) league.setNextMatch(league.nextMatch() + counted - match.getT20Counted());
    match.setT20Counted(counted);
    T20Career::saveTeams();
    if (!won || league.nextMatch() < CareerShape::kT20Fixtures) return false;

    league.setNextMatch(0);
    T20Career::saveTeams();
    T20Career::close();
    return true;
}
