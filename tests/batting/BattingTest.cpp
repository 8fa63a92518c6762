// Batting: the player's touch on a ball in flight fixes the shot time; only the first touch of
// a ball counts, and only up to "oneTime1".

#include "tests/support/BattingFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonNode.h"

namespace {

using R = BallResult;

class BattingTest : public BattingFixture {
protected:
    // How far the ball's centre is from the batsman's blade, the line from his top hand to the
    // toe of the bat, in scene points.
    static float ballFromBlade(GamePlay* play) {
        auto* node = static_cast<engine::SkeletonNode*>(play->view().batsman.node());
        const engine::Skeleton& skeleton = node->skeleton();
        const int bat = skeleton.data().findBone("bat");
        const auto toScene = [&](engine::Vec2 local) {
            const engine::Vec2 p = skeleton.boneWorld(bat).apply(local);
            return engine::Vec2(node->position().x + p.x * node->skeletonScale(),
                                node->position().y + p.y * node->skeletonScale());
        };
        const engine::Vec2 hand = toScene({0, 0});
        const engine::Vec2 toe = toScene({skeleton.data().bones[std::size_t(bat)].length, 0});
        const engine::Vec2 ball = play->view().ball->position();
        const float dx = toe.x - hand.x, dy = toe.y - hand.y;
        const float along =
            std::clamp(((ball.x - hand.x) * dx + (ball.y - hand.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
        return ball.distance({hand.x + dx * along, hand.y + dy * along});
    }
    GamePlay* batFirst() {
        GamePlay* play = startMatch(quickMatch(true, 2));
        EXPECT_TRUE(waitForBall());
        return play;
    }
    bool waitForCount(GamePlay* play, int balls) {
        return game.advanceUntil([&] { return play->view().balls == balls; }, 5.0);
    }
};

TEST_F(BattingTest, ATouchAtExactlyOneTime1StillPlaysTheStroke) {
    GamePlay* play = batFirst();
    const Bowling* delivery = play->currentDelivery();
    const float last = delivery->getBallAtrribute("oneTime1");
    tapAtShotTime(last);
    EXPECT_FALSE(play->view().armed);
    EXPECT_EQ(play->view().batsman.currentAnimation(), "stroke");
    ASSERT_TRUE(waitForCount(play, 1));
    // In the shipped deliveries the dot-ball window closes at "oneTime1".
    EXPECT_EQ(play->view().lastResult, R::DotBall);
    EXPECT_EQ(play->view().shotTime, last);
    EXPECT_EQ(play->view().ball->position(), engine::Vec2(1280 * 0.6f, 0));
    const std::vector<std::string> heard = game.effectsPlayed();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sounds/bowled.mp3"), 0);
}

TEST_F(BattingTest, ALaterTouchOnlySwingsAndTheBallHitsTheStumps) {
    GamePlay* play = batFirst();
    const float last = play->currentDelivery()->getBallAtrribute("oneTime1");
    reachShotTime(last + engine::HeadlessGame::kFrame);
    game.touchDown(kPitchX, kPitchY);
    EXPECT_FALSE(play->view().armed);
    EXPECT_EQ(play->view().batsman.currentAnimation(), "stroke");
    EXPECT_TRUE(play->isScheduled("calculateTime")) << "the clock runs on to the stumps";
    EXPECT_FALSE(play->isScheduled("shot"));
    game.touchUp(kPitchX, kPitchY);
    ASSERT_TRUE(waitForCount(play, 1));
    EXPECT_TRUE(isBowled(play->view().lastResult));
    EXPECT_EQ(play->view().wicket->numberOfRunningActions(), 1) << "the stumps are broken";
    EXPECT_EQ(play->view().wickets, 1);
}

TEST_F(BattingTest, NoTouchIsBowledWhenTheBallReachesTheStumps) {
    for (bool vibrate : {true, false}) {
        SCOPED_TRACE(vibrate ? "vibration on" : "vibration off");
        services().clearRecordedCalls();
        if (!vibrate) prefs().setBool(PreferenceKeys::kVibrate, false);
        GamePlay* play = batFirst();
        const float full = play->currentDelivery()->getBallAtrribute("ballTimeFull");
        game.clearAudio();
        const int frames = framesUntilEffect("sounds/bowled.mp3");
        EXPECT_NEAR(frames / 60.0, full, 1.5 / 60);
        EXPECT_EQ(play->view().lastResult, R::BowledMissed);
        EXPECT_EQ(play->view().balls, 1);
        EXPECT_FALSE(play->view().ball->isVisible());
        EXPECT_EQ(play->view().wicket->numberOfRunningActions(), 1);
        EXPECT_EQ(callCount("vibrate"), vibrate ? 1u : 0u);
        // Still on 0: the crowd groans.
        const std::vector<std::string> heard = game.effectsPlayed();
        EXPECT_NE(std::find(heard.begin(), heard.end(), "sounds/ohh.mp3"), heard.end());
    }
}

TEST_F(BattingTest, ASecondTouchOnTheSameBallIsIgnored) {
    GamePlay* play = batFirst();
    const Bowling* delivery = play->currentDelivery();
    tapAtShotTime(strokeTimeFor(*delivery, R::Six));
    game.tap(kPitchX, kPitchY);
    game.tap(kPitchX, kPitchY);
    ASSERT_TRUE(waitForCount(play, 1));
    EXPECT_EQ(play->view().lastResult, R::Six);
    EXPECT_EQ(play->view().runs, 6);
}

TEST_F(BattingTest, TouchesBetweenBallsChangeNothing) {
    GamePlay* play = batFirst();
    playBall(R::Four);
    // The two seconds before the next ball.
    for (int i = 0; i < 3; ++i) game.tap(kPitchX, kPitchY);
    EXPECT_FALSE(play->view().armed);
    EXPECT_EQ(play->view().runs, 4);
    EXPECT_EQ(play->view().balls, 1);
    EXPECT_TRUE(waitForBall(2.0));

    // A ball with no touch leaves the touch armed; a tap afterwards only swings the bat.
    playBall(R::BowledMissed);
    ASSERT_TRUE(play->view().overPanel->isVisible());
    EXPECT_TRUE(play->view().armed);
    const float shotTime = play->view().shotTime;
    game.tap(kPitchX, kPitchY);
    EXPECT_FALSE(play->view().armed);
    EXPECT_EQ(play->view().batsman.currentAnimation(), "stroke");
    game.advance(3.0);
    EXPECT_EQ(play->view().shotTime, shotTime);
    EXPECT_EQ(play->view().balls, 2);
    EXPECT_EQ(play->view().wickets, 1);
    EXPECT_TRUE(play->view().overPanel->isVisible());
    EXPECT_FALSE(play->awaitsTouch());
}

TEST_F(BattingTest, TheSwingMeetsTheBallWhereItIsStruck) {
    // A stroke in the middle of a window of a shipped delivery, the player's touch or the
    // computer's shot picked by the needle: on the frame the ball is struck the swinging blade
    // is at the ball, for the hits timed as the ball reaches the batsman and for the early
    // ones that meet it in front of him.
    for (bool batting : {true, false}) {
        for (const char* difficulty : {"Easy", "Medium", "Difficult"}) {
            // The dial has no band for a two.
            for (R result : {R::Six, R::Four, batting ? R::Two : R::Three, R::Caught}) {
                SCOPED_TRACE(std::string(batting ? "batting, " : "bowling, ") + difficulty + " " + resultName(result));
                useDeliveryEverywhere(shippedDelivery(difficulty, 1));
                GamePlay* play = startMatch(quickMatch(batting, 2));
                ASSERT_TRUE(waitForBall());
                if (batting) reachShotTime(strokeTimeFor(*play->currentDelivery(), result));
                game.clearAudio();
                if (batting)
                    game.touchDown(kPitchX, kPitchY);
                else
                    stopNeedleAt(bandMiddleFor(result));
                ASSERT_GT(framesUntilEffect("sounds/bat_shot1.mp3"), 0);
                EXPECT_EQ(play->view().batsman.currentAnimation(), "stroke");
                EXPECT_LT(ballFromBlade(play), 30.0f) << "ball at " << play->view().ball->position().x;
                if (batting) game.touchUp(kPitchX, kPitchY);
                ASSERT_TRUE(waitForCount(play, 1));
                EXPECT_EQ(play->view().lastResult, result);
            }
        }
    }
}

TEST_F(BattingTest, EachResultPlaysOutAtItsMomentOfTheDelivery) {
    useDeliveryEverywhere(craftedDelivery());
    struct Case {
        float t;
        R result;
        const char* sound;
        int frames;  // from the touch to the play-out
        const char* why;
    };
    const Case cases[] = {
        {0.9375f, R::Three, "sounds/bat_shot1.mp3", 1, "its moment has passed: at once"},
        {0.8f, R::Six, "sounds/bat_shot1.mp3", 1, "the six of two overlapping windows, at once"},
        {0.84375f, R::Four, "sounds/bat_shot1.mp3", 7, "0.09375 s after the stroke"},
        {0.5625f, R::Caught, "sounds/bat_shot1.mp3", 20, "0.3125 s after the stroke"},
        {1.125f, R::Two, "sounds/bat_shot1.mp3", 1, "on the stroke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GamePlay* play = batFirst();
        reachShotTime(c.t);
        game.clearAudio();
        game.touchDown(kPitchX, kPitchY);
        EXPECT_EQ(framesUntilEffect(c.sound), c.frames);
        game.touchUp(kPitchX, kPitchY);
        ASSERT_TRUE(waitForCount(play, 1));
        EXPECT_EQ(play->view().lastResult, c.result);
        EXPECT_EQ(play->view().runs, std::max(0, outcomeCode(c.result)));
    }
}

}  // namespace

namespace {

class KeysTest : public BattingTest {
protected:
    bool paused() { return game.director().isPaused(); }
};

TEST_F(KeysTest, SpaceOrEnterPlaysTheStrokeOrStopsTheNeedleAsATouchWould) {
    useDeliveryEverywhere(craftedDelivery());
    GamePlay* play = startMatch(quickMatch(true, 1));
    // Batting: Space in the six window is a six, Enter in the catch window a catch.
    for (const auto& [key, t, wanted] : {std::tuple{engine::KeyCode::Space, 0.71875f, R::Six},
                                         std::tuple{engine::KeyCode::Enter, 0.5625f, R::Caught}}) {
        ASSERT_TRUE(waitForBall());
        const int balls = play->view().balls;
        reachShotTime(t);
        game.press(key);
        EXPECT_FALSE(play->view().armed);
        EXPECT_EQ(play->view().shotTime, t);
        ASSERT_TRUE(game.advanceUntil([&] { return play->view().balls > balls; }, 5.0));
        EXPECT_EQ(play->view().lastResult, wanted);
        pressOn();
    }
    // Bowling: Enter stops the needle where it stands.
    GamePlay* bowl = startMatch(quickMatch(false, 1));
    ASSERT_TRUE(waitForBall());
    bowl->view().needle->stopAllActions();
    // The middle of the band that takes the middle of the three's window for its shot time.
    bowl->view().needle->setPositionX(bowl->view().dialLeft + (162 + 245) / 2.0f);
    game.press(engine::KeyCode::Enter);
    ASSERT_TRUE(game.advanceUntil([&] { return bowl->view().balls == 1; }, 5.0));
    EXPECT_EQ(bowl->view().lastResult, R::Three);
}

// P pauses and P resumes, Escape likewise, in a match and at the nets; the ball stands still
// in between and goes on from where it stood.
TEST_F(KeysTest, POrEscapePausesAndEitherResumes) {
    struct Case {
        const char* scene;
        engine::KeyCode pause, resume;
    };
    const Case cases[] = {
        {"match", engine::KeyCode::Pause, engine::KeyCode::Pause},
        {"match", engine::KeyCode::Back, engine::KeyCode::Back},
        {"match", engine::KeyCode::Pause, engine::KeyCode::Back},
        {"practice", engine::KeyCode::Pause, engine::KeyCode::Pause},
        {"practice", engine::KeyCode::Back, engine::KeyCode::Back},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(int(c.pause)) + "/" + std::to_string(int(c.resume)));
        if (std::string(c.scene) == "match") {
            startMatch(quickMatch(true));
        } else {
            startPractice(true);
        }
        ASSERT_TRUE(waitForBall());
        DeliveryLayer* layer = scene();
        game.press(c.pause);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(game.isOnScreen(layer->view().pausePanel.get()));
        const engine::Vec2 ball = layer->view().ball->position();
        game.advance(0.5);
        EXPECT_EQ(layer->view().ball->position(), ball);
        // The stroke keys play nothing under the panel.
        game.press(engine::KeyCode::Space);
        EXPECT_TRUE(layer->awaitsTouch());

        game.clearAudio();
        game.press(c.resume);
        EXPECT_FALSE(paused());
        EXPECT_FALSE(layer->view().pausePanel->isVisible());
        EXPECT_TRUE(layer->view().pauseButton->isVisible());
        EXPECT_EQ(game.effectsPlayed().front(), "sounds/click.mp3");
        EXPECT_EQ(game.currentMusic(), "sounds/crowdcheer.mp3");
        EXPECT_EQ(scene(), layer);
        game.advance(0.1);
        EXPECT_NE(layer->view().ball->position(), ball);

        // And again: the keys pause the same scene a second time.
        game.press(c.pause);
        EXPECT_TRUE(paused());
        game.press(c.resume);
        EXPECT_FALSE(paused());
    }
}

TEST_F(KeysTest, EscapeOnTheFirstTimeHelpIsItsContinue) {
    prefs().setBool(PreferenceKeys::kFirstHelp, true);
    GamePlay* play = startMatch(quickMatch(true));
    ASSERT_TRUE(game.isOnScreen(play->view().helpPicture));
    EXPECT_TRUE(game.hasVisibleLabel("OR PRESS SPACE OR ENTER"));
    game.press(engine::KeyCode::Pause);
    EXPECT_TRUE(game.isOnScreen(play->view().helpPicture)) << "P is no continue";
    EXPECT_FALSE(play->view().pausePanel->isVisible());

    game.back();
    EXPECT_FALSE(game.isOnScreen(play->view().helpPicture));
    EXPECT_FALSE(play->view().pausePanel->isVisible()) << "the same press does not pause as well";
    EXPECT_FALSE(paused());
    EXPECT_FALSE(prefs().getBool(PreferenceKeys::kFirstHelp, true));
    EXPECT_TRUE(waitForBall(3.1));
}

}  // namespace
