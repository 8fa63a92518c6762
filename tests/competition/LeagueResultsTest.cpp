/*
 * Plays World Cup league fixtures through the career fixture and checks what each recorded result
 * does to the match list, the team counters and the schedule. Tests that need altered teams change
 * the team document before the career starts, then play or replay fixtures and read the documents
 * back from memory or disk. Recording a fixture also decides earlier ones still open, so counters
 * can include matches the test never played. Those are settled from winning percentages and the
 * shared random generator, so the number and order of draws matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "CareerFixture.h"
#include "competition/FixtureSimulation.h"
#include "competition/Standings.h"
#include "tests/support/ExpectedWarnings.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

namespace {

class LeagueResults : public CareerFixture {};

// Gives the text stored as the winner of a simulated fixture. A tie leaves the switch and joins
// both names in TeamA, TeamB order, as in "Scotland&Sri Lanka"; a tie in the player's own match is
// stored as "No" instead.
std::string winnerOf(FixtureResult result, const std::string& first, const std::string& second) {
    switch (result) {
        case FixtureResult::FirstTeamWins: return first;
        case FixtureResult::SecondTeamWins: return second;
        case FixtureResult::Tie: break;
    }
    return first + "&" + second;
}

TEST_F(LeagueResults, FirstMatchOfACareerDecidesEveryEarlierFixtureInOrderWithOneDrawEach) {
    startCareer("Ireland");
    playLeague("Ireland", 1, Outcome::Win);  // fixture 7, against the Netherlands
    // This is the seventh number of the sequence if the six simulated fixtures took one draw each.
    // The replay below must arrive at the same number.
    const std::uint32_t nextDraw = engine::random32();

    // The same sequence again, one draw per fixture 1 to 6, decided by the rule alone.
    const PlistDict teams = document(kTeamDocument.key);
    const PlistDict shipped = engine::Files::instance().readDictionary("MatchList.plist");
    // The replay lines up only if the generator stood at seed 7 when fixture 1 was drawn. Between
    // here and the last check nothing may draw a number except the one call in each pass.
    engine::seedRandom(7);
    for (int k = 1; k <= 6; ++k) {
        const PlistDict entry = shipped.at("Matches").asDict().at(std::to_string(k)).asDict();
        const std::string first = entry.at("TeamA").asString();
        const std::string second = entry.at("TeamB").asString();
        const FixtureResult expected = simulatedResult(
            simulationWeight(teams.at(first).asDict().at("WinningPercentage").asInt()),
            simulationWeight(teams.at(second).asDict().at("WinningPercentage").asInt()), engine::random32());
        const PlistDict result = resultOf(std::to_string(k));
        EXPECT_TRUE(result.at("Played").asBool()) << k;
        EXPECT_EQ(result.at("Winner").asString(), winnerOf(expected, first, second)) << k;
        EXPECT_EQ(result.at("Tie").asBool(), expected == FixtureResult::Tie) << k;
    }
    EXPECT_EQ(engine::random32(), nextDraw) << "a fixture took more or fewer than one draw";

    const PlistDict seventh = resultOf("7");
    EXPECT_EQ(seventh.at("Winner").asString(), "Ireland");
    EXPECT_TRUE(seventh.at("Status").asBool());
    EXPECT_TRUE(seventh.at("Played").asBool());
    EXPECT_EQ(counter("Ireland", "Points"), 3);
    EXPECT_EQ(counter("Netherlands", "Points"), 0);
    EXPECT_EQ(counter("Netherlands", "Lost"), 1);
    // Fixture 8 comes after the one just played and must still be open: recording settles earlier
    // fixtures, not later ones.
    EXPECT_FALSE(resultOf("8").at("Played").asBool());
    EXPECT_EQ(onDisk("MatchList.plist"), document(kMatchListDocument.key));
    EXPECT_EQ(onDisk("Team.plist"), document(kTeamDocument.key));
}

// The parameter is the key of the player's team. One team from each group is run, which exercises
// both arms of the firstGroup choices in the test.
class WholeLeague : public CareerFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(WholeLeague, SixWinsCompleteTheLeagueAndDrawThePlayerIntoTheQuarterFinals) {
    const std::string team = GetParam();
    startCareer(team);
    for (int i = 0; i < 6; ++i) playLeague(team, i, Outcome::Win);

    int decisive = 0;
    int ties = 0;
    for (int k = 1; k <= 42; ++k) {
        const PlistDict result = resultOf(std::to_string(k));
        const std::string first = result.at("TeamA").asString();
        const std::string second = result.at("TeamB").asString();
        const std::string winner = result.at("Winner").asString();
        ASSERT_TRUE(result.at("Played").asBool()) << k;
        if (winner == first || winner == second) {
            ++decisive;
        } else {
            EXPECT_EQ(winner, first + "&" + second) << k;
            ++ties;
        }
    }

    int points = 0;
    for (const PlistValue& name : document(kAboutDocument.key).at("Names").asArray()) {
        const PlistDict record = worldCupOf(name.asString());
        EXPECT_EQ(record.at("Matches").asInt(), 6) << name.asString();
        EXPECT_EQ(record.at("Won").asInt() + record.at("Lost").asInt() + record.at("Tie").asInt(), 6)
            << name.asString();
        points += record.at("Points").asInt();
    }
    // A decided fixture hands out 3 points and a tie 1 to each side, so 40 decided fixtures and 2
    // ties must leave 3 * 40 + 2 * 2 = 124 points across the teams. Points added twice or lost
    // would break the sum.
    EXPECT_EQ(points, 3 * decisive + 2 * ties);
    EXPECT_EQ(counter(team, "Points"), 18);

    auto schedule = MatchSchedule::createMatchSchedule(team);
    const bool firstGroup = schedule->getTeamPool() == "A";
    const auto& group = firstGroup ? Standings::firstGroup() : Standings::secondGroup();
    // Names are sorted from the weakest up, so the leader of the group is the last element, not
    // the first.
    EXPECT_EQ(Standings::ascendingNames(WorldCupCareer::read(), group).back().asString(), team);

    EXPECT_TRUE(preference(PreferenceKeys::kIsQuaterFinal));
    // The group decides where its winner is drawn: QF1 for the first, QF4 for the second. The
    // schedule's array counts from zero, so QF4 is element 3, and getSpecialMatchNum returns that
    // same index.
    const int index = firstGroup ? 0 : 3;
    EXPECT_EQ(resultOf(firstGroup ? "QF1" : "QF4").at("TeamA").asString(), team);
    EXPECT_EQ(schedule->getSpecialMatchNum("QuarterFinal"), index);
    EXPECT_EQ(document(kScheduleDocument.key).at("QuarterFinal").asArray()[index].asDict().at("TeamA").asString(),
              team);
    EXPECT_EQ(onDisk("MatchList.plist"), document(kMatchListDocument.key));
    EXPECT_EQ(onDisk("Team.plist"), document(kTeamDocument.key));
    EXPECT_EQ(onDisk("Schedule.plist"), document(kScheduleDocument.key));
}

// Afghanistan's last fixture is 41, so fixture 42 is left for the close of the league;
// Sri Lanka plays fixture 42 itself.
INSTANTIATE_TEST_SUITE_P(BothGroups, WholeLeague, ::testing::Values("Afghanistan", "Sri Lanka"));

TEST_F(LeagueResults, TheClosingFixtureIsDecidedBetweenItsOwnTeams) {
    // Scotland and Sri Lanka both under ten per cent: the rule can only tie them.
    PlistDict teams = document(kTeamDocument.key);
    // Each entry is copied out, changed and stored again, because editing the copy leaves the
    // document as it was. The new percentages must be in place before the first match, since
    // fixtures already decided would miss them.
    for (const char* name : {"Scotland", "Sri Lanka"}) {
        PlistDict entry = teams[name].asDict();
        entry["WinningPercentage"] = PlistValue(5);
        teams[name] = PlistValue(entry);
    }
    ListManager::getInstance()->resetMap(teams, kTeamDocument.key);

    startCareer("Afghanistan");
    for (int i = 0; i < 6; ++i) playLeague("Afghanistan", i, Outcome::Win);

    const PlistDict closing = resultOf("42");
    EXPECT_TRUE(closing.at("Played").asBool());
    EXPECT_EQ(closing.at("Winner").asString(), "Scotland&Sri Lanka");
    EXPECT_TRUE(closing.at("Tie").asBool());
    for (const char* name : {"Scotland", "Sri Lanka"}) {
        // Every other side is stronger and beats them on every draw: their one tie is 42.
        EXPECT_EQ(counter(name, "Matches"), 6) << name;
        EXPECT_EQ(counter(name, "Tie"), 1) << name;
        EXPECT_EQ(counter(name, "Points"), 1) << name;
    }
    EXPECT_EQ(counter("Afghanistan", "Matches"), 6);
    EXPECT_EQ(onDisk("MatchList.plist"), document(kMatchListDocument.key));
}

TEST_F(LeagueResults, LosingTheSixthFixtureClosesTheLeagueWithoutAQuarterFinalDraw) {
    startCareer("Afghanistan");
    for (int i = 0; i < 5; ++i) playLeague("Afghanistan", i, Outcome::Win);
    // Five wins have brought Afghanistan 15 points by now, yet losing fixture 41 must close the
    // league without the quarter-final flag or a draw.
    playLeague("Afghanistan", 5, Outcome::Loss);

    EXPECT_EQ(resultOf("41").at("Winner").asString(), "Ireland");
    EXPECT_TRUE(resultOf("42").at("Played").asBool());
    EXPECT_FALSE(preference(PreferenceKeys::kIsQuaterFinal));
    EXPECT_EQ(resultOf("QF1").at("TeamA").asString(), "");
    EXPECT_EQ(document(kScheduleDocument.key), onDisk("Schedule.plist"));
    EXPECT_EQ(onDisk("Schedule.plist"), engine::Files::instance().readDictionary("Schedule.plist"));
}

TEST_F(LeagueResults, AWorldCupRecordWithNoFixtureToRecordChangesNothing) {
    crease_test::expectWarning("A league result for fixture 0");
    crease_test::expectWarning("A knockout result for \"\"");
    startCareer("India");
    const PlistDict teams = document(kTeamDocument.key);
    const PlistDict results = document(kMatchListDocument.key);
    // Two records that point at no entry: the first has fixture number 0 while league keys start
    // at "1", the second is marked as a quarter-final but has an empty knockout key.
    std::shared_ptr<Match> noFixture = leagueMatch("India", 0);
    noFixture->setMatchnum(0);
    std::shared_ptr<Match> noKnockoutKey = leagueMatch("India", 0);
    noKnockoutKey->setIsQuaterFinal(true);
    noKnockoutKey->setSpecialMatch("");
    for (Match* match : {noFixture.get(), noKnockoutKey.get()}) {
        finish(*match, Outcome::Win);
        EXPECT_EQ(document(kTeamDocument.key), teams);
        EXPECT_EQ(document(kMatchListDocument.key), results);
    }
}

TEST_F(LeagueResults, ATeamWhoseNameDiffersFromItsKeyStillRecordsItsResults) {
    PlistDict teams = document(kTeamDocument.key);
    PlistDict entry = teams["Sri Lanka"].asDict();
    // The display name now differs from the key. Counters must still be found under "Sri Lanka",
    // while the winner of fixture 10 is stored by display name.
    entry["Name"] = PlistValue("Lanka Lions");
    teams["Sri Lanka"] = PlistValue(entry);
    ListManager::getInstance()->resetMap(teams, kTeamDocument.key);

    startCareer("Sri Lanka");
    playLeague("Sri Lanka", 1, Outcome::Win);
    EXPECT_EQ(counter("Sri Lanka", "Won"), 1);
    EXPECT_EQ(counter("Sri Lanka", "Points"), 3);
    EXPECT_EQ(counter("India", "Lost"), 1);
    EXPECT_FALSE(document(kTeamDocument.key).count("Lanka Lions")) << "a stray entry under the name";
    EXPECT_EQ(resultOf("10").at("Winner").asString(), "Lanka Lions");
}

// --- replays --------------------------------------------------------------------------------

// Adds (sign +1) or takes back (sign -1) one result as the team's side saw it.
void count(PlistDict& teams, const std::string& team, Outcome outcome, int sign) {
    PlistDict entry = teams[team].asDict();
    PlistDict record = entry["World Cup"].asDict();
    // The sign is applied here once, so the lines below list plain gains: taking back a win gives
    // Matches -1, Won -1, Points -3. The comma in those lines keeps both calls under one
    // condition.
    auto add = [&](const char* key, int delta) { record[key] = PlistValue(record[key].asInt() + sign * delta); };
    add("Matches", 1);
    if (outcome == Outcome::Win) add("Won", 1), add("Points", 3);
    if (outcome == Outcome::Loss) add("Lost", 1);
    if (outcome == Outcome::Tie) add("Tie", 1), add("Points", 1);
    entry["World Cup"] = PlistValue(record);
    teams[team] = PlistValue(entry);
}

Outcome reversed(Outcome outcome) {
    if (outcome == Outcome::Win) return Outcome::Loss;
    if (outcome == Outcome::Loss) return Outcome::Win;
    return Outcome::Tie;
}

struct ReplayCase {
    Outcome first;
    Outcome replay;
    // The result screen replays the very same record; the fixture picker builds a new one.
    bool sameRecord;
};

class Replay : public CareerFixture, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(Replay, TakesTheEarlierResultBackBeforeAddingTheNewOne) {
    const ReplayCase c = GetParam();
    // Fixture 10 as the first match: India's fixture 2 is decided after this result was
    // counted, so a stale copy of India would lose it again on the replay.
    startCareer("Sri Lanka");
    std::shared_ptr<Match> match = playLeague("Sri Lanka", 1, c.first);
    // The expectation starts from the documents after the first result. A win replayed as a loss
    // takes 1 match, 1 win and 3 points from Sri Lanka, then adds 1 match and 1 loss, so Matches
    // ends unchanged. Comparing the whole document also catches other teams moving, as they could
    // if earlier fixtures were simulated again.
    PlistDict expected = document(kTeamDocument.key);
    count(expected, "Sri Lanka", c.first, -1);
    count(expected, "India", reversed(c.first), -1);
    count(expected, "Sri Lanka", c.replay, +1);
    count(expected, "India", reversed(c.replay), +1);

    if (!c.sameRecord) match = leagueMatch("Sri Lanka", 1);
    finish(*match, c.replay);

    EXPECT_EQ(document(kTeamDocument.key), expected);
    EXPECT_EQ(onDisk("Team.plist"), expected);
    const PlistDict result = resultOf("10");
    // A tie of the player's own is stored as winner "No" with both Status and Tie false; Tie is
    // true for simulated ties.
    const char* winner = c.replay == Outcome::Win ? "Sri Lanka" : c.replay == Outcome::Loss ? "India" : "No";
    EXPECT_EQ(result.at("Winner").asString(), winner);
    EXPECT_EQ(result.at("Status").asBool(), c.replay != Outcome::Tie);
    EXPECT_FALSE(result.at("Tie").asBool());
}

std::string nameOf(Outcome outcome) {
    return outcome == Outcome::Win ? "Win" : outcome == Outcome::Loss ? "Loss" : "Tie";
}

// The record suffix in the name is needed: Win then Win appears twice, and test names within a
// suite must be unique.
INSTANTIATE_TEST_SUITE_P(
    Results, Replay,
    ::testing::Values(ReplayCase{Outcome::Win, Outcome::Win, true}, ReplayCase{Outcome::Win, Outcome::Win, false},
                      ReplayCase{Outcome::Win, Outcome::Loss, true}, ReplayCase{Outcome::Loss, Outcome::Win, false},
                      ReplayCase{Outcome::Tie, Outcome::Win, true}, ReplayCase{Outcome::Tie, Outcome::Tie, false},
                      ReplayCase{Outcome::Loss, Outcome::Tie, true}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) {
        return nameOf(info.param.first) + "Then" + nameOf(info.param.replay) +
               (info.param.sameRecord ? "SameRecord" : "NewRecord");
    });

TEST_F(LeagueResults, LosingAReplayedWinMovesThreePointsOffThePlayer) {
    startCareer("Sri Lanka");
    std::shared_ptr<Match> match = playLeague("Sri Lanka", 1, Outcome::Win);
    // Both records are copied before the replay and the checks compare differences. Absolute
    // totals would depend on how the earlier fixtures were drawn, since those may already have
    // given either team points.
    const PlistDict afterWin = worldCupOf("Sri Lanka");
    const PlistDict opponentAfterWin = worldCupOf("India");
    finish(*match, Outcome::Loss);
    EXPECT_EQ(counter("Sri Lanka", "Points"), afterWin.at("Points").asInt() - 3);
    EXPECT_EQ(counter("Sri Lanka", "Won"), afterWin.at("Won").asInt() - 1);
    EXPECT_EQ(counter("Sri Lanka", "Lost"), afterWin.at("Lost").asInt() + 1);
    EXPECT_EQ(counter("Sri Lanka", "Matches"), afterWin.at("Matches").asInt());
    EXPECT_EQ(counter("India", "Points"), opponentAfterWin.at("Points").asInt() + 3);
}

}  // namespace
