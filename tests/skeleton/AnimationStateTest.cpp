#include "engine/skeleton/AnimationState.h"

#include <gtest/gtest.h>

#include "tests/skeleton/Fixture.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kArm = 1, kHand = 2;

struct Player {
    std::shared_ptr<const SkeletonData> data = crease_test::fixtureData();
    Skeleton skeleton{data};
    AnimationState state{data};

    // Frames of 1/60 s, posing the skeleton after each as the node does.
    void play(float seconds) {
        for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) {
            state.update(kFrame);
            state.apply(skeleton);
        }
    }
    float arm() const { return skeleton.pose()[kArm].rotation; }
};

TEST(AnimationState, KeysInterpolateStepHoldAndLoop) {
    struct Case {
        const char* animation;
        bool loop;
        float time;
        int bone;
        float rotation, x;
    } cases[] = {
        {"idle", true, 0.25f, kArm, 85, 10},    // halfway to the -10 key
        {"idle", true, 1.25f, kArm, 85, 10},    // the second cycle repeats the first
        {"swing", false, 0.6f, kArm, 180, 10},  // a finished animation holds its last key
        {"steps", false, 0.45f, kHand, 0, 20},  // stepped: the first key holds until the next
        {"steps", false, 0.5f, kHand, 0, 24},  {"steps", false, 0.9f, kHand, 0, 24},  // after the last key it holds
    };
    for (const Case& c : cases) {
        Player p;
        ASSERT_TRUE(p.state.setAnimation(0, c.animation, c.loop));
        p.state.update(c.time);
        p.state.apply(p.skeleton);
        const BonePose& bone = p.skeleton.pose()[c.bone];
        EXPECT_NEAR(bone.rotation, c.rotation, 1e-3) << c.animation << " at " << c.time;
        EXPECT_NEAR(bone.x, c.x, 1e-3) << c.animation << " at " << c.time;
    }
}

TEST(AnimationState, StrokeReturnsToTheLoopThroughTheMix) {
    Player p;
    p.state.setMix("idle", "swing", 0.3f);
    p.state.setMix("swing", "idle", 0.3f);
    p.state.setAnimation(0, "idle", true);
    p.play(0.5f);
    // The game's stroke: clear the track, play the swing once, queue the loop after it.
    p.state.clearTrack(0);
    ASSERT_TRUE(p.state.addAnimation(0, "swing", false, 0));
    ASSERT_TRUE(p.state.addAnimation(0, "idle", true, 0));
    EXPECT_EQ(p.state.currentAnimation(0), "swing");
    EXPECT_FALSE(p.state.isMixing(0)) << "a cleared track has nothing to fade out";

    p.play(0.2f);
    EXPECT_NEAR(p.arm(), 135, 0.5);
    p.play(0.2f + 0.15f);
    EXPECT_EQ(p.state.currentAnimation(0), "idle");
    EXPECT_TRUE(p.state.isMixing(0));
    // Halfway through the mix: between the swing's last pose (180) and the loop's (87).
    EXPECT_NEAR(p.arm(), (180 + 87) / 2.0f, 1.0);
    p.play(0.2f);
    EXPECT_FALSE(p.state.isMixing(0));
    EXPECT_NEAR(p.arm(), 90 - 10 * 0.35f / 0.5f, 0.5) << "the loop alone, 0.35 s in";
}

TEST(AnimationState, QueuedAnimationsStartWhenTheOneBeforeEnds) {
    struct Case {
        const char* first;  // null: the track starts empty
        bool loop;
        float addAt, delay, startsAt;
    } cases[] = {
        {"swing", false, 0.1f, 0, 0.4f},  // a single play ends after its duration
        {"swing", false, 0.6f, 0, 0.6f},  // already over: at once
        {"idle", true, 0.3f, 0, 1.0f},    // a loop ends with the cycle it is in
        {"idle", true, 1.3f, 0, 2.0f},
        {"idle", true, 0.1f, 0.25f, 0.25f},  // a delay counts from the start of the one before
        {nullptr, false, 0.0f, 0.5f, 0.5f},  // an empty track waits out the delay
    };
    for (const Case& c : cases) {
        Player p;
        if (c.first) p.state.setAnimation(0, c.first, c.loop);
        p.play(c.addAt);
        p.state.addAnimation(0, "steps", false, c.delay);
        float waited = c.addAt;
        while (p.state.currentAnimation(0) != "steps" && waited < 5) {
            p.play(kFrame);
            waited += kFrame;
        }
        EXPECT_NEAR(waited, c.startsAt, kFrame * 1.01f)  // within the frame that reaches it
            << (c.first ? c.first : "empty") << " + delay " << c.delay << " added at " << c.addAt;
    }
}

TEST(AnimationState, SetAnimationDropsTheQueueAndBadRequestsChangeNothing) {
    Player p;
    p.state.setAnimation(0, "swing", false);
    p.state.addAnimation(0, "idle", true, 0);
    p.state.setAnimation(0, "steps", false);
    p.play(2.0f);
    EXPECT_EQ(p.state.currentAnimation(0), "steps");

    EXPECT_FALSE(p.state.setAnimation(0, "sweep", false));
    EXPECT_FALSE(p.state.addAnimation(0, "sweep", false, 0));
    EXPECT_FALSE(p.state.setAnimation(-1, "idle", true));
    EXPECT_FALSE(p.state.setAnimation(AnimationState::kMaxTracks, "idle", true));
    EXPECT_FALSE(p.state.setMix("idle", "sweep", 0.2f));
    EXPECT_EQ(p.state.currentAnimation(0), "steps");
    EXPECT_EQ(p.state.currentAnimation(-1), "");
    EXPECT_EQ(p.state.currentAnimation(7), "");
}

TEST(AnimationState, HigherTracksOverrideOnlyTheBonesTheyKey) {
    Player p;
    p.state.setAnimation(0, "swing", false);
    p.state.setAnimation(1, "steps", false);
    p.play(0.6f);
    EXPECT_NEAR(p.arm(), 180, 1e-3);
    EXPECT_NEAR(p.skeleton.pose()[kHand].x, 24, 1e-3);
    p.state.clearTrack(1);
    p.play(kFrame);
    EXPECT_NEAR(p.skeleton.pose()[kHand].x, 20, 1e-3);
    p.state.clearTracks();
    p.play(kFrame);
    EXPECT_NEAR(p.arm(), 90, 1e-3) << "with nothing playing the setup pose shows";
}

}  // namespace
