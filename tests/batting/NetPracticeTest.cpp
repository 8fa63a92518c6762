// Net practice: the menu's choice, endless balls with no innings and no result, and nothing
// kept afterwards.

#include "tests/support/BattingFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "batting/GameNetPractice.h"
#include "batting/NetPractice.h"
#include "screens/GameMenu.h"

namespace {

using R = BallResult;

// Takes net practice from its menu through both sides of play, and checks the scene's counters,
// its delivery plan and the timing feedback after each touch. A ball is played by waiting for it,
// touching or stopping the needle, then advancing until the ball count rises; feedback appears at
// the touch, the result later. savedFiles() is taken before and after play, and equal maps mean
// nothing was written. The feedback tests run on this same fixture under a second suite name.
class NetPracticeTest : public BattingFixture {
protected:
    // Every file of the writable folder with its contents.
    std::map<std::string, std::string> savedFiles() const {
        // Sorted by file name, so two snapshots compare equal whatever order the folder is listed
        // in.
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(game.writablePath())) {
            // Binary mode keeps the bytes as they are on disk, so even a changed line ending would
            // show up as a difference.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream contents;
            contents << in.rdbuf();
            files[entry.path().filename().string()] = contents.str();
        }
        return files;
    }
};

TEST_F(NetPracticeTest, TheMenuOpensBattingOrBowlingPractice) {
    struct Case {
        const char* choice;
        engine::Vec2 button;
        // The highlight sits over the chosen picture, not over the button: a tap at (840, 150)
        // lights (849, 324).
        engine::Vec2 highlight;
        bool batting;
    };
    const Case cases[] = {
        {"bat", {840, 150}, {849, 324}, true},
        {"bowl", {440, 150}, {429, 324}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        game.run(NetPractice::scene());
        game.frame();
        NetPractice* menu = game.layer<NetPractice>();
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->view().highlight->isVisible());
        game.tap(c.button.x, c.button.y);
        EXPECT_TRUE(menu->view().highlight->isVisible());
        EXPECT_EQ(menu->view().highlight->position(), c.highlight);
        EXPECT_EQ(menu->view().highlight->scale(), 10.0f);
        // The menu shows the highlighted choice for a moment before it opens the nets, hence the
        // wait.
        game.advance(0.2);

        GameNetPractice* nets = game.layer<GameNetPractice>();
        ASSERT_TRUE(nets);
        EXPECT_EQ(nets->view().batting, c.batting);
        EXPECT_TRUE(nets->view().match->getIsPractice());
        EXPECT_EQ(nets->view().match->getTeamA()->getTeamName(), "India");
        EXPECT_EQ(nets->view().batsman.skinName(), "Practice");
        // 180 deliveries make 30 overs of six.
        EXPECT_EQ(nets->view().plan.size(), 180u);
        // When bowling the needle is live at once; when batting there is nothing to touch until
        // the first ball comes.
        EXPECT_EQ(nets->awaitsTouch(), !c.batting);
        EXPECT_EQ(game.currentMusic(), "");
    }
}

TEST_F(NetPracticeTest, BackLeavesForTheMainMenu) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "device back key" : "back button");
        game.run(NetPractice::scene());
        game.frame();
        // Emptied so that the exact comparison below also catches a click played twice.
        game.clearAudio();
        if (key)
            game.back();
        else
            game.tap(130, 40);
        game.frame();
        EXPECT_TRUE(game.layer<GameMenu>());
        EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    }
}

TEST_F(NetPracticeTest, WicketsAndOversGoOnCounting) {
    GameNetPractice* nets = startPractice(true);
    playBalls({R::Six, R::Six});
    // Two sixes and ten wickets make 12 balls: 12 runs for 10, shown as 2.0 overs. Ten wickets do
    // not end the session, and the same layer goes on bowling.
    playBalls(times(10, R::BowledMissed));
    EXPECT_EQ(nets->view().scoreLabel->getString(), "12/10");
    EXPECT_EQ(nets->view().oversLabel->getString(), "2.0 Overs");
    EXPECT_TRUE(waitForBall(2.1)) << "and the next ball comes";
    EXPECT_EQ(game.layer<GameNetPractice>(), nets);
}

TEST_F(NetPracticeTest, ThePlanIsRefilledWhenItRunsOut) {
    for (bool batting : {true, false}) {
        SCOPED_TRACE(batting ? "batting" : "bowling");
        GameNetPractice* nets = startPractice(batting);
        // Deliveries are told apart by address. The first set is remembered here and looked up
        // again after the refill.
        const std::set<Bowling*> first = [&] {
            std::set<Bowling*> s;
            for (const auto& d : nets->view().plan) s.insert(d.get());
            return s;
        }();
        for (int ball = 0; ball < 180; ++ball) {
            playBall(batting ? R::BowledMissed : R::DotBall);
            // A fatal failure inside a helper just leaves the helper, so it is checked here to
            // stop the loop at the ball that failed.
            ASSERT_FALSE(HasFatalFailure()) << "ball " << ball;
        }
        std::set<Bowling*> refilled;
        for (const auto& d : nets->view().plan) refilled.insert(d.get());
        // Batting adds 180 fresh deliveries to the pool, giving 360, while bowling keeps its pool
        // of 180. In both cases the first 180 must still be in the plan.
        EXPECT_EQ(nets->view().planner->getPool().size(), batting ? 360u : 180u);
        EXPECT_EQ(nets->view().plan.size(), batting ? 360u : 180u);
        for (Bowling* d : first) EXPECT_TRUE(refilled.count(d)) << "the old deliveries are kept";
        // Ball 181 is the first one past the original plan, and the count carries on from 180
        // instead of starting again.
        playBall(batting ? R::Six : R::Four);
        EXPECT_EQ(nets->view().balls, 181);
    }
}

TEST_F(NetPracticeTest, NothingIsRecorded) {
    const std::map<std::string, std::string> before = savedFiles();
    const engine::PlistDict team = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
    const engine::PlistDict results = ListManager::getInstance()->GetPlistData(kMatchListDocument.key);
    // Signed in, so that a count of zero for submitScore cannot be put down to the player being
    // signed out.
    services().setSignedIn(true);

    startPractice(true);
    // Boundaries and wickets on both sides, the results most likely to touch records, scores or
    // vibration.
    playBalls({R::Six, R::Four, R::BowledMissed, R::Caught});
    startPractice(false);
    playBalls({R::Six, R::Four, R::BowledEarly, R::Caught});

    EXPECT_EQ(savedFiles(), before);
    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kTeamDocument.key), team);
    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kMatchListDocument.key), results);
    EXPECT_EQ(callCount("submitScore"), 0u);
    EXPECT_EQ(callCount("showInterstitialAD"), 0u);
    EXPECT_EQ(callCount("vibrate"), 0u);
}

}  // namespace

namespace {

using NetFeedbackTest = NetPracticeTest;

TEST_F(NetFeedbackTest, EachStrokeIsToldHowEarlyOrLateItWasAndMarkedOnTheWindows) {
    // The crafted six window runs from 0.625 to 0.8125 s: its middle is 0.71875 s.
    useDeliveryEverywhere(craftedDelivery());
    GameNetPractice* nets = startPractice(true);
    const std::map<std::string, std::string> before = savedFiles();
    struct Case {
        float touch;
        const char* line;
        R result;
    };
    // Times are told from the window's middle: 0.8125 - 0.71875 = 0.09375 s gives LATE 94 ms, and
    // 0.71875 - 0.3 = 0.41875 s gives EARLY 419 ms. The two edges differ in result: a touch at
    // 0.625 is caught, one at 0.8125 is still a six.
    const Case cases[] = {
        {0.71875f, "PERFECT", R::Six},
        {0.625f, "EARLY 94 ms", R::Caught},
        {0.8125f, "LATE 94 ms", R::Six},
        {0.3f, "EARLY 419 ms", R::BowledEarly},
        // After "oneTime1" the stroke only swings: the ball is judged as it reaches the stumps.
        {1.75f, "LATE 1031 ms", R::BowledMissed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(waitForBall());
        EXPECT_FALSE(nets->view().feedback.line->isVisible()) << "a new ball clears the last one's timing";
        const int balls = nets->view().balls;
        tapAtShotTime(c.touch);
        // Read straight after the touch, before the ball is counted: the line must not wait for
        // the result.
        const TimingFeedback::View feedback = nets->view().feedback;
        EXPECT_TRUE(feedback.line->isVisible());
        EXPECT_EQ(feedback.line->getString(), c.line);
        ASSERT_TRUE(game.advanceUntil([&] { return nets->view().balls > balls; }, 5.0));
        // The ball's result is the one the shot time gives, and the mark sits on its colour.
        EXPECT_EQ(nets->view().lastResult, c.result);
        const engine::Sprite* under = pieceUnderMark(feedback);
        ASSERT_NE(under, nullptr);
        // Ties the strip to the judging: the piece below the mark has the colour of the result the
        // ball really got.
        EXPECT_EQ(under->color(), TimingFeedback::colourOf(c.result));
    }
    EXPECT_EQ(savedFiles(), before);
}

TEST_F(NetFeedbackTest, TheBandTheNeedleStoppedInFlashesOnTheDial) {
    GameNetPractice* nets = startPractice(false);
    for (const DialBand& band : {kDialBands[2], kDialBands[9], kDialBands[20]}) {
        SCOPED_TRACE(resultName(band.painted));
        ASSERT_TRUE(waitForBall());
        const int balls = nets->view().balls;
        // The middle of the band keeps clear of its edges, where a neighbour could be picked
        // instead.
        stopNeedleAt((band.from + band.to) / 2);
        const engine::Sprite* flash = nets->view().feedback.flash;
        EXPECT_TRUE(flash->isVisible());
        EXPECT_FLOAT_EQ(flash->position().x - nets->view().dialLeft, (band.from + band.to) / 2);
        // The flash is one sprite stretched to fit, so its drawn width, content width times scale,
        // must equal the width of the band.
        EXPECT_NEAR(flash->contentSize().width * flash->scaleX(), band.to - band.from, 0.01);
        ASSERT_TRUE(game.advanceUntil([&] { return nets->view().balls > balls; }, 5.0));
        // Compared by outcome code, so results that share a code count as the same.
        EXPECT_EQ(outcomeCode(nets->view().lastResult), outcomeCode(band.painted));
        EXPECT_FALSE(nets->view().feedback.line->isVisible()) << "no stroke timing when bowling";
    }
}

}  // namespace
