// The end of a match with no scene: the winner and the margin on the record, the all-time
// statistics and the leaderboard, the World Cup and T20 updates, and the screen that follows,
// for every kind of match the scene ends.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CareerFixture.h"
#include "bridge/LeaderboardConfig.h"
#include "bridge/desktop/DesktopServices.h"
#include "career/T20Career.h"
#include "competition/ResultService.h"

using engine::PlistDict;

namespace {

using Next = ResultService::Next;
using Play = ResultService::Play;
using Screen = ResultService::Screen;

// Side A's innings, side B's, then the player's fours, sixes and wickets taken; each is played
// with the batting order its name says.
const Play kWonBattingFirst{{30, 3, 30}, {21, 6, 30}, 2, 1, 6};   // by 9 runs
// An innings is runs, wickets and balls. A side that wins chasing wins by the wickets it has left,
// 10 - 3 = 7 here and 10 - 1 = 9 in kLostBattingFirst; a side that wins batting first wins by
// runs, 30 - 21 = 9 and 40 - 25 = 15. The player's wickets taken equal side B's wickets in each of
// the five plays.
const Play kWonChasing{{22, 3, 20}, {21, 9, 30}, 3, 0, 9};        // by 7 wickets
const Play kLostChasing{{25, 10, 28}, {40, 2, 30}, 1, 2, 2};      // by 15 runs
const Play kLostBattingFirst{{10, 5, 30}, {11, 1, 12}, 0, 0, 1};  // by 9 wickets
const Play kTied{{18, 4, 30}, {18, 7, 30}, 1, 1, 7};

const char* const kT20Team = "Coral Cyclones";
// The winner named as whoever side B is (a knockout opponent comes from the draw).
const char* const kSideB = "side B";

// One row of the table below: how to build the match, how it is played and what must follow. The
// set-up is stored as a function and run inside the test, because it needs the career documents,
// which are not ready when the table itself is built.
struct Case {
    const char* name;
    // The career so far; returns the record of the match just played.
    std::function<std::shared_ptr<Match>()> setUp;
    Play play;
    // Must agree with the play, since the batting order decides the kind of margin: 22 against 21
    // is 7 wickets when side A chases but 1 run when it bats first.
    bool playerBatsFirst;
    Next next;
    std::string winner;
    int margin;
    // What the competition holds afterwards, beside what every case checks.
    std::function<void(const Match&)> check;
};

// Google Test prints the parameter with this in failure messages; without it the struct would show
// as raw bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

class ResultServiceTest : public CareerFixture, public ::testing::WithParamInterface<Case> {
public:
    // The cases' set-ups and checks are written outside the class.
    using CareerFixture::counter;
    using CareerFixture::document;
    using CareerFixture::leagueMatch;
    using CareerFixture::onDisk;
    using CareerFixture::preference;
    using CareerFixture::resultOf;
    using CareerFixture::startCareer;

    // A match outside both competitions: no special-match name is set, and the test expects the
    // documents to stay as they were. Team A is the player's side here and in the other set-ups.
    static std::shared_ptr<Match> quickMatch() {
        std::shared_ptr<Match> match = Match::createMatch();
        match->setTeamA("India");
        match->setTeamB("Australia");
        match->setOver(5);
        return match;
    }

    // India's six league fixtures won, one after another: the quarter-finals are drawn.
    static void winTheLeague() {
        // Goes through ResultService itself, so the documents hold what six recorded results leave
        // behind. The fixtures run in order, and the sixth win makes the draw that knockoutMatch
        // needs.
        startCareer("India");
        for (int i = 0; i < 6; ++i) ResultService::record(*leagueMatch("India", i), kWonBattingFirst);
    }

    // Through the knockout rounds before `stage`, each won.
    static std::shared_ptr<Match> reach(const std::string& stage) {
        // For "QuarterFinal" the loop stops at once, for "SemiFinal" it records one round, and for
        // "Final" neither name matches, so both rounds are won. Each knockout match is fetched
        // after the previous round is recorded, because its opponent is not known earlier.
        winTheLeague();
        for (const char* round : {"QuarterFinal", "SemiFinal"}) {
            if (stage == round) break;
            ResultService::record(*knockoutMatch("India", round), kWonBattingFirst);
        }
        return knockoutMatch("India", stage);
    }

    // A T20 league fixture of the player's franchise, whose next-match number is `nextMatch`.
    static std::shared_ptr<Match> t20Match(int nextMatch) {
        engine::Preferences& prefs = engine::Preferences::instance();
        prefs.setBool(PreferenceKeys::kFirstPlayT20, false);
        prefs.setString(PreferenceKeys::kMyTeamT20, kT20Team);
        // The number is set and then saved, so it is in place before the test takes its snapshot.
        // It decides what a win does: from 2 it moves on to 3, from 6 it ends the career with the
        // trophy.
        T20Career::readFor(kT20Team).setNextMatch(nextMatch);
        T20Career::saveTeams();

        std::shared_ptr<Match> match = Match::createMatch();
        match->setTeamA(kT20Team);
        match->setTeamB("Ember Bulls");
        match->setOver(1);
        match->setDayNight("Night");
        match->setSpecialMatch("IPL");
        return match;
    }

    static PlistDict documents() {
        // Gathers copies of the documents under their keys, so one comparison before and after a
        // match covers them together and later changes cannot reach the snapshot.
        PlistDict all;
        for (const auto& [file, key] : kGameDocuments) all[key] = engine::PlistValue(document(key));
        return all;
    }

protected:
    static int total(const char* key) { return engine::Preferences::instance().getInt(key); }

    static DesktopServices& services() { return DesktopServices::instance(); }
};

// Drives one row from set-up to checks: the match is built, totals and settings are put at known
// values, the result is recorded once, and the returned screen is compared. The match record, the
// totals, the leaderboard call and the timing help follow, and the documents come last, through
// the row's own check or against the snapshot.
TEST_P(ResultServiceTest, RecordsTheResultAndNamesTheNextScreen) {
    const Case& c = GetParam();
    std::shared_ptr<Match> match = c.setUp();
    // A fatal assertion inside a helper ends only that helper, so the test has to stop itself
    // before it uses a match that may not be valid.
    ASSERT_FALSE(HasFatalFailure());
    match->setFirstbat(c.playerBatsFirst);

    engine::Preferences& prefs = engine::Preferences::instance();
    const char* const totals[] = {PreferenceKeys::kTotalRuns, PreferenceKeys::kSixes, PreferenceKeys::kFours,
                                  PreferenceKeys::kBowling};
    // Starting from 100 tells adding from overwriting: 30 runs must give 130. The totals are set
    // after setUp because set-ups that record earlier matches have already raised them.
    for (const char* key : totals) prefs.setInt(key, 100);
    // Timing help starts on and not chosen by the player, the state in which a win switches it
    // off. Wins in the set-up may have done so already, so it is put back here.
    prefs.setBool(PreferenceKeys::kTimingHelp, true);
    prefs.setBool(PreferenceKeys::kTimingHelpChosen, false);
    // Taken after setUp, or the earlier fixtures and rounds would count as changes made by this
    // match.
    const PlistDict before = documents();
    // The service object is shared and also logs calls made during the set-up; left in, they could
    // spoil the check for exactly one submission.
    services().clearRecordedCalls();
    services().setSignedIn(true);

    EXPECT_EQ(ResultService::record(*match, c.play), c.next);
    // Restored before a check can return early, since later tests share this object.
    services().setSignedIn(false);

    std::vector<NativeCall> submitted;
    for (const NativeCall& call : services().recordedCalls())
        if (call.name == "submitScore") submitted.push_back(call);

    // Practice must leave the starting values alone: no winner, 0 runs on the record, totals still
    // 100, no score sent. The early return is needed because the checks below expect additions.
    if (c.next.screen == Screen::Menu) {
        EXPECT_EQ(match->getWinnerTeam(), "");
        EXPECT_EQ(match->getInningsA().runs, 0);
        for (const char* key : totals) EXPECT_EQ(total(key), 100) << key;
        EXPECT_TRUE(submitted.empty());
        EXPECT_TRUE(prefs.getBool(PreferenceKeys::kTimingHelp));
        EXPECT_EQ(documents(), before);
        return;
    }

    EXPECT_EQ(match->getWinnerTeam(), c.winner == kSideB ? match->getTeamB()->getTeamName() : c.winner);
    const bool tie = c.play.teamA.runs == c.play.teamB.runs;
    const bool won = c.play.teamA.runs > c.play.teamB.runs;
    EXPECT_EQ(match->getIsTie(), tie);
    if (!tie) {
        EXPECT_EQ(match->getWinBy(), c.margin);
    }
    // The statuses mark the winner: one is true after a decided match, and both are false after a
    // tie.
    EXPECT_EQ(match->getTeamA()->getCurrentMatchStatus(), won);
    EXPECT_EQ(match->getTeamB()->getCurrentMatchStatus(), !won && !tie);
    EXPECT_EQ(match->getInningsA().runs, c.play.teamA.runs);
    EXPECT_EQ(match->getInningsA().wickets, c.play.teamA.wickets);
    EXPECT_EQ(match->getInningsB().balls, c.play.teamB.balls);

    // Totals grow by the player's own figures even in a defeat: kLostChasing brings runs to 125,
    // sixes to 102, fours to 101 and wickets to 102.
    EXPECT_EQ(total(PreferenceKeys::kTotalRuns), 100 + c.play.teamA.runs);
    EXPECT_EQ(total(PreferenceKeys::kSixes), 100 + c.play.sixes);
    EXPECT_EQ(total(PreferenceKeys::kFours), 100 + c.play.fours);
    EXPECT_EQ(total(PreferenceKeys::kBowling), 100 + c.play.wicketsTaken);
    // Comparing the whole list asks for exactly one submission. Its score is the new all-time
    // total, 130 after an innings of 30, not the runs of this match.
    EXPECT_EQ(
        submitted,
        (std::vector<NativeCall>{{"submitScore", {kLeaderboardIdentifier, std::to_string(100 + c.play.teamA.runs)}}}));
    EXPECT_EQ(prefs.getBool(PreferenceKeys::kTimingHelp), !won) << "a first win turns timing help off";

    // A row without a check holds nullptr, which makes an empty std::function that tests false
    // here.
    if (c.check)
        c.check(*match);
    else
        EXPECT_EQ(documents(), before) << "a quick match changes no document";
}

using T = ResultServiceTest;

// The same five plays are reused across the competitions; the set-up decides which one a match
// belongs to. The row name becomes part of the test name, so it must be unique and keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Matches, ResultServiceTest,
    ::testing::Values(Case{"QuickMatchWonBattingFirst",
                           [] { return T::quickMatch(); },
                           kWonBattingFirst,
                           true,
                           {Screen::Result, true},
                           "India",
                           9,
                           nullptr},
                      Case{"QuickMatchWonChasing",
                           [] { return T::quickMatch(); },
                           kWonChasing,
                           false,
                           {Screen::Result, true},
                           "India",
                           7,
                           nullptr},
                      Case{"QuickMatchLostChasing",
                           [] { return T::quickMatch(); },
                           kLostChasing,
                           false,
                           {Screen::Result, true},
                           "Australia",
                           15,
                           nullptr},
                      Case{"QuickMatchLostBattingFirst",
                           [] { return T::quickMatch(); },
                           kLostBattingFirst,
                           true,
                           {Screen::Result, true},
                           "Australia",
                           9,
                           nullptr},
                      Case{"QuickMatchTied",
                           [] { return T::quickMatch(); },
                           kTied,
                           true,
                           {Screen::Result, true},
                           "NO Winner",
                           0,
                           nullptr},
                      Case{"WorldCupLeagueFixtureWon",
                           [] {
                               // The career comes first because the fixture is taken from it.
                               // Index 0 is India's first fixture, so winning it makes exactly 3
                               // points.
                               T::startCareer("India");
                               return T::leagueMatch("India", 0);
                           },
                           kWonBattingFirst,
                           true,
                           {Screen::Result, false},
                           "India",
                           9,
                           [](const Match& match) {
                               const PlistDict entry = T::resultOf(std::to_string(match.getMatchNum()));
                               EXPECT_TRUE(entry.at("Played").asBool());
                               EXPECT_EQ(entry.at("Winner").asString(), "India");
                               EXPECT_EQ(T::counter("India", "Points"), 3);
                               EXPECT_EQ(T::onDisk("MatchList.plist"), T::document(kMatchListDocument.key));
                           }},
                      // The league writes its own mark of a tie over the scene's.
                      Case{"WorldCupLeagueFixtureTied",
                           [] {
                               T::startCareer("India");
                               return T::leagueMatch("India", 0);
                           },
                           kTied,
                           true,
                           {Screen::Result, false},
                           "No",
                           0,
                           [](const Match& match) {
                               const PlistDict entry = T::resultOf(std::to_string(match.getMatchNum()));
                               EXPECT_EQ(entry.at("Winner").asString(), "No");
                               EXPECT_FALSE(entry.at("Status").asBool());
                               EXPECT_EQ(T::counter("India", "Points"), 1);
                           }},
                      Case{"WorldCupSixthLeagueWinDrawsTheQuarterFinals",
                           [] {
                               T::startCareer("India");
                               // Five wins belong to the set-up and the sixth to the test, which
                               // makes that one result responsible for closing the league and
                               // drawing the quarter-finals.
                               for (int i = 0; i < 5; ++i)
                                   ResultService::record(*T::leagueMatch("India", i), kWonBattingFirst);
                               return T::leagueMatch("India", 5);
                           },
                           kWonChasing,
                           false,
                           {Screen::Result, false},
                           "India",
                           7,
                           [](const Match&) {
                               EXPECT_TRUE(T::preference(PreferenceKeys::kIsQuaterFinal));
                               // Fixture 42 is between Scotland and Sri Lanka, so its result comes
                               // from the close of the league, not from a match of India's.
                               EXPECT_TRUE(T::resultOf("42").at("Played").asBool());
                           }},
                      Case{"QuarterFinalWon",
                           [] { return T::reach("QuarterFinal"); },
                           kWonBattingFirst,
                           true,
                           {Screen::Result, false},
                           "India",
                           9,
                           [](const Match& match) {
                               // The record's own key says which quarter-final India played. The
                               // other three must be decided along with it, since the semi-finals
                               // need their winners.
                               EXPECT_EQ(T::resultOf(match.getSpecialMatch()).at("Winner").asString(), "India");
                               for (const char* key : {"QF1", "QF2", "QF3", "QF4"})
                                   EXPECT_TRUE(T::resultOf(key).at("Played").asBool()) << key;
                               EXPECT_TRUE(T::preference(PreferenceKeys::kIsSemiFinal));
                           }},
                      Case{"QuarterFinalLost",
                           [] { return T::reach("QuarterFinal"); },
                           kLostBattingFirst,
                           true,
                           {Screen::Result, false},
                           kSideB,
                           9,
                           [](const Match& match) {
                               EXPECT_EQ(T::resultOf(match.getSpecialMatch()).at("Winner").asString(),
                                         match.getTeamB()->getTeamName());
                               EXPECT_FALSE(T::preference(PreferenceKeys::kIsSemiFinal));
                               // The semi-final is not drawn after a defeat, so its first place
                               // stays blank.
                               EXPECT_EQ(T::resultOf("SF1").at("TeamA").asString(), "");
                           }},
                      Case{"SemiFinalWon",
                           [] { return T::reach("SemiFinal"); },
                           kWonBattingFirst,
                           true,
                           {Screen::Result, false},
                           "India",
                           9,
                           [](const Match&) {
                               EXPECT_TRUE(T::preference(PreferenceKeys::kIsFinal));
                               EXPECT_EQ(T::resultOf("Final").at("TeamA").asString(), "India");
                           }},
                      Case{"FinalWon",
                           [] { return T::reach("Final"); },
                           kWonBattingFirst,
                           true,
                           {Screen::Trophy, false},
                           "India",
                           9,
                           [](const Match&) {
                               EXPECT_FALSE(T::resultOf("Final").at("Played").asBool())
                                   << "the trophy comes with no knockout update";
                           }},
                      Case{"FinalLost",
                           [] { return T::reach("Final"); },
                           kLostChasing,
                           false,
                           {Screen::Result, false},
                           kSideB,
                           15,
                           [](const Match& match) {
                               // Unlike a won final, a lost one is written to the match list, with
                               // the opponent as winner.
                               EXPECT_TRUE(T::resultOf("Final").at("Played").asBool());
                               EXPECT_EQ(T::resultOf("Final").at("Winner").asString(), match.getTeamB()->getTeamName());
                           }},
                      Case{"T20FixtureWon",
                           [] { return T::t20Match(2); },
                           kWonBattingFirst,
                           true,
                           {Screen::Result, true},
                           kT20Team,
                           9,
                           [](const Match&) {
                               // A win moves the next match from 2 to 3; in the lost case that
                               // follows it stays at 2.
                               EXPECT_EQ(T20Career::readFor(kT20Team).nextMatch(), 3);
                               EXPECT_EQ(T::onDisk("Team.plist"), T::document(kTeamDocument.key));
                           }},
                      Case{"T20FixtureLost",
                           [] { return T::t20Match(2); },
                           kLostBattingFirst,
                           true,
                           {Screen::Result, true},
                           "Ember Bulls",
                           9,
                           [](const Match&) { EXPECT_EQ(T20Career::readFor(kT20Team).nextMatch(), 2); }},
                      Case{"T20Title",
                           [] { return T::t20Match(6); },
                           kWonChasing,
                           false,
                           {Screen::Trophy, false},
                           kT20Team,
                           7,
                           [](const Match&) {
                               // A win at number 6 is the title: the counter returns to 0, the
                               // first-play flag is set again and the team choice is blanked. The
                               // fallback "x" would come back if the key were missing, so the
                               // check asks for a stored value.
                               EXPECT_EQ(T20Career::readFor(kT20Team).nextMatch(), 0);
                               EXPECT_TRUE(T::preference(PreferenceKeys::kFirstPlayT20));
                               EXPECT_EQ(engine::Preferences::instance().getString(PreferenceKeys::kMyTeamT20, "x"),
                                         "");
                           }},
                      // The nets record nothing: no statistics, no leaderboard, no document.
                      Case{"Practice",
                           [] {
                               // No team B is set: the test's practice branch returns before it
                               // would be read.
                               std::shared_ptr<Match> practice = Match::createMatch();
                               practice->setTeamA("India");
                               practice->setFirstbat(true);
                               practice->setIsPractice(true);
                               return practice;
                           },
                           kWonBattingFirst,
                           true,
                           {Screen::Menu, true},
                           "",
                           0,
                           nullptr}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
