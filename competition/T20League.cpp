#include "competition/T20League.h"

#include <algorithm>

#include "career/CareerShape.h"
#include "competition/Match.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/platform/Preferences.h"

namespace {

// Sets the next-match number whatever the result was: the record's permission to set it is
// given for the change and then put back, since the result screen reads it as the result.
void setNextMatch(TeamData& team, int n) {
    const bool won = team.getCurrentMatchStatus();
    team.setCurrentMatchStatus(true);
    team.setNextMatch(n);
    team.setCurrentMatchStatus(won);
}

}  // namespace

int T20League::fixtureToPlay(int nextMatch) { return std::clamp(nextMatch, 0, CareerShape::kT20Fixtures - 1); }

bool T20League::isReplay(int page, int nextMatch) { return page != fixtureToPlay(nextMatch); }

bool T20League::recordResult(Match& match) {
    if (match.getisPlayed()) return false;
    TeamData& team = *match.getTeamA();
    const bool won = team.getCurrentMatchStatus();
    const int counted = won ? 1 : 0;
    if (counted != match.getT20Counted()) setNextMatch(team, team.getnextMatch() + counted - match.getT20Counted());
    match.setT20Counted(counted);
    team.commite();
    if (!won || team.getnextMatch() < CareerShape::kT20Fixtures) return false;

    team.setNextMatch(0);
    team.commite();
    engine::Preferences& preferences = engine::Preferences::instance();
    preferences.setBool(PreferenceKeys::kFirstPlayT20, true);
    preferences.setString(PreferenceKeys::kMyTeamT20, "");
    return true;
}
