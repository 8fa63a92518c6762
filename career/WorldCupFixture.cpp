/*
 * Turns one schedule dictionary into a plain struct, for WorldCupDraw::read to collect by team or
 * by round.
 */
#include "career/WorldCupFixture.h"

#include "career/ScheduleFields.h"

namespace F = ScheduleFields;

LeagueFixture LeagueFixture::read(const engine::PlistDict& fixture) {
    LeagueFixture out;
    out.opponent = readText(fixture, F::kOpponent);
    out.date = readText(fixture, F::kDate);
    out.venue = readText(fixture, F::kVenue);
    out.time = float(readNumber(fixture, F::kTime));
    out.number = readInt(fixture, F::kFixtureNumber);
    return out;
}

// Unlike a league fixture it names both sides, and its key in the result list is text, not a
// number.
KnockoutFixture KnockoutFixture::read(const engine::PlistDict& fixture) {
    KnockoutFixture out;
    out.teamA = readText(fixture, F::kTeamA);
    out.teamB = readText(fixture, F::kTeamB);
    out.venue = readText(fixture, F::kVenue);
    out.resultKey = readText(fixture, F::kResultKey);
    out.time = float(readNumber(fixture, F::kTime));
    return out;
}
