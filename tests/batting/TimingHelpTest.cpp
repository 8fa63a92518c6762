// Timing help in a match: the nets' strip after every stroke and every stop of the needle
// (the band it stopped in named, and flashing on the dial), read from the setting at each
// ball; on for a new player until the first won match; it changes no outcome.

#include "tests/support/BattingFixture.h"

#include "batting/TimingFeedback.h"
#include "data/TimingHelp.h"
#include "screens/GameOver.h"

namespace {

using R = BallResult;

class TimingHelpTest : public BattingFixture {
protected:
    TimingFeedback::View help() { return game.layer<GamePlay>()->view().timingHelp; }

    // Plays the next ball by touching at `touch` seconds (batting) or stopping the needle at
    // `offset` (bowling), and returns what the line said right after.
    std::string playAt(float at) {
        EXPECT_TRUE(waitForBall());
        GamePlay* play = game.layer<GamePlay>();
        EXPECT_FALSE(help().line->isVisible()) << "a new ball clears the last one's timing";
        const int balls = play->view().balls;
        if (play->view().batting)
            tapAtShotTime(at);
        else
            stopNeedleAt(at);
        const std::string said = help().line->isVisible() ? help().line->getString() : "";
        EXPECT_TRUE(game.advanceUntil([&] { return play->view().balls > balls; }, 5.0));
        return said;
    }

    // A one-over match the player wins (a six, then five dots; the other side all dots) or
    // loses (six dots; the other side's first ball a six).
    void playMatch(bool win) {
        useDeliveryEverywhere(craftedDelivery());
        startMatch(quickMatch(true));
        playBalls(win ? std::vector<R>{R::Six, R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall}
                      : times(6, R::DotBall));
        if (HasFatalFailure()) return;
        if (win) {
            playBalls(times(5, R::DotBall));
            playBall(R::DotBall);
        } else {
            playBall(R::Six);
        }
    }
};

TEST_F(TimingHelpTest, EachStrokeAndEachStopOfTheNeedleIsToldAndMarkedOnTheWindows) {
    // The crafted six window runs from 0.625 to 0.8125 s: its middle is 0.71875 s.
    useDeliveryEverywhere(craftedDelivery());
    GamePlay* play = startMatch(quickMatch(true));
    struct Case {
        float at;  // batting: the touch's moment; bowling: the needle's offset on the dial
        const char* line;
        R result;
    };
    const Case batting[] = {
        {0.71875f, "PERFECT", R::Six},
        {0.8125f, "LATE 94 ms", R::Six},
        {0.625f, "EARLY 94 ms", R::Caught},
        // After "oneTime1" the stroke only swings: the ball is judged as it reaches the stumps.
        {1.75f, "LATE 1031 ms", R::BowledMissed},
    };
    for (const Case& c : batting) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(playAt(c.at), c.line);
        EXPECT_EQ(play->view().lastResult, c.result);
        const engine::Sprite* under = pieceUnderMark(help());
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->color(), TimingFeedback::colourOf(c.result));
        pastPanels();
    }
    playBalls({R::DotBall, R::DotBall});
    ASSERT_FALSE(play->view().batting);

    // Bowling: the band by the dial's name, the batsman's shot time on the strip and the band
    // flashing where the needle stopped.
    const Case bowling[] = {
        {17.5f, "SIX BAND: PERFECT", R::Six},
        {62.5f, "DOT BAND: LATE 844 ms", R::DotBall},
        {356.5f, "OUT BAND: EARLY 719 ms", R::BowledEarly},
    };
    for (const Case& c : bowling) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(waitForBall());
        const int balls = play->view().balls;
        stopNeedleAt(c.at);
        EXPECT_EQ(help().line->getString(), c.line);
        const DialBand* band = dialBandAt(c.at);
        const engine::Sprite* flash = help().flash;
        EXPECT_TRUE(flash->isVisible());
        EXPECT_FLOAT_EQ(flash->position().x - play->view().dialLeft, (band->from + band->to) / 2);
        ASSERT_TRUE(game.advanceUntil([&] { return play->view().balls > balls; }, 5.0));
        EXPECT_EQ(play->view().lastResult, c.result);
        const engine::Sprite* under = pieceUnderMark(help());
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(under->color(), TimingFeedback::colourOf(c.result));
        pastPanels();
    }

    // Switched off (as from the settings on the pause panel), the next ball tells nothing.
    TimingHelp::choose(false);
    EXPECT_EQ(playAt(17.5f), "");
    EXPECT_FALSE(help().flash->isVisible());
}

TEST_F(TimingHelpTest, TheSameTouchesGiveTheSameMatchWithItOnOrOff) {
    useDeliveryEverywhere(craftedDelivery());
    // Six strokes, then six stops of the needle; the other side falls short.
    const float touches[] = {0.71875f, 0.9f, 1.1f, 0.6f, 1.45f, 0.3f, 17.5f, 120.0f, 62.5f, 356.5f, 200.0f, 62.5f};
    std::vector<std::string> played[2];
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "on" : "off");
        prefs().setBool(PreferenceKeys::kTimingHelp, on);
        GamePlay* play = startMatch(quickMatch(true));
        for (float at : touches) {
            const std::string said = playAt(at);
            if (HasFailure()) return;
            EXPECT_EQ(said.empty(), !on) << said;
            played[on].push_back(std::string(resultName(play->view().lastResult)) + " " +
                                 std::to_string(play->view().runs) + "/" + std::to_string(play->view().wickets));
            pastPanels();
        }
        game.advance(3.0);
        ASSERT_NE(game.layer<GameOver>(), nullptr);
        played[on].push_back(game.layer<GameOver>()->view().match->getWinnerTeam());
        game.director().reset();
    }
    EXPECT_EQ(played[0], played[1]);
}

TEST_F(TimingHelpTest, TheFirstWonMatchTurnsItOffUnlessThePlayerHasSetIt) {
    struct Case {
        const char* name;
        int chosen;  // -1: never set in the settings, else the switch as set
        bool win;
        bool after;
    };
    const Case cases[] = {
        {"a new player loses", -1, false, true},
        {"a new player wins", -1, true, false},
        {"switched on, then a win", 1, true, true},
        {"switched off, then a loss", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs().setBool(PreferenceKeys::kTimingHelp, true);
        prefs().setBool(PreferenceKeys::kTimingHelpChosen, false);
        if (c.chosen >= 0) TimingHelp::choose(c.chosen == 1);
        playMatch(c.win);
        game.advance(3.0);
        ASSERT_NE(game.layer<GameOver>(), nullptr) << "the match is over";
        EXPECT_EQ(TimingHelp::isOn(), c.after);
        const engine::PlistDict saved = engine::readPlistFile(game.writablePath() + "preferences.plist").root.asDict();
        EXPECT_EQ(saved.count(PreferenceKeys::kTimingHelp) ? saved.at(PreferenceKeys::kTimingHelp).asBool() : true,
                  c.after);
        game.director().reset();
    }
    // Off after the first win, a later win leaves it off, and the switch turned on keeps it on.
    playMatch(true);
    game.advance(3.0);
    EXPECT_FALSE(TimingHelp::isOn());
    game.director().reset();
    TimingHelp::choose(true);
    playMatch(true);
    game.advance(3.0);
    EXPECT_TRUE(TimingHelp::isOn());
}

}  // namespace
