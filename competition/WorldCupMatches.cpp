/*
 * Builds match records from World Cup fixture data, with the team passed in as side A. A league
 * record carries its fixture number, while a knockout record carries the key its result is stored
 * under.
 */
#include "competition/WorldCupMatches.h"

#include "engine/base/Log.h"

std::shared_ptr<Match> WorldCupMatches::league(const std::string& team, const LeagueFixture& fixture) {
    std::shared_ptr<Match> match = Match::createMatch();
    match->setTeamA(team);
    match->setTeamB(fixture.opponent);
    match->setDayNight(fixture.dayNight());
    match->setOver(5);
    match->setTime(fixture.time);
    match->setVenue(fixture.venue);
    match->setMatchnum(fixture.number);
    return match;
}

std::shared_ptr<Match> WorldCupMatches::knockout(const WorldCupDraw& draw, const std::string& team,
                                                 const KnockoutRound& round) {
    const std::optional<KnockoutFixture> drawn = draw.knockoutFixture(team, round);
    if (!drawn)
        engine::logLine(std::string("schedule: ") + round.scheduleList + " has no entry " +
                        std::to_string(draw.roundIndex(team, round)) + " for " + team);
    // An empty default fixture stands in when the draw has none, so the record is still built
    // after the log line and the empty optional is not dereferenced.
    const KnockoutFixture fixture = drawn.value_or(KnockoutFixture());
    std::shared_ptr<Match> match = Match::createMatch();
    match->setTeamA(team);
    match->setTeamB(fixture.teamB);
    match->setDayNight("Night");
    match->setOver(5);
    match->setTime(fixture.time);
    match->setVenue(fixture.venue);
    match->setSpecialMatch(fixture.resultKey);
    return match;
}
