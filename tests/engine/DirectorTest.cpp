// Scene changes, transitions, the frame loop, pausing and screen capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/actions/Actions.h"
#include "engine/director/Transition.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Saves.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"
#include "tests/support/ExpectedWarnings.h"

using namespace engine;
using enginetest::countedScene;
using enginetest::destroyCount;

namespace {

struct DirectorTest : ::testing::Test {
    HeadlessGame game;
    Director& director = Director::instance();
};

TEST_F(DirectorTest, ReplaceReleasesTheOldSceneAndPushKeepsItForPop) {
    // Each counter goes up when its scene is destroyed, which shows whether something still holds
    // the scene.
    auto firstGone = destroyCount(), secondGone = destroyCount(), thirdGone = destroyCount();
    game.run(countedScene(firstGone));
    director.replaceScene(countedScene(secondGone));
    EXPECT_EQ(*firstGone, 0) << "nothing changes until the tick";
    game.frame();
    EXPECT_EQ(*firstGone, 1);

    Scene* second = director.runningScene();
    int secondTimer = 0;
    second->schedule([&](float) { ++secondTimer; }, "t");
    director.pushScene(countedScene(thirdGone));
    game.advance(1);
    EXPECT_EQ(*secondGone, 0);
    EXPECT_FALSE(second->isRunning());
    // The push takes effect within a tick, so the timer may get one last call in that frame; the
    // rest of the second must add none.
    EXPECT_LE(secondTimer, 1) << "the scene underneath is paused";
    EXPECT_EQ(director.sceneStackSize(), 2u);

    director.popScene();
    game.frame();
    EXPECT_EQ(*thirdGone, 1);
    EXPECT_EQ(director.runningScene(), second);
    EXPECT_TRUE(second->isRunning());
    int before = secondTimer;
    game.advance(0.5);
    // Half a second is 30 frames of 1/60 s, with one timer call in each.
    EXPECT_EQ(secondTimer, before + 30) << "its timers run again";
}

TEST_F(DirectorTest, AHandlerMayReplaceItsOwnScene) {
    auto gone = destroyCount();
    auto scene = countedScene(gone);
    // Both handlers belong to the scene they replace and ask in the same frame. A change made on
    // the spot would destroy the scene while its own handler is still running.
    scene->runAction(CallFunc::create([&] { director.replaceScene(Scene::create()); }));
    scene->scheduleOnce([&](float) { director.replaceScene(Scene::create()); }, 0, "also");
    game.run(scene);
    // The test's own reference has to go, or the count could not reach 1.
    scene.reset();
    game.frame();
    EXPECT_EQ(*gone, 1);
    game.frames(2);
    EXPECT_TRUE(director.runningScene());
}

TEST_F(DirectorTest, TransitionsFinishInTheirStatedTime) {
    const Transition::Kind kinds[] = {Transition::Kind::SlideInFromLeft, Transition::Kind::SlideInFromRight,
                                      Transition::Kind::Fade, Transition::Kind::FadeUp};
    for (Transition::Kind kind : kinds) {
        for (bool push : {false, true}) {
            SCOPED_TRACE(std::to_string(int(kind)) + (push ? " push" : " replace"));
            auto outGone = destroyCount();
            game.run(countedScene(outGone));
            // A plain pointer, so that it does not keep the scene alive and spoil the count. After
            // a replace the scene is gone; only the push case, where the stack holds it, uses the
            // pointer again.
            Scene* out = director.runningScene();
            auto in = Scene::create();
            auto transition = Transition::create(kind, 0.5f, in);
            if (push)
                director.pushScene(transition);
            else
                director.replaceScene(transition);
            transition.reset();
            // 0.5 s is 30 frames: after 29 the transition itself is still the running scene, and
            // the 30th hands over to the incoming one.
            game.frames(29);
            EXPECT_TRUE(dynamic_cast<Transition*>(director.runningScene()));
            game.frame();
            EXPECT_EQ(director.runningScene(), in.get());
            EXPECT_TRUE(in->isRunning());
            // The incoming scene takes the transition's place on the stack and adds no level: a
            // push ends with the old and the new scene, a replace with the new one alone.
            EXPECT_EQ(director.sceneStackSize(), push ? 2u : 1u);
            EXPECT_EQ(*outGone, push ? 0 : 1);
            if (push) {
                director.popScene();
                game.frame();
                EXPECT_EQ(director.runningScene(), out);
            }
            // All eight cases share one director, so each must leave it empty for the next.
            director.reset();
        }
    }
}

TEST_F(DirectorTest, BothScenesDrawWhileASlideRuns) {
    enginetest::writePng(game.writablePath() + "old.png", 10, 10);
    enginetest::writePng(game.writablePath() + "new.png", 10, 10);
    auto out = Scene::create();
    auto in = Scene::create();
    out->addChild(Sprite::create(game.writablePath() + "old.png"));
    in->addChild(Sprite::create(game.writablePath() + "new.png"));
    game.run(out);
    director.replaceScene(Transition::slideInFromLeft(1.0f, in));
    game.advance(0.5);  // asked for between frames: it counts from the next frame on
    // Each 10 x 10 sprite sits at its scene's origin, so its left edge is at -5. Half of the 1280
    // point width moves the old one to 635 and leaves the new one at -645.
    ASSERT_EQ(game.drawCalls().size(), 2u);
    // Half way: the old scene has moved half a screen right, the new one is half a screen short.
    EXPECT_NEAR(game.drawCallsOf("old.png").at(0).corners[0].x, 640 - 5, 0.01f);
    EXPECT_NEAR(game.drawCallsOf("new.png").at(0).corners[0].x, -640 - 5, 0.01f);
}

TEST_F(DirectorTest, InputIsIgnoredWhileATransitionRuns) {
    game.run(Scene::create());
    auto in = Scene::create();
    int touches = 0;
    auto l = TouchListenerOneByOne::create();
    // The comma counts the touch and then returns false, so the listener never claims it.
    l->onTouchBegan = [&](Touch*) { return ++touches, false; };
    in->addEventListener(l);
    director.replaceScene(Transition::slideInFromRight(0.2f, in));
    game.tap(5, 5);
    game.advance(0.2);
    // Checked once the slide has had its 0.2 s: the tap was dropped, not saved up for the new
    // scene.
    EXPECT_EQ(touches, 0);
    game.tap(5, 5);
    EXPECT_EQ(touches, 1);
}

// A picture whose pixels have not come yet, as the page's backend makes one.
struct ArrivingTexture : Texture {
    // Pending from the start, so a sprite made with this texture holds its screen back until
    // arrive() is called.
    ArrivingTexture() : Texture(40, 30, "/arriving.png") { setPending(true); }
    void arrive() { setPending(false); }
};

TEST_F(DirectorTest, AScreenWaitsForItsPicturesAndTheScreenBeforeItTakesNoInput) {
    auto out = Scene::create();
    int touches = 0;
    auto l = TouchListenerOneByOne::create();
    l->onTouchBegan = [&](Touch*) { return ++touches, false; };
    out->addEventListener(l);
    game.run(out);
    for (bool slide : {false, true}) {
        SCOPED_TRACE(slide ? "slid in" : "replaced");
        auto picture = makeRef<ArrivingTexture>();
        auto in = Scene::create();
        in->addChild(Sprite::createWithTexture(picture));
        // Naming RefPtr<Scene> gives both arms of the conditional the same type.
        director.replaceScene(slide ? RefPtr<Scene>(Transition::slideInFromRight(0.2f, in)) : in);
        // Five times the length of the slide, and the old scene still runs: the slide itself does
        // not begin before the picture is there.
        game.advance(1);
        EXPECT_EQ(director.runningScene(), out.get());
        EXPECT_TRUE(director.waitingForPictures());
        touches = 0;
        game.tap(5, 5);
        EXPECT_EQ(touches, 0);

        picture->arrive();
        game.advance(0.5);
        EXPECT_EQ(director.runningScene(), in.get());
        EXPECT_FALSE(director.waitingForPictures());
        // Back to a plain screen for the next case.
        out = Scene::create();
        // The one listener moves on to each new plain screen, which is why the count is set back
        // to 0 in each round.
        out->addEventListener(l);
        director.replaceScene(out);
        game.frame();
    }
}

TEST_F(DirectorTest, StoppedFrameLoopDoesNothingAndRestarts) {
    auto scene = Scene::create();
    int timer = 0, touches = 0;
    scene->schedule([&](float) { ++timer; }, "t");
    auto l = TouchListenerOneByOne::create();
    l->onTouchBegan = [&](Touch*) { return ++touches, false; };
    scene->addEventListener(l);
    game.run(scene);
    // One frame before the stop gives the timer its first call, the 1 in both counts below.
    game.frame();
    director.stopAnimation();
    EXPECT_FALSE(director.isAnimating());
    const auto frames = director.frameCount();
    const auto drawn = game.backend().framesDrawn();
    game.tap(1, 1);
    game.advance(1);
    EXPECT_EQ(timer, 1);
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(director.frameCount(), frames);
    EXPECT_EQ(game.backend().framesDrawn(), drawn);
    director.startAnimation();
    game.advance(1);
    // 1 call before the stop and 60 in the second after the restart; the stopped second is not
    // made up for.
    EXPECT_EQ(timer, 61);
    EXPECT_EQ(touches, 0) << "taps made while stopped are not replayed";
}

TEST_F(DirectorTest, PauseStopsTimersAndActionsButNotDrawing) {
    auto scene = Scene::create();
    int timer = 0;
    scene->schedule([&](float) { ++timer; }, "t");
    auto node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(1, {60, 0}));
    game.run(scene);
    game.advance(0.5);
    director.pause();
    const auto drawn = game.backend().framesDrawn();
    game.advance(1);
    EXPECT_EQ(timer, 30);
    // The move covers 60 points in 60 frames, one a frame, but the action's first frame only
    // starts it: 30 frames give 29. The paused second adds nothing, so 30 more frames end at 59.
    EXPECT_NEAR(node->position().x, 29, 0.01f);
    EXPECT_EQ(game.backend().framesDrawn(), drawn + 60);
    director.resume();
    game.advance(0.5);
    EXPECT_EQ(timer, 60);
    EXPECT_NEAR(node->position().x, 59, 0.01f);
}

TEST_F(DirectorTest, CaptureRunsItsCallBackAfterTheNextFrame) {
    // Declared for the second capture below, which fails on purpose; an undeclared warning would
    // fail the test.
    crease_test::expectWarning("failed (as asked)");
    game.run(Scene::create());
    const std::string path = game.writablePath() + "screenshot.png";
    std::vector<std::pair<bool, std::string>> results;
    auto callback = [&](bool ok, const std::string& p) { results.push_back({ok, p}); };
    director.captureScreen(path, callback);
    // The request only waits here; the picture is taken with the next frame.
    EXPECT_TRUE(results.empty());
    game.frame();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].first);
    EXPECT_EQ(results[0].second, path);
    // Opened as binary because the PNG signature holds line-end bytes that a text stream may
    // change on some platforms.
    std::ifstream in(path, std::ios::binary);
    std::string head(8, '\0');
    in.read(head.data(), 8);
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1a\n", 8));

    game.backend().setCaptureFails(true);
    director.captureScreen(game.writablePath() + "second.png", callback);
    game.frame();
    ASSERT_EQ(results.size(), 2u);
    // A failed capture still calls back, with false, and leaves no file behind.
    EXPECT_FALSE(results[1].first);
    EXPECT_FALSE(std::filesystem::exists(game.writablePath() + "second.png"));
}

// A headless run nobody watches: the scene runs on, and only a captured frame is drawn.
TEST(DirectorUnseenFrames, OnlyACapturedFrameIsDrawn) {
    HeadlessGame::Options options;
    options.frames = HeadlessBackend::Frames::Unseen;
    HeadlessGame game(options);
    auto scene = Scene::create();
    int timer = 0;
    scene->schedule([&](float) { ++timer; }, "t");
    enginetest::writePng(game.writablePath() + "dot.png", 10, 10);
    auto sprite = Sprite::create(game.writablePath() + "dot.png");
    scene->addChild(sprite);
    sprite->runAction(MoveBy::create(1, {60, 0}));
    game.run(scene);
    game.advance(0.5);
    EXPECT_EQ(timer, 30);
    // The same 29 as in a run that draws: leaving out the drawing does not change how actions
    // advance.
    EXPECT_NEAR(sprite->position().x, 29, 0.01f);
    EXPECT_EQ(game.backend().framesDrawn(), 0u);
    EXPECT_TRUE(game.drawCalls().empty());

    bool captured = false;
    game.director().captureScreen(game.writablePath() + "shot.png",
                                  [&](bool ok, const std::string&) { captured = ok; });
    game.frame();
    EXPECT_TRUE(captured);
    // The capture needs a picture, so its frame alone is drawn; the 30 frames after it leave the
    // count at 1.
    EXPECT_EQ(game.backend().framesDrawn(), 1u);
    EXPECT_EQ(game.drawCallsOf("dot.png").size(), 1u);
    game.advance(0.5);
    EXPECT_EQ(game.backend().framesDrawn(), 1u);
}

// A told line shows over the screen at once, the latest in the place of an earlier one; what
// the save layer has to tell goes first, the told line after it.
TEST_F(DirectorTest, ATellPlayerLineShowsAtOnceAndGivesWayOnlyToTheSavesNotices) {
    game.run(Scene::create());
    game.frame();
    director.tellPlayer("first");
    game.frame();
    EXPECT_EQ(director.noticeText(), "first");
    game.advance(1.0);
    director.tellPlayer("second");
    game.frame();
    EXPECT_EQ(director.noticeText(), "second");
    // Longer than a notice stays up, so the line must have gone by itself.
    game.advance(6.5);
    EXPECT_EQ(director.noticeText(), "") << "gone after a few seconds";

    Saves::instance().tellPlayer("a repair");
    director.tellPlayer("third");
    game.frame();
    EXPECT_EQ(director.noticeText(), "a repair");
    // Takes the place of "third", which is still waiting behind the save's notice and so is never
    // shown.
    director.tellPlayer("fourth");
    game.frame();
    EXPECT_EQ(director.noticeText(), "a repair") << "a save's notice is not cut short";
    // Long enough for the save's notice to end, but not for the line that follows it to end as
    // well.
    game.advance(6.5);
    EXPECT_EQ(director.noticeText(), "fourth");
}

TEST_F(DirectorTest, PoppingTheLastSceneEndsAndResetCleansUp) {
    auto gone = destroyCount();
    game.run(countedScene(gone));
    director.popScene();
    game.frame();
    // The pop is carried out in the tick, and an empty stack means the director has ended; reset()
    // makes it usable again and sets its frame count back to 0.
    EXPECT_TRUE(director.isEnded());
    EXPECT_EQ(*gone, 1);
    director.reset();
    EXPECT_FALSE(director.isEnded());
    EXPECT_EQ(director.frameCount(), 0u);
}

TEST_F(DirectorTest, ResetReleasesNodesHeldOnlyByWaitingCallBacks) {
    // A node off the scene keeps its timers and actions waiting; their call-backs hold the
    // last references to nodes with timers and actions of their own, which go during reset.
    auto holder = Node::create();
    {
        auto byTimer = Node::create(), byAction = Node::create();
        for (Node* held : {byTimer.get(), byAction.get()}) {
            held->scheduleOnce([](float) {}, 1.0f, "own");
            held->runAction(DelayTime::create(1.0f));
        }
        // The lambdas copy the references, so when this block ends they alone keep the two nodes
        // alive.
        holder->scheduleOnce([byTimer](float) {}, 1.0f, "holds");
        holder->runAction(CallFunc::create([byAction] {}));
    }
    // Dropping the waiting call-backs destroys the held nodes, whose own timers and actions then
    // have to go while the reset is still emptying those same stores.
    director.reset();
    EXPECT_EQ(holder->numberOfRunningActions(), 0);
    EXPECT_FALSE(holder->isScheduled("holds"));
}

TEST_F(DirectorTest, LetterBoxMapsWindowPixelsToDesignPoints) {
    director.setWindowSize({1920, 1200});  // 16:10: bars above and below
    Rect view = director.viewport();
    // The design is 1280 x 720. The width allows a scale of 1920 / 1280 = 1.5, which makes the
    // height 1080 and leaves (1200 - 1080) / 2 = 60 pixels for each bar.
    EXPECT_EQ(view, Rect(0, 60, 1920, 1080));
    Vec2 topLeft = director.windowToDesign(0, 60);
    Vec2 centre = director.windowToDesign(960, 600);
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    // Window y runs down and design y runs up, so the view's top edge is 720. The centre is (600 -
    // 60) / 1.5 = 360 points below it, which is again 360.
    EXPECT_NEAR(topLeft.y, 720, 1e-3f);
    EXPECT_NEAR(centre.x, 640, 1e-3f);
    EXPECT_NEAR(centre.y, 360, 1e-3f);
}

// A screen as the game writes them.
struct ProbeLayer : Layer {
    // Shared by all instances, so it also counts a layer whose init() failed and which no scene
    // kept. A test must set it to 0 first.
    static inline int initCalls = 0;
    bool failInit = false;
    explicit ProbeLayer(bool fail = false) : failInit(fail) {}
    bool init() override {
        ++initCalls;
        return !failInit && Layer::init();
    }
};

TEST_F(DirectorTest, SceneFactoryHelpersBuildALayerInItsScene) {
    ProbeLayer::initCalls = 0;
    RefPtr<Scene> good = sceneWithLayer<ProbeLayer>();
    // The argument goes on to the layer's constructor. A layer that fails init() still gives a
    // scene, only an empty one.
    RefPtr<Scene> bad = sceneWithLayer<ProbeLayer>(true);
    EXPECT_EQ(ProbeLayer::initCalls, 2);
    ASSERT_EQ(good->children().size(), 1u);
    EXPECT_TRUE(bad->children().empty());
    EXPECT_EQ(good->children()[0]->contentSize(), Size(1280, 720));
    game.run(good);
    EXPECT_TRUE(game.layer<ProbeLayer>());
}

}  // namespace
