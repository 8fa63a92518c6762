#include "engine/ui/MotionStreak.h"

#include <gtest/gtest.h>

#include <cmath>

#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"
#include "tests/ui/RecordingRenderer.h"

using namespace engine;

namespace {

// The ball trail: fade 1 s, segments of at least 1 point, 15 wide, additive, on a moving ball.
struct TrailScreen {
    HeadlessGame game;
    RefPtr<Node> ball = Node::create();
    RefPtr<MotionStreak> trail;

    explicit TrailScreen(float minSegment = 1.0f) {
        enginetest::writePng(game.writablePath() + "streak.png", 32, 32);
        trail = MotionStreak::create(1.0f, minSegment, 15.0f, Color::white(), game.writablePath() + "streak.png");
        trail->setBlendMode(BlendMode::Additive);
        ball->setPosition(1000, 180);
        ball->addChild(trail, 1000);
        auto scene = Scene::create();
        scene->addChild(ball);
        game.run(scene);
        game.frame();
    }
    // The ball moves by (dx, dy) every frame for the number of frames.
    void roll(float dx, float dy, int frames) {
        for (int i = 0; i < frames; ++i) {
            ball->setPosition(ball->position() + Vec2(dx, dy));
            game.frame();
        }
    }
    std::vector<DrawCall> strips() const {
        std::vector<DrawCall> out;
        for (const DrawCall& d : game.drawCalls())
            if (d.kind == DrawCall::Kind::Strip) out.push_back(d);
        return out;
    }
};

TEST(MotionStreak, FollowsTheBallAndDrawsOneFadingStrip) {
    TrailScreen s;
    s.roll(-10, 0, 30);
    auto strips = s.strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].blend, BlendMode::Additive);
    EXPECT_NE(strips[0].texture.find("streak.png"), std::string::npos);
    EXPECT_EQ(strips[0].vertexCount, 2 * s.trail->pointCount());
    EXPECT_EQ(s.trail->pointCount(), 31u) << "where it started and one point a frame";

    // In design space, from where the ball started (tail, faded) to where it is (head, full),
    // 15 points wide across its run.
    crease_test::RecordingRenderer recorder;
    s.trail->visit(recorder, s.ball->parent()->nodeToWorldTransform() * s.ball->nodeToParentTransform(), 1.0f);
    ASSERT_EQ(recorder.strip.size(), 62u);
    const Vertex& headTop = recorder.strip[60];
    const Vertex& headBottom = recorder.strip[61];
    EXPECT_NEAR(headTop.position.x, 700, 1e-3);
    EXPECT_NEAR(std::fabs(headTop.position.y - headBottom.position.y), 15, 1e-3);
    EXPECT_NEAR((headTop.position.y + headBottom.position.y) / 2, 180, 1e-3);
    EXPECT_NEAR(recorder.strip[0].position.x, 1000, 1e-3);
    EXPECT_EQ(headTop.color.a, 255);
    EXPECT_NEAR(recorder.strip[0].color.a, 255 / 2, 2) << "half a second old: half faded";

    // Still for longer than the fade time: the old points are dropped and nothing is drawn.
    s.game.advance(1.1);
    EXPECT_LE(s.trail->pointCount(), 1u);
    EXPECT_TRUE(s.strips().empty());
}

TEST(MotionStreak, AddsAPointOnlyOnceItMovedTheMinimumSegment) {
    TrailScreen s(5.0f);
    s.roll(-2, 0, 10);  // 20 points of travel in steps of 2: a point every third frame
    EXPECT_EQ(s.trail->pointCount(), 4u);
}

TEST(MotionStreak, AHiddenTrailForgetsSoAJumpLeavesNoLine) {
    TrailScreen s;
    s.roll(-20, 0, 20);  // towards the stumps
    s.ball->setVisible(false);
    s.game.frame();
    s.ball->setPosition(1000, 180);  // placed back at the bowler's end while hidden
    s.game.frame();
    s.ball->setVisible(true);
    s.roll(-10, 0, 3);
    // Only the three frames since it showed again: nothing reaches back to the stumps.
    EXPECT_EQ(s.trail->pointCount(), 3u);
    auto strips = s.strips();
    ASSERT_EQ(strips.size(), 1u);
    EXPECT_EQ(strips[0].vertexCount, 6u);
}

}  // namespace
