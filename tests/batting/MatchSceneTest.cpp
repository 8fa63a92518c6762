// The match scene around the balls: the first-time help, the ground, the dial at the start of
// a bowling innings, restarting, and the pause panel with the settings screen over it.

#include "tests/support/BattingFixture.h"

#include <functional>
#include <set>

#include "app/GameApplication.h"
#include "batting/GameNetPractice.h"
#include "engine/audio/Audio.h"
#include "screens/GameMenu.h"
#include "screens/Settings.h"

namespace {

// Acts as a player would: the fixture starts a scene, taps go to screen coordinates, the clock is
// advanced by hand, and the outcome is read from the scene's view(), the director's pause state
// and the sounds played. The pause helpers work on the running delivery scene, so match and nets
// share them. With the pause panel up, (360, 470) resumes, (920, 470) restarts, (360, 165) opens
// the settings and (920, 165) leaves for the main menu. A restart builds a new layer, so a pointer
// to the old one is afterwards good for comparison but not for reading.
class MatchSceneTest : public BattingFixture {
protected:
    void pressPause() {
        engine::Sprite* button = scene()->view().pauseButton;
        game.tap(button->position().x, button->position().y);
    }
    bool paused() { return game.director().isPaused(); }
};

TEST_F(MatchSceneTest, HelpIsShownOnTheFirstMatchOnly) {
    // True means the help is still due; closing it stores false, which is what keeps it away from
    // the second match below.
    prefs().setBool(PreferenceKeys::kFirstHelp, true);
    GamePlay* play = startMatch(quickMatch(true));
    ASSERT_TRUE(play->view().helpPicture);
    EXPECT_TRUE(game.isOnScreen(play->view().helpPicture));
    EXPECT_TRUE(paused());
    // Five seconds is well past the 3 s wait for a first ball, so an unarmed ball shows that the
    // pause holds the countdown too.
    game.advance(5.0);
    EXPECT_FALSE(play->view().armed) << "no ball while the help is up";
    game.tap(kPitchX, kPitchY);

    game.tap(640, 35);
    // The fallback is true, so a flag that was never written fails here just like one left on.
    EXPECT_FALSE(prefs().getBool(PreferenceKeys::kFirstHelp, true));
    EXPECT_FALSE(game.isOnScreen(play->view().helpPicture));
    EXPECT_FALSE(paused());
    EXPECT_EQ(game.effectsPlayed().back(), "sounds/click.mp3");
    // The countdown starts when the help closes, so the ball still needs its full 3 s; 3.1 leaves
    // a little slack.
    EXPECT_TRUE(waitForBall(3.1));

    GamePlay* next = startMatch(quickMatch(true));
    EXPECT_FALSE(next->view().helpPicture);
    EXPECT_FALSE(paused());
}

TEST_F(MatchSceneTest, TheNightGroundFromTwelveOClock) {
    // The switch lies exactly at 12: 11.99 still gives the morning picture and 12.0 already the
    // night one.
    const std::pair<float, const char*> cases[] = {
        {0.0f, "morning/bg.jpg"}, {10.5f, "morning/bg.jpg"}, {11.99f, "morning/bg.jpg"},
        {12.0f, "night/bg.jpg"},  {14.0f, "night/bg.jpg"},
    };
    for (const auto& [time, ground] : cases) {
        std::shared_ptr<Match> match = quickMatch(true);
        match->setTime(time);
        GamePlay* play = startMatch(match);
        ASSERT_TRUE(play->view().ground->getTexture());
        EXPECT_TRUE(play->view().ground->getTexture()->path().ends_with(ground)) << time;
    }
}

TEST_F(MatchSceneTest, BowlingFirstTheDialIsLiveAtOnce) {
    GamePlay* play = startMatch(quickMatch(false));
    EXPECT_TRUE(play->awaitsTouch());
    for (engine::Sprite* node : {play->view().needle, play->view().dialBar, play->view().dialPanel})
        EXPECT_TRUE(game.isOnScreen(node));
    const float x = play->view().needle->position().x;
    game.advance(0.1);
    EXPECT_NE(play->view().needle->position().x, x) << "the needle sweeps";
    // The batsman wears the batting side's skin: the opponent's while the player bowls, India's
    // when the player bats.
    EXPECT_EQ(play->view().batsman.skinName(), "Australia");
    EXPECT_EQ(game.currentMusic(), "sounds/crowdcheer.mp3");

    GamePlay* batting = startMatch(quickMatch(true));
    EXPECT_FALSE(batting->view().armed);
    EXPECT_FALSE(game.isOnScreen(batting->view().needle));
    EXPECT_FALSE(game.isOnScreen(batting->view().dialBar));
    EXPECT_EQ(batting->view().batsman.skinName(), "India");
    // 2.9 s without a ball and then one within 0.2 s pins the wait between 2.9 and 3.1 s.
    game.advance(2.9);
    EXPECT_FALSE(batting->view().armed);
    EXPECT_TRUE(waitForBall(0.2)) << "the first ball comes 3 s after the start";
}

TEST_F(MatchSceneTest, AStruckBallLeavesATrail) {
    GamePlay* play = startMatch(quickMatch(true));
    ASSERT_TRUE(waitForBall());
    tapAtShotTime(strokeTimeFor(*play->currentDelivery(), BallResult::Six));
    // Waits until the ball is both moved by an action and above y = 300, so it is in flight off
    // the bat and has covered enough ground for a trail to be drawn.
    ASSERT_TRUE(game.advanceUntil(
        [&] { return play->view().ball->numberOfRunningActions() > 0 && play->view().ball->position().y > 300; }, 2.0));
    const std::vector<engine::DrawCall> trail = game.drawCallsOf("streak.png");
    ASSERT_EQ(trail.size(), 1u);
    EXPECT_EQ(trail[0].kind, engine::DrawCall::Kind::Strip);
    EXPECT_EQ(trail[0].blend, engine::BlendMode::Additive);
    // As a child of the ball, the trail node goes wherever the ball goes.
    EXPECT_EQ(play->view().ballTrail->parent(), play->view().ball);
}

TEST_F(MatchSceneTest, RestartPlaysTheSameMatchAfreshWithANewPlan) {
    struct Case {
        const char* from;
        std::function<void()> open;
        engine::Vec2 restart;
    };
    // A catch is enough to bring up the over panel, so the second case needs no full over. Each
    // panel has its restart button in a different place.
    const Case cases[] = {
        {"the pause panel", [this] { pressPause(); }, {920, 470}},
        {"the over panel", [this] { playBall(BallResult::Caught); }, {330, 125}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        std::shared_ptr<Match> match = quickMatch(true);
        GamePlay* play = startMatch(match);
        // The six makes balls and runs non-zero, so the zeros checked after the restart prove a
        // reset.
        playBall(BallResult::Six);
        pressOn();
        c.open();
        // This copy shares ownership of the old deliveries and keeps them alive through the
        // restart. Without it a new delivery could be allocated at a freed address and look like
        // an old one in the comparison below.
        const DeliveryList oldPlan = play->view().plan;
        game.tap(c.restart.x, c.restart.y);

        GamePlay* again = game.layer<GamePlay>();
        ASSERT_TRUE(again);
        ASSERT_NE(again, play);
        EXPECT_EQ(again->view().match, match);
        EXPECT_EQ(again->view().balls, 0);
        EXPECT_EQ(again->view().runs, 0);
        EXPECT_FALSE(paused());
        const std::set<Bowling*> old = [&] {
            std::set<Bowling*> s;
            for (const auto& d : oldPlan) s.insert(d.get());
            return s;
        }();
        for (const auto& d : again->view().plan) EXPECT_FALSE(old.count(d.get()));
        EXPECT_TRUE(waitForBall(3.1));
    }
}

TEST_F(MatchSceneTest, ThePausePanelsFourButtons) {
    struct Case {
        const char* button;
        engine::Vec2 at;
        // The resume case may read through `before`, because that layer stays. The restart case
        // just compares the address, and the other two ignore it.
        std::function<void(GamePlay* before)> check;
    };
    const Case cases[] = {
        {"resume",
         {360, 470},
         [this](GamePlay* before) {
             EXPECT_EQ(game.layer<GamePlay>(), before);
             EXPECT_FALSE(before->view().pausePanel->isVisible());
             EXPECT_TRUE(before->view().pauseButton->isVisible());
             EXPECT_EQ(game.currentMusic(), "sounds/crowdcheer.mp3");
         }},
        {"restart",
         {920, 470},
         [this](GamePlay* before) {
             ASSERT_TRUE(game.layer<GamePlay>());
             EXPECT_NE(game.layer<GamePlay>(), before);
         }},
        {"settings",
         {360, 165},
         [this](GamePlay*) {
             EXPECT_TRUE(game.layer<Settings>());
             // Settings is pushed over the match instead of replacing it, so two scenes are on the
             // stack and the match can be returned to.
             EXPECT_EQ(game.director().sceneStackSize(), 2u);
         }},
        {"main menu",
         {920, 165},
         [this](GamePlay*) {
             EXPECT_TRUE(game.layer<GameMenu>());
             EXPECT_EQ(game.currentMusic(), "sounds/Gamebgmusic.mp3");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GamePlay* play = startMatch(quickMatch(true));
        pressPause();
        EXPECT_TRUE(paused());
        EXPECT_TRUE(game.isOnScreen(play->view().pausePanel.get()));
        EXPECT_EQ(game.currentMusic(), "sounds/Gamebgmusic.mp3");
        // Drops the sounds of starting and pausing, so the first effect recorded afterwards is the
        // click of the button under test.
        game.clearAudio();
        game.tap(c.at.x, c.at.y);
        EXPECT_EQ(game.effectsPlayed().front(), "sounds/click.mp3");
        // This holds for settings as well: the director runs while that screen is up, and the
        // match is paused again on the way back.
        EXPECT_FALSE(paused());
        c.check(play);
    }
}

TEST_F(MatchSceneTest, BackFromSettingsTheMatchIsStillPaused) {
    struct Case {
        const char* scene;
        std::function<engine::RefPtr<engine::Scene>()> build;
    };
    const Case cases[] = {
        {"match", [] { return GamePlay::scene(quickMatch(true)); }},
        {"practice", [] { return GameNetPractice::scene(practiceMatch(true)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        game.run(c.build());
        game.frame();
        ASSERT_TRUE(waitForBall());
        DeliveryLayer* layer = scene();
        pressPause();
        game.tap(360, 165);
        ASSERT_TRUE(game.layer<Settings>());
        game.back();
        // The very same layer has to come back, since a rebuilt scene would have lost the ball in
        // play.
        ASSERT_EQ(scene(), layer);
        EXPECT_TRUE(paused());
        EXPECT_TRUE(game.isOnScreen(layer->view().pausePanel.get()));
        // Sampled after the return: the ball must stay here for half a second of game time, then
        // move within 0.1 s of resuming.
        const engine::Vec2 ball = layer->view().ball->position();
        game.advance(0.5);
        EXPECT_EQ(layer->view().ball->position(), ball);

        game.tap(360, 470);
        EXPECT_FALSE(paused());
        game.advance(0.1);
        EXPECT_NE(layer->view().ball->position(), ball);
    }
}

// A player who leaves in the middle of a ball (the phone's home key, a hidden tab) comes back
// to the ball waiting on the pause panel, in a match and at the nets alike.
TEST_F(MatchSceneTest, BackFromTheBackgroundTheBallWaitsOnThePausePanel) {
    const std::function<engine::RefPtr<engine::Scene>()> scenes[] = {
        [] { return GamePlay::scene(quickMatch(true)); },
        [] { return GameNetPractice::scene(practiceMatch(true)); },
    };
    GameApplication app;
    for (const auto& build : scenes) {
        game.run(build());
        game.frame();
        ASSERT_TRUE(waitForBall());
        DeliveryLayer* layer = scene();
        // Lets the ball get under way, so the app is left in the middle of a delivery.
        game.advance(0.2);
        app.applicationDidEnterBackground();
        app.applicationWillEnterForeground();
        EXPECT_TRUE(paused());
        EXPECT_TRUE(game.isOnScreen(layer->view().pausePanel.get()));
        const engine::Vec2 ball = layer->view().ball->position();
        game.advance(0.5);
        EXPECT_EQ(layer->view().ball->position(), ball);
        game.tap(360, 470);
        EXPECT_FALSE(paused());
        // With the pause panel up already, going away and back leaves it as it is.
        pressPause();
        app.applicationDidEnterBackground();
        app.applicationWillEnterForeground();
        EXPECT_TRUE(paused());
        // One tap on resume is enough, so the second trip to the background has not stacked
        // another pause on the first.
        game.tap(360, 470);
        EXPECT_FALSE(paused());
    }
}

TEST_F(MatchSceneTest, ATouchOnThePausePanelIsNoStroke) {
    GamePlay* play = startMatch(quickMatch(true));
    ASSERT_TRUE(waitForBall());
    game.advance(0.3);
    pressPause();
    game.tap(kPitchX, kPitchY);
    // Still waiting for a touch means the tap on the pitch did not use up the ball's one stroke.
    EXPECT_TRUE(play->awaitsTouch());
    game.tap(360, 470);
    // Shot time stood still during the pause, so the stroke time worked out for this delivery
    // still gives a four.
    tapAtShotTime(strokeTimeFor(*play->currentDelivery(), BallResult::Four));
    ASSERT_TRUE(game.advanceUntil([&] { return play->view().balls == 1; }, 3.0));
    EXPECT_EQ(play->view().lastResult, BallResult::Four);
}

}  // namespace
