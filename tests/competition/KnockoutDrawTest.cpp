/*
 * Checks how a career's knockout stage is drawn and played: the pairings taken from the group
 * points, the matches simulated beside the player's own, and what a replay undoes. Tests bring a
 * career to a stage, draw or finish matches, then read back the result list, the schedule and the
 * stage flags, in memory and on disk. Standings must be in place before the quarter-finals are
 * drawn, and a stage must be drawn before its match record is fetched. Documents, preferences and
 * the random source are process-wide, so a second career in one test must reset them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CareerFixture.h"
#include "engine/plist/PlistIO.h"
#include "engine/storage/Saves.h"

using engine::PlistDict;
using engine::PlistValue;

namespace {

// League standings, fewest points first (the last is the group's top team).
const std::vector<std::string> kFirstGroup{"Netherlands", "Zimbabwe",    "Ireland",     "Afghanistan",
                                           "Bangladesh",  "West Indies", "South Africa"};
// Points follow the place in the list, so India, Australia, England and New Zealand go through
// here with 18, 15, 12 and 9. The draw crosses the groups: first against fourth and second against
// third.
const std::vector<std::string> kSecondGroup{"Scotland", "Sri Lanka", "Pakistan", "New Zealand",
                                            "England",  "Australia", "India"};

// One expected match: key names its entry in the result list, while stage and index find the same
// match in the schedule. teamA must be the player's team whenever the player is in the match.
struct Pairing {
    const char* key;
    const char* stage;
    int index;
    const char* teamA;
    const char* teamB;
};

struct DrawCase {
    const char* player;
    std::vector<Pairing> pairings;
};

class Knockout : public CareerFixture {
protected:
    // Points 0, 3, ..., 18 up each group's list.
    static void setStandings() {
        // document() returns by value, so the edits below touch a copy. Each changed level is
        // stored back in the one above it, and the whole is registered once at the end; missing a
        // step would lose the points.
        PlistDict teams = document(kTeamDocument.key);
        for (const auto* group : {&kFirstGroup, &kSecondGroup}) {
            for (std::size_t place = 0; place < group->size(); ++place) {
                PlistDict entry = teams[(*group)[place]].asDict();
                PlistDict record = entry["World Cup"].asDict();
                // Place 0 gets 0 points and place 6 gets 18, with no two teams in a group level on
                // points, so no tie-break decides the draw.
                record["Points"] = PlistValue(static_cast<int>(place) * 3);
                entry["World Cup"] = PlistValue(record);
                teams[(*group)[place]] = PlistValue(entry);
            }
        }
        ListManager::getInstance()->resetMap(teams, kTeamDocument.key);
    }

    // The percentage steers the simulated matches, which weigh each side by its tens: 90 counts as
    // 9, 5 as 0.
    static void setWinningPercentage(const std::string& team, int percentage) {
        PlistDict teams = document(kTeamDocument.key);
        PlistDict entry = teams[team].asDict();
        entry["WinningPercentage"] = PlistValue(percentage);
        teams[team] = PlistValue(entry);
        ListManager::getInstance()->resetMap(teams, kTeamDocument.key);
    }

    // A second career from the start, in a folder of its own, with the same random draws.
    void startOver(const std::string& name) {
        // Repeats the set-up for a new folder. The folder is created before it becomes the
        // writable path, and the old documents are cleared from memory before the shipped ones are
        // installed, or the first career's results could leak into the second.
        const std::string path = folder.file(name);
        std::filesystem::create_directories(path);
        engine::Files& files = engine::Files::instance();
        ASSERT_TRUE(files.setWritablePath(path));
        engine::Preferences::instance().open(files.writablePath() + "preferences.plist");
        ListManager::getInstance()->clearForTests();
        crease_test::installShippedDocuments(files.writablePath());
        // The seed equals the one used in set-up, so both careers meet the same random numbers as
        // long as they play the same matches.
        engine::seedRandom(7);
    }

    static PlistDict scheduleEntry(const std::string& stage, int index) {
        return document(kScheduleDocument.key).at(stage).asArray().at(static_cast<std::size_t>(index)).asDict();
    }
};

class KnockoutDraw : public Knockout, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(KnockoutDraw, PairsEachStageFromTheStandingsWithThePlayerAsTeamA) {
    const DrawCase& c = GetParam();
    // The points and the player's team go in first because the draws depend on both: the points
    // choose the teams and the player's team decides who is TeamA. No match is played, so the
    // later stages too are paired by seeding.
    setStandings();
    startCareer(c.player);
    Match::createMatch()->quaterFinalTeams();
    Match::createMatch()->semiFinalTeams();
    Match::createMatch()->finalTeams();

    for (const Pairing& p : c.pairings) {
        const PlistDict result = resultOf(p.key);
        EXPECT_EQ(result.at("TeamA").asString(), p.teamA) << p.key;
        EXPECT_EQ(result.at("TeamB").asString(), p.teamB) << p.key;
        const PlistDict fixture = scheduleEntry(p.stage, p.index);
        EXPECT_EQ(fixture.at("Match").asString(), p.key);
        EXPECT_EQ(fixture.at("TeamA").asString(), p.teamA) << p.key;
        EXPECT_EQ(fixture.at("TeamB").asString(), p.teamB) << p.key;
        for (const char* team : {p.teamA, p.teamB})
            EXPECT_EQ(MatchSchedule::createMatchSchedule(team)->getSpecialMatchNum(p.stage), p.index)
                << p.key << " " << team;
    }
    EXPECT_EQ(onDisk("MatchList.plist"), document(kMatchListDocument.key));
    EXPECT_EQ(onDisk("Schedule.plist"), document(kScheduleDocument.key));
}

// The second group's team is named first unless the first group's team is the player's. QF1 is New
// Zealand against South Africa when the player is India, but South Africa against New Zealand when
// the player is South Africa.
INSTANTIATE_TEST_SUITE_P(Standings, KnockoutDraw,
                         ::testing::Values(DrawCase{"South Africa",  // top of the first group
                                                    {{"QF1", "QuarterFinal", 0, "South Africa", "New Zealand"},
                                                     {"QF2", "QuarterFinal", 1, "England", "West Indies"},
                                                     {"QF3", "QuarterFinal", 2, "Australia", "Bangladesh"},
                                                     {"QF4", "QuarterFinal", 3, "India", "Afghanistan"},
                                                     {"SF1", "SemiFinal", 0, "South Africa", "Australia"},
                                                     {"SF2", "SemiFinal", 1, "India", "West Indies"},
                                                     {"Final", "Final", 0, "South Africa", "India"}}},
                                           DrawCase{"India",  // top of the second group
                                                    {{"QF1", "QuarterFinal", 0, "New Zealand", "South Africa"},
                                                     {"QF4", "QuarterFinal", 3, "India", "Afghanistan"},
                                                     {"SF1", "SemiFinal", 0, "Australia", "South Africa"},
                                                     {"SF2", "SemiFinal", 1, "India", "West Indies"},
                                                     {"Final", "Final", 0, "India", "South Africa"}}},
                                           DrawCase{
                                               "West Indies",  // second of the first group: the final leaves it out
                                               {{"QF1", "QuarterFinal", 0, "New Zealand", "South Africa"},
                                                {"QF2", "QuarterFinal", 1, "West Indies", "England"},
                                                {"SF2", "SemiFinal", 1, "West Indies", "India"},
                                                {"Final", "Final", 0, "India", "South Africa"}}}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                             std::string name = info.param.player;
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(Knockout, EachDrawSavesTheScheduleAndTheResultListAsOneSave) {
    setStandings();
    startCareer("South Africa");
    engine::Saves& saves = engine::Saves::instance();
    const std::string path = engine::Files::instance().writablePath();
    for (auto draw : {&Match::quaterFinalTeams, &Match::semiFinalTeams, &Match::finalTeams}) {
        const int before = saves.commitCount();
        {
            // While the batch is open the writes are only staged; leaving the inner block closes
            // it and commits them. That is why the count is read before and after the braces and
            // must rise by exactly one for two files.
            engine::Saves::Batch event;
            (Match::createMatch().get()->*draw)();
            EXPECT_TRUE(saves.staged(path + "Schedule.plist"));
            EXPECT_TRUE(saves.staged(path + "MatchList.plist"));
        }
        EXPECT_EQ(saves.commitCount(), before + 1);
        for (const auto& [file, key] : {kScheduleDocument, kMatchListDocument})
            EXPECT_EQ(engine::readPlistFile(path + file).root,
                      engine::PlistValue(ListManager::getInstance()->GetPlistData(key)))
                << file;
    }
}

// The player's run through the knockout stage, lost at the stage given (3: the final won).
class KnockoutRun : public Knockout, public ::testing::WithParamInterface<int> {};

TEST_P(KnockoutRun, EachWinDrawsTheNextStageAndALossEndsTheRun) {
    struct Step {
        const char* stage;
        std::vector<const char*> keys;
        const char* reachedKey;  // set after a win here
        const char* nextKey;     // drawn after a win here
    };
    const Step steps[] = {{"QuarterFinal", {"QF1", "QF2", "QF3", "QF4"}, PreferenceKeys::kIsSemiFinal, "SF1"},
                          {"SemiFinal", {"SF1", "SF2"}, PreferenceKeys::kIsFinal, "Final"},
                          {"Final", {"Final"}, nullptr, nullptr}};
    const int losingStep = GetParam();
    setStandings();
    startCareer("South Africa");
    Match::createMatch()->quaterFinalTeams();
    // With 1, the quarter-final is won, the semi-final is lost and the loop stops before the
    // final; with 3 no step matches and all are won.
    for (int i = 0; i < 3 && i <= losingStep; ++i) {
        const Step& step = steps[i];
        SCOPED_TRACE(step.stage);
        std::shared_ptr<Match> match = knockoutMatch("South Africa", step.stage);
        const std::string key = match->getSpecialMatch();
        const bool lose = i == losingStep;
        finish(*match, lose ? Outcome::Loss : Outcome::Win);

        EXPECT_EQ(resultOf(key).at("Winner").asString(), lose ? match->getTeamB()->getTeamName() : "South Africa");
        EXPECT_TRUE(resultOf(key).at("Status").asBool());
        // Finishing the player's match also plays the rest of the stage, even after a loss.
        for (const char* other : step.keys) EXPECT_TRUE(resultOf(other).at("Played").asBool()) << other;
        EXPECT_EQ(onDisk("MatchList.plist"), document(kMatchListDocument.key));
        if (!step.reachedKey) continue;
        EXPECT_EQ(preference(step.reachedKey), !lose);
        EXPECT_EQ(resultOf(step.nextKey).at("TeamA").asString(), lose ? "" : "South Africa");
    }
}

INSTANTIATE_TEST_SUITE_P(LostAt, KnockoutRun, ::testing::Values(0, 1, 2, 3));

TEST_F(Knockout, SemiFinalPairingsIgnoreTheOtherQuarterFinalResults) {
    setStandings();
    // QF2 is England against the West Indies and QF4 India against Afghanistan; make the
    // West Indies and India lose them on every draw.
    setWinningPercentage("West Indies", 0);
    // Nine tens against none gives the stronger side the win for any random number, so the result
    // does not hang on the seed.
    setWinningPercentage("England", 90);
    setWinningPercentage("India", 0);
    setWinningPercentage("Afghanistan", 90);
    startCareer("South Africa");
    Match::createMatch()->quaterFinalTeams();
    finish(*knockoutMatch("South Africa", "QuarterFinal"), Outcome::Win);

    EXPECT_EQ(resultOf("QF2").at("Winner").asString(), "England");
    EXPECT_EQ(resultOf("QF4").at("Winner").asString(), "Afghanistan");
    EXPECT_EQ(resultOf("SF1").at("TeamA").asString(), "South Africa");
    EXPECT_EQ(resultOf("SF1").at("TeamB").asString(), "Australia");
    // The beaten India and West Indies still fill the second semi-final, because the pairing goes
    // by group points and not by the simulated winners.
    EXPECT_EQ(resultOf("SF2").at("TeamA").asString(), "India");
    EXPECT_EQ(resultOf("SF2").at("TeamB").asString(), "West Indies");
}

TEST_F(Knockout, ASimulatedKnockoutTieHasNoWinner) {
    setStandings();
    for (const char* team : {"England", "West Indies"}) setWinningPercentage(team, 5);
    startCareer("South Africa");
    Match::createMatch()->quaterFinalTeams();
    // Copied after the draw and before the match, so the comparison covers the player's win as
    // well as the simulated matches.
    const PlistDict teams = document(kTeamDocument.key);
    finish(*knockoutMatch("South Africa", "QuarterFinal"), Outcome::Win);
    EXPECT_EQ(document(kTeamDocument.key), teams) << "knockout results count in no statistics";
    const PlistDict qf2 = resultOf("QF2");
    EXPECT_EQ(qf2.at("Winner").asString(), "No");
    EXPECT_FALSE(qf2.at("Status").asBool());
    EXPECT_TRUE(qf2.at("Tie").asBool());
}

// --- replays that lose a qualifying win --------------------------------------------------------

// Where the career stands: the player's team has won every match before the one at `stage`.
struct ReplayedStage {
    const char* name;
    int stage;  // 0: the sixth league fixture, 1: the quarter-final, 2: the semi-final
};
void PrintTo(const ReplayedStage& s, std::ostream* os) { *os << s.name; }

class ReplayedWin : public Knockout, public ::testing::WithParamInterface<ReplayedStage> {
protected:
    // The match at the stage, with every earlier one won.
    static std::shared_ptr<Match> reach(int stage) {
        // No standings are set by hand here: the league wins earn the points, and the sixth win
        // draws the quarter-finals that the later stages need.
        startCareer("India");
        for (int i = 0; i < 5; ++i) playLeague("India", i, Outcome::Win);
        if (stage == 0) return leagueMatch("India", 5);
        playLeague("India", 5, Outcome::Win);
        const char* stages[] = {"QuarterFinal", "SemiFinal"};
        // For stage 1 the loop does nothing; for stage 2 it wins the quarter-final, and the
        // semi-final record is fetched after that win has drawn it.
        for (int s = 1; s < stage; ++s) finish(*knockoutMatch("India", stages[s - 1]), Outcome::Win);
        return knockoutMatch("India", stages[stage - 1]);
    }

    struct Saved {
        PlistDict team, results, schedule;
        bool quarterFinal, semiFinal, final_;
    };
    static Saved saved() {
        // Values fill the members in declared order; as the three documents share a type and so do
        // the three flags, a swapped pair would still compile.
        return {onDisk("Team.plist"),
                onDisk("MatchList.plist"),
                onDisk("Schedule.plist"),
                preference(PreferenceKeys::kIsQuaterFinal),
                preference(PreferenceKeys::kIsSemiFinal),
                preference(PreferenceKeys::kIsFinal)};
    }
};

TEST_P(ReplayedWin, LosingTheReplayLeavesTheCareerAsAPlainLossWould) {
    const int stage = GetParam().stage;
    std::shared_ptr<Match> match = reach(stage);
    finish(*match, Outcome::Win);
    const char* reached[] = {PreferenceKeys::kIsQuaterFinal, PreferenceKeys::kIsSemiFinal, PreferenceKeys::kIsFinal};
    // Without this the test could pass though the win never qualified and the replay had nothing
    // to take back.
    ASSERT_TRUE(preference(reached[stage]));
    // The result screen's replay plays the very same record again.
    finish(*match, Outcome::Loss);
    // Taken before startOver(), which moves the writable folder that the snapshot reads from.
    const Saved replayed = saved();

    startOver("lost");
    finish(*reach(stage), Outcome::Loss);
    const Saved lost = saved();

    // This bites at stage 0 alone, where the flag came from the win now lost. At later stages it
    // was earned in the league and stays.
    EXPECT_FALSE(replayed.quarterFinal && stage == 0);
    EXPECT_EQ(replayed.quarterFinal, lost.quarterFinal);
    EXPECT_EQ(replayed.semiFinal, lost.semiFinal);
    EXPECT_EQ(replayed.final_, lost.final_);
    EXPECT_EQ(replayed.team, lost.team);
    EXPECT_EQ(replayed.results, lost.results);
    EXPECT_EQ(replayed.schedule, lost.schedule);

    // Winning the replay after all draws the stage again.
    finish(*match, Outcome::Win);
    // The record from the first career is finished on the second career's documents here, which
    // the checks above found equal to the first's.
    EXPECT_TRUE(preference(reached[stage]));
}

INSTANTIATE_TEST_SUITE_P(Stages, ReplayedWin,
                         ::testing::Values(ReplayedStage{"SixthLeagueFixture", 0}, ReplayedStage{"QuarterFinal", 1},
                                           ReplayedStage{"SemiFinal", 2}),
                         [](const ::testing::TestParamInfo<ReplayedStage>& info) { return info.param.name; });

// The standings put the West Indies second in the first group: its quarter-final (QF2) feeds
// the second semi-final, whose seeded side is itself, and that semi-final feeds the final's
// second-group side, seeded India. Winning both, it goes through to the final in India's place.
TEST_F(Knockout, AWinThatBeatsTheSeedingStillLeadsToTheNextMatch) {
    setStandings();
    startCareer("West Indies");
    Match::createMatch()->quaterFinalTeams();
    finish(*knockoutMatch("West Indies", "QuarterFinal"), Outcome::Win);
    EXPECT_EQ(resultOf("SF2").at("TeamA").asString(), "West Indies");
    EXPECT_EQ(resultOf("SF2").at("TeamB").asString(), "India");
    finish(*knockoutMatch("West Indies", "SemiFinal"), Outcome::Win);
    ASSERT_TRUE(preference(PreferenceKeys::kIsFinal));

    std::shared_ptr<Match> final_ = knockoutMatch("West Indies", "Final");
    EXPECT_EQ(final_->getSpecialMatch(), "Final");
    EXPECT_EQ(final_->getTeamB()->getTeamName(), "South Africa");
    // On seeding alone this would be India against South Africa; the qualified player replaces the
    // team seeded on its side of the draw.
    EXPECT_EQ(resultOf("Final").at("TeamA").asString(), "West Indies");
    EXPECT_EQ(resultOf("Final").at("TeamB").asString(), "South Africa");
    EXPECT_EQ(onDisk("Schedule.plist"), document(kScheduleDocument.key));

    // A quarter-final won from the third place takes the seeded side of the first semi-final.
    startOver("third");
    setStandings();
    startCareer("Bangladesh");  // third of the first group: QF3 against Australia
    Match::createMatch()->quaterFinalTeams();
    finish(*knockoutMatch("Bangladesh", "QuarterFinal"), Outcome::Win);
    // Seeded, this match is South Africa against Australia. Bangladesh takes Australia's place
    // and, as the player, is named first.
    EXPECT_EQ(resultOf("SF1").at("TeamA").asString(), "Bangladesh");
    EXPECT_EQ(resultOf("SF1").at("TeamB").asString(), "South Africa");
    EXPECT_EQ(knockoutMatch("Bangladesh", "SemiFinal")->getTeamB()->getTeamName(), "South Africa");
}

}  // namespace
