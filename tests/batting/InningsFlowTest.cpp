// The flow of a match: balls to overs and innings, the chase, the result in the record, the
// career statistics and the screen that follows.

#include "tests/support/BattingFixture.h"

#include <limits>

#include "bridge/LeaderboardConfig.h"
#include "career/T20Career.h"
#include "career/WorldCupCareer.h"
#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/TeamData.h"
#include "screens/GameOver.h"
#include "screens/WinningScene.h"

namespace {

using R = BallResult;

// These tests play whole innings by naming the result of each ball, then read the play layer, the
// result screen, the preferences and the saved lists. A one-over innings takes six results unless
// ten wickets or a reached target end it sooner.
class InningsFlowTest : public BattingFixture {
protected:
    // Both innings of a match, ball by ball; the last ball of the match is not followed by
    // pressing on (there is nothing left to press).
    void playMatch(const std::shared_ptr<Match>& match, const std::vector<R>& first, const std::vector<R>& second) {
        startMatch(match);
        playBalls(first);
        // A fatal failure inside playBalls only leaves that helper, so it is checked here before
        // more balls are played on a broken match.
        if (HasFatalFailure()) return;
        // The second innings needs at least one ball: both this range and back() below rely on it.
        std::vector<R> rest(second.begin(), second.end() - 1);
        playBalls(rest);
        if (HasFatalFailure()) return;
        playBall(second.back());
    }
};

TEST_F(InningsFlowTest, TargetIsTheFirstInningsRunsPlusOne) {
    startMatch(quickMatch(true));
    // 6 + 4 + 0 + 2 + 3 and the single below make 16, so the chase needs 17. The sixth ball is
    // played on its own because playBalls would press on past the innings panel checked here.
    playBalls({R::Six, R::Four, R::DotBall, R::Two, R::Three});
    playBall(R::PushedSingle);

    GamePlay* play = game.layer<GamePlay>();
    ASSERT_TRUE(play);
    EXPECT_EQ(play->view().myScore, 16);
    EXPECT_EQ(play->view().target, 17);
    EXPECT_TRUE(play->view().secondInnings);
    EXPECT_FALSE(play->view().batting);
    // The last ball of an innings shows the innings panel, not the over panel.
    EXPECT_TRUE(play->view().inningsPanel->isVisible());
    EXPECT_FALSE(play->view().overPanel->isVisible());
    EXPECT_TRUE(game.findLabel("SCORED : 16", play->view().inningsPanel));
    EXPECT_TRUE(game.findLabel("WICKETS : 0", play->view().inningsPanel));
    EXPECT_TRUE(game.findLabel("NEEDS : 17", play->view().inningsPanel));
    EXPECT_EQ(play->view().chaseLabel->getString(), "To Win: 17");
    EXPECT_TRUE(play->view().chaseLabel->isVisible());
    // The score and overs already belong to the new innings, while the panel still reports the one
    // that ended.
    EXPECT_EQ(play->view().scoreLabel->getString(), "0/0");
    EXPECT_EQ(play->view().oversLabel->getString(), "0.0 Overs");
    EXPECT_TRUE(play->view().dialBar->isVisible());
    EXPECT_EQ(play->view().batsman.skinName(), "Australia");

    // The computer bats from the button on, on the dial.
    game.tap(640, 153);
    EXPECT_FALSE(play->view().inningsPanel->isVisible());
    // The dial arms about two seconds after the button: not yet at 1.9, but by 2.1.
    game.advance(1.9);
    EXPECT_FALSE(play->view().armed);
    game.advance(0.2);
    EXPECT_TRUE(play->view().armed);
    EXPECT_TRUE(play->view().needle->isVisible());
}

TEST_F(InningsFlowTest, ReachingTheTargetEndsTheMatchAtOnce) {
    struct Case {
        const char* name;
        int overs;
        std::vector<R> first;  // the computer's innings, bowled by the player
        std::vector<R> chase;
    };
    // Five singles and seven dots fill two overs and set a target of 6, which a six on the last
    // ball of the chase's first over reaches exactly.
    std::vector<R> fiveRunsIn12 = times(5, R::PushedSingle);
    for (R r : times(7, R::DotBall)) fiveRunsIn12.push_back(r);
    const Case cases[] = {
        {"mid-over", 1, times(6, R::DotBall), {R::Six}},
        {"on the last ball of an over",
         2,
         fiveRunsIn12,
         {R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::Six}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startMatch(quickMatch(false, c.overs));
        playBalls(c.first);
        // All but the winning ball. In the mid-over case this is empty, as the first ball already
        // passes the target of 1.
        std::vector<R> lead(c.chase.begin(), c.chase.end() - 1);
        playBalls(lead);
        // The reference keeps the play layer alive after the result screen replaces it, so that
        // its over panel can still be read below.
        engine::RefPtr<GamePlay> play(game.layer<GamePlay>());
        ASSERT_TRUE(play);
        // Counted just before the winning ball, so that adverts shown earlier in the match do not
        // matter.
        const std::size_t adverts = callCount("showInterstitialAD");
        playBall(c.chase.back());

        EXPECT_FALSE(play->view().overPanel->isVisible());
        GameOver* result = game.layer<GameOver>();
        ASSERT_TRUE(result);
        const std::shared_ptr<Match>& match = result->view().match;
        EXPECT_EQ(match->getWinnerTeam(), "India");
        EXPECT_TRUE(match->getTeamA()->getCurrentMatchStatus());
        EXPECT_FALSE(match->getTeamB()->getCurrentMatchStatus());
        // A chase is won by the wickets still in hand, and none of the ten was lost.
        EXPECT_EQ(match->getWinBy(), 10);
        // Only the result screen's own advert: none for an over that was never completed.
        EXPECT_EQ(callCount("showInterstitialAD"), adverts + 1);
    }
}

TEST_F(InningsFlowTest, WicketPanelsAndTheTenthWicket) {
    startMatch(quickMatch(true, 2));
    GamePlay* play = game.layer<GamePlay>();
    playBall(R::BowledMissed);
    EXPECT_TRUE(play->view().overPanel->isVisible());
    EXPECT_EQ(play->view().overTitle->getString(), "India Lost A Wicket");
    EXPECT_TRUE(game.findLabel("SCORE : 0/1", play->view().overPanel));
    EXPECT_TRUE(game.findLabel("OVER : 0.1", play->view().overPanel));
    pressOn();
    // These bring the innings to five wickets in five balls. The next falls on the sixth ball,
    // where the end of the over takes the panel's title from the wicket.
    playBalls(times(4, R::BowledMissed));
    // A wicket on the sixth ball ends the over first.
    playBall(R::BowledEarly);
    EXPECT_EQ(play->view().overTitle->getString(), "End Of Over");
    EXPECT_TRUE(game.findLabel("SCORE : 0/6", play->view().overPanel));
    pressOn();
    playBalls(times(3, R::Caught));
    // Six wickets in the first over and four in the second make ten after ten of the twelve balls.
    playBall(R::BowledMissed);

    // Ten down with two balls left: the innings is over.
    EXPECT_EQ(play->view().myWickets, 10);
    EXPECT_EQ(play->view().myScore, 0);
    // No runs were scored, so the target is 0 + 1. The ball count is back at 0 because it is now
    // the chase's.
    EXPECT_EQ(play->view().target, 1);
    EXPECT_TRUE(play->view().secondInnings);
    EXPECT_EQ(play->view().balls, 0);
    EXPECT_TRUE(play->view().inningsPanel->isVisible());
    EXPECT_TRUE(game.findLabel("WICKETS : 10", play->view().inningsPanel));
}

TEST_F(InningsFlowTest, LevelScoresAreATie) {
    playMatch(quickMatch(true), times(6, R::DotBall), times(6, R::DotBall));
    GameOver* result = game.layer<GameOver>();
    ASSERT_TRUE(result);
    const std::shared_ptr<Match>& match = result->view().match;
    // A tie is stored as this text in place of a team name, with neither side marked as the
    // winner.
    EXPECT_EQ(match->getWinnerTeam(), "NO Winner");
    EXPECT_TRUE(match->getIsTie());
    EXPECT_FALSE(match->getTeamA()->getCurrentMatchStatus());
    EXPECT_FALSE(match->getTeamB()->getCurrentMatchStatus());
    EXPECT_EQ(game.currentMusic(), "sounds/Gamebgmusic.mp3") << "a quick match ends to the menu music";
}

TEST_F(InningsFlowTest, WinningMargins) {
    struct Case {
        const char* name;
        bool playerBatsFirst;
        std::vector<R> first, second;
        std::string winner;
        int margin;
        // What the result screen shows: India's score, Australia's, the margin.
        std::vector<std::string> shown;
    };
    // The side batting first wins by the difference in runs, 12 - 0 = 12; the side chasing wins by
    // ten less the wickets it lost, 10 - 3 = 7. A chase stops at the winning ball: in the last
    // case the target is 5, and a wicket and a six end it at 0.2 overs.
    const Case cases[] = {
        {"batting first, by 12 runs",
         true,
         {R::Six, R::Six, R::DotBall, R::DotBall, R::DotBall, R::DotBall},
         times(6, R::DotBall),
         "India",
         12,
         {"12/0 (1.0 OV)", "0/0 (1.0 OV)", "by 12 runs"}},
        {"chasing, 3 down",
         false,
         times(6, R::DotBall),
         {R::BowledMissed, R::Caught, R::BowledEarly, R::Two},
         "India",
         7,
         {"2/3 (0.4 OV)", "0/0 (1.0 OV)", "by 7 wickets"}},
        {"bowling first and beaten by 2 runs",
         false,
         {R::PushedSingle, R::PushedSingle, R::DotBall, R::DotBall, R::DotBall, R::DotBall},
         times(6, R::DotBall),
         "Australia",
         2,
         {"0/0 (1.0 OV)", "2/0 (1.0 OV)", "by 2 runs"}},
        {"batting first and beaten with 9 wickets left",
         true,
         {R::Four, R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall},
         {R::Caught, R::Six},
         "Australia",
         9,
         {"4/0 (1.0 OV)", "6/1 (0.2 OV)", "by 9 wickets"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playMatch(quickMatch(c.playerBatsFirst), c.first, c.second);
        GameOver* result = game.layer<GameOver>();
        ASSERT_TRUE(result);
        EXPECT_EQ(result->view().match->getWinnerTeam(), c.winner);
        EXPECT_EQ(result->view().match->getWinBy(), c.margin);
        EXPECT_FALSE(result->view().match->getIsTie());
        std::vector<std::string> shown;
        // India's score comes first whichever side batted first, so the order follows the teams
        // and not the innings.
        for (const auto& line : result->view().summaryLines) shown.push_back(line->getString());
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(InningsFlowTest, CareerStatisticsCountThePlayersOwnPlay) {
    prefs().setInt(PreferenceKeys::kTotalRuns, 100);
    prefs().setInt(PreferenceKeys::kSixes, 5);
    prefs().setInt(PreferenceKeys::kFours, 7);
    prefs().setInt(PreferenceKeys::kBowling, 2);
    // The computer's six and four are no part of the player's tallies.
    playMatch(quickMatch(true), {R::Six, R::Four, R::Four, R::Caught, R::Two, R::DotBall},
              {R::Six, R::Four, R::BowledEarly, R::Caught, R::DotBall, R::DotBall});
    ASSERT_TRUE(game.layer<GameOver>());
    // The player's 6 + 4 + 4 + 2 adds 16 runs to the 100. The six and the two fours count once
    // each, and the two wickets taken while bowling raise the last total from 2 to 4.
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kTotalRuns), 116);
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kSixes), 6);
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kFours), 9);
    EXPECT_EQ(prefs().getInt(PreferenceKeys::kBowling), 4);
}

TEST_F(InningsFlowTest, TheRunTotalGoesToTheLeaderboardOnlyWhenSignedIn) {
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        // Both passes share the recorded calls and the stored total, so each pass clears the one
        // and sets the other back to 40.
        services().clearRecordedCalls();
        services().setSignedIn(signedIn);
        prefs().setInt(PreferenceKeys::kTotalRuns, 40);
        playMatch(quickMatch(true), {R::Six, R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall},
                  times(6, R::DotBall));
        ASSERT_TRUE(game.layer<GameOver>());
        std::vector<NativeCall> submitted;
        for (const NativeCall& call : services().recordedCalls())
            if (call.name == "submitScore") submitted.push_back(call);
        if (signedIn)
            EXPECT_EQ(submitted, (std::vector<NativeCall>{{"submitScore", {kLeaderboardIdentifier, "46"}}}));
        else
            EXPECT_TRUE(submitted.empty());
    }
}

TEST_F(InningsFlowTest, LifetimeTotalsStopAtTheLargestNumberInsteadOfWrapping) {
    const int largest = std::numeric_limits<int>::max();
    const char* const totals[] = {PreferenceKeys::kTotalRuns, PreferenceKeys::kSixes, PreferenceKeys::kFours,
                                  PreferenceKeys::kBowling};
    // One below the limit, so that each total has to be capped: the match adds 20 runs, two sixes,
    // two fours and two wickets.
    for (const char* key : totals) prefs().setInt(key, largest - 1);
    services().clearRecordedCalls();
    services().setSignedIn(true);
    playMatch(quickMatch(true), {R::Six, R::Four, R::Six, R::Four, R::DotBall, R::DotBall},
              {R::Caught, R::Caught, R::DotBall, R::DotBall, R::DotBall, R::DotBall});
    ASSERT_TRUE(game.layer<GameOver>());
    for (const char* key : totals) EXPECT_EQ(prefs().getInt(key), largest) << key;
    std::vector<NativeCall> submitted;
    for (const NativeCall& call : services().recordedCalls())
        if (call.name == "submitScore") submitted.push_back(call);
    // The capped total is also what the leaderboard receives, not a wrapped or larger number.
    EXPECT_EQ(submitted, (std::vector<NativeCall>{{"submitScore", {kLeaderboardIdentifier, "2147483647"}}}));
}

TEST_F(InningsFlowTest, T20FixturesAdvanceOnlyOnAWinThatIsNoReplay) {
    struct Case {
        const char* name;
        bool replay;
        bool win;
        int nextBefore, nextAfter;
        bool trophy;
    };
    // Only a win that is no replay moves the counter. From 6 it completes the league, which goes
    // back to 0 and brings the trophy. A league saved at 7 is finished by a win in the same way,
    // but a replay leaves it at 7.
    const Case cases[] = {
        {"first win", false, true, 0, 1, false},
        {"a loss", false, false, 2, 2, false},
        {"a replayed win", true, true, 3, 3, false},
        {"the seventh win", false, true, 6, 0, true},
        {"the last fixture lost", false, false, 6, 6, false},
        {"a league saved at seven, won", false, true, 7, 0, true},
        {"a league saved at seven, a replay won", true, true, 7, 7, false},
    };
    const std::vector<R> win = {R::Six, R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A trophy changes both of these preferences, so they are set again for each case.
        prefs().setBool(PreferenceKeys::kFirstPlayT20, false);
        prefs().setString(PreferenceKeys::kMyTeamT20, "Coral Cyclones");
        T20Career::readFor("Coral Cyclones").setNextMatch(c.nextBefore);
        T20Career::saveTeams();
        std::shared_ptr<Match> match = quickMatch(true, 1, "Coral Cyclones", "Ember Bulls");
        match->setSpecialMatch("IPL");
        match->setDayNight("Night");
        match->setisPlayed(c.replay);
        if (c.win)
            playMatch(match, win, times(6, R::DotBall));
        else
            playMatch(match, times(6, R::DotBall), {R::Six});

        EXPECT_EQ(T20Career::readFor("Coral Cyclones").nextMatch(), c.nextAfter);
        // The new fixture number must be in the saved file as well as in memory, or it would be
        // lost on the next start.
        engine::PlistDict onDisk = engine::readPlistFile(game.writablePath() + "Team.plist").root.asDict();
        EXPECT_EQ(onDisk["Coral Cyclones"].asDict()["NextMatch"].asInt(), c.nextAfter);
        if (c.trophy) {
            EXPECT_TRUE(game.layer<WinningScene>());
            // The fallback here and on the next line differs from the value expected, so a
            // preference that was never written fails the check.
            EXPECT_TRUE(prefs().getBool(PreferenceKeys::kFirstPlayT20, false));
            EXPECT_EQ(prefs().getString(PreferenceKeys::kMyTeamT20, "x"), "");
        } else {
            EXPECT_TRUE(game.layer<GameOver>());
            EXPECT_FALSE(prefs().getBool(PreferenceKeys::kFirstPlayT20, true));
        }
    }
}

TEST_F(InningsFlowTest, WorldCupMatchesGoToTheLeagueUnlessTheFinalIsWon) {
    prefs().setString(PreferenceKeys::kMyTeam, "India");
    const std::vector<R> win = {R::Six, R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall};

    std::shared_ptr<Match> league = MatchSchedule::createMatchSchedule("India")->getTeamSchedule().at(0);
    league->setIsWcup(true);
    league->setFirstbat(true);
    // One over, so that the six results given for each side fill its innings.
    league->setOver(1);
    // The stored results are keyed by the match number written as text.
    const std::string fixture = std::to_string(league->getMatchNum());
    playMatch(league, win, times(6, R::DotBall));
    EXPECT_TRUE(game.layer<GameOver>());
    const WorldCupResults::Result result = WorldCupCareer::read().results()[fixture];
    EXPECT_TRUE(result.played);
    EXPECT_EQ(result.winner, "India");

    std::shared_ptr<Match> theFinal = quickMatch(true, 5, "India", "England");
    theFinal->setIsWcup(true);
    theFinal->setIsFinal(true);
    theFinal->setSpecialMatch("Final");
    theFinal->setOver(1);
    // Reads the list afresh at each call. The copy taken before the final is compared with it
    // afterwards to show that winning the final leaves the list of results unchanged.
    auto results = [] { return ListManager::getInstance()->GetPlistData(kMatchListDocument.key); };
    const engine::PlistDict before = results();
    playMatch(theFinal, win, times(6, R::DotBall));
    EXPECT_TRUE(game.layer<WinningScene>());
    EXPECT_EQ(results(), before);
}

}  // namespace
