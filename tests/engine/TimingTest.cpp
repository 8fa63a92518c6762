// When timers and actions fire, to the frame, at 1/60 s steps.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/actions/Actions.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"

using namespace engine;
using enginetest::frameNow;

namespace {

struct TimingTest : ::testing::Test {
    HeadlessGame game;
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Node> node = Node::create();
    std::vector<std::uint64_t> fired;

    void SetUp() override {
        scene->addChild(node);
        game.run(scene);
    }
    std::function<void()> record() {
        return [this] { fired.push_back(frameNow()); };
    }
};

TEST_F(TimingTest, OneShotTimerFiresInTheFrameItsDelayIsReached) {
    // Scheduled between frames 0 and 1: 3.0 s is the 180th frame from then.
    node->scheduleOnce([&](float) { fired.push_back(frameNow()); }, 3.0f, "t");
    game.frames(179);
    EXPECT_TRUE(fired.empty());
    game.frame();
    EXPECT_EQ(fired, std::vector<std::uint64_t>{180});
    game.advance(5);
    EXPECT_EQ(fired.size(), 1u) << "a one-shot timer fires once";
    EXPECT_FALSE(node->isScheduled("t"));
}

TEST_F(TimingTest, TimerScheduledDuringAFrameStartsCountingInTheNext) {
    // From a touch handler, an action and a timer: a delay of 0 fires one frame later, a delay
    // of 1.0 sixty frames later, never in the frame that scheduled it.
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> seen;  // key -> (scheduled, fired)
    auto scheduleFromHere = [&](float delay, const std::string& key) {
        std::uint64_t at = frameNow();
        node->scheduleOnce([&seen, at, key](float) { seen[key] = {at, frameNow()}; }, delay, key);
    };
    node->scheduleOnce([&](float) { scheduleFromHere(0.0f, "zero-from-timer"); }, 0.5f, "a");
    node->runAction(Sequence::create(DelayTime::create(0.25f),
                                     CallFunc::create([&] { scheduleFromHere(1.0f, "one-from-action"); })));
    auto listener = TouchListenerOneByOne::create();
    listener->onTouchBegan = [&](Touch*) {
        scheduleFromHere(0.0f, "zero-from-touch");
        return false;
    };
    node->addEventListener(listener);
    game.touchDown(10, 10);  // frame 1
    game.advance(2);
    using P = std::pair<std::uint64_t, std::uint64_t>;
    EXPECT_EQ(seen, (std::map<std::string, P>{
                        {"zero-from-touch", {1, 2}}, {"one-from-action", {16, 76}}, {"zero-from-timer", {30, 31}}}));
}

TEST_F(TimingTest, IntervalTimerAndPerFrameUpdate) {
    std::vector<std::uint64_t> interval;
    int updates = 0;
    node->schedule([&](float) { interval.push_back(frameNow()); }, "half", 0.5f);
    node->schedule(
        [&](float dt) {
            EXPECT_FLOAT_EQ(dt, HeadlessGame::kFrame);
            ++updates;
        },
        "each");
    game.advance(1.5);
    EXPECT_EQ(interval, (std::vector<std::uint64_t>{30, 60, 90}));
    EXPECT_EQ(updates, 90);
}

TEST_F(TimingTest, SequenceCallsEachStepInItsFrame) {
    // Started from a timer in frame 10; instant steps run as soon as their turn comes.
    std::vector<std::pair<char, std::uint64_t>> calls;
    auto mark = [&](char c) { return CallFunc::create([&calls, c] { calls.push_back({c, frameNow()}); }); };
    node->scheduleOnce(
        [&](float) {
            node->runAction(Sequence::create(mark('a'), DelayTime::create(1.0f), mark('b'), DelayTime::create(0.5f),
                                             mark('c'), mark('d'), DelayTime::create(2.0f), mark('e')));
        },
        10 * HeadlessGame::kFrame, "start");
    game.advance(5);
    using P = std::pair<char, std::uint64_t>;
    EXPECT_EQ(calls, (std::vector<P>{{'a', 10}, {'b', 70}, {'c', 100}, {'d', 100}, {'e', 220}}));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(TimingTest, NestedAndRepeatedActionsKeepTheFrameRhythm) {
    std::vector<std::uint64_t> ticks;
    auto tick = CallFunc::create(record());
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), tick)));
    node->runAction(Sequence::create(Repeat::create(Sequence::create(DelayTime::create(0.25f)), 4),
                                     CallFunc::create([&] { ticks.push_back(frameNow()); })));
    game.advance(2.0);
    // Started between frames: the first step is frame 1.
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{31, 61, 91}));
    EXPECT_EQ(ticks, std::vector<std::uint64_t>{61});
}

TEST_F(TimingTest, StoppingActionsCancelsPendingCallBacks) {
    node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(record())));
    Action* tagged = node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(record())));
    tagged->setTag(7);
    auto other = Node::create();
    scene->addChild(other);
    other->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(record())));
    game.advance(0.5);
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    node->stopAllActions();
    game.advance(1.0);
    EXPECT_EQ(fired.size(), 1u) << "only the other node's call-back";
}

TEST_F(TimingTest, UnschedulingAndSchedulingInsideCallBacksIsSafe) {
    int a = 0, b = 0, c = 0;
    node->schedule(
        [&](float) {
            ++a;
            node->unschedule("a");  // itself
            node->unschedule("b");  // a later one, this very frame
            node->schedule([&](float) { ++c; }, "c");
        },
        "a");
    node->schedule([&](float) { ++b; }, "b");
    game.advance(0.5);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(c, 29) << "c starts the frame after it was scheduled";
}

TEST_F(TimingTest, TimersAndActionsOfANodeWaitUntilItRuns) {
    auto later = Node::create();
    later->scheduleOnce([&](float) { fired.push_back(frameNow()); }, 0.5f, "t");
    later->runAction(MoveTo::create(1.0f, {100, 0}));
    game.advance(1.0);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(later->position(), Vec2(0, 0));
    scene->addChild(later);  // frame 60 is over; it runs from frame 61
    game.advance(0.5);
    EXPECT_EQ(fired, std::vector<std::uint64_t>{90});
    EXPECT_NEAR(later->position().x, 50 - 100.0f / 60, 0.01f) << "the first step shows the start";
}

TEST_F(TimingTest, TimersStandStillWhileTheirNodeIsOffTheScene) {
    // "off" fires in frame 30 and takes its node off the scene: "later", behind it on the same
    // node, does not count frame 30, nor the 30 frames the node stays off; "every" (0.5 s)
    // fires in frame 30 before the node goes.
    std::map<std::string, std::vector<std::uint64_t>> seen;
    auto mark = [&](const std::string& key) { return [&seen, key](float) { seen[key].push_back(frameNow()); }; };
    node->schedule(mark("every"), "every", 0.5f);
    node->scheduleOnce(
        [&](float) {
            seen["off"].push_back(frameNow());
            node->removeFromParent(false);
        },
        0.5f, "off");
    node->scheduleOnce(mark("later"), 1.0f, "later");
    game.advance(1.0);  // frames 1-60
    EXPECT_EQ(seen, (std::map<std::string, std::vector<std::uint64_t>>{{"every", {30}}, {"off", {30}}}));
    scene->addChild(node);  // counts again from frame 61
    game.advance(1.0);
    EXPECT_EQ(seen["later"], std::vector<std::uint64_t>{91});
    EXPECT_EQ(seen["every"], (std::vector<std::uint64_t>{30, 90, 120}));
}

}  // namespace
