/*
 * Runs skeleton nodes inside a headless game and checks them by what they draw, how their bones
 * stand and what they log. Most tests start from a batsman already looping his guard, change his
 * tracks or skin, let frames pass and then look. Timing matters throughout: a change made between
 * frames and one made from an action's call-back take effect in different frames. The last test
 * loads damaged and missing files and expects a node that stays usable but empty.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/actions/InstantActions.h"
#include "testing/HeadlessGame.h"
#include "tests/support/ExpectedWarnings.h"

using namespace engine;

namespace {

// The match scene's batsman: 0.35 at (205, 223), mixes of 0.3 s, the guard looping on track 0.
struct Batsman {
    // Declared before the node, so that it is built first and destroyed last; the node is created
    // while the game exists.
    HeadlessGame game;
    RefPtr<SkeletonNode> node = SkeletonNode::create("morning/skeleton.json", "morning/skeleton.atlas", 0.35f);

    // The mixes are set in both directions, as each pair has its own time. The frame at the end
    // gives the tests a scene that has already been updated and drawn once.
    Batsman() {
        node->setPosition(205, 223);
        node->setMix("stance1", "stroke", 0.3f);
        node->setMix("stroke", "stance1", 0.3f);
        node->setAnimation(0, "stance1", true);
        auto scene = Scene::create();
        scene->addChild(node, 100);
        game.run(scene);
        game.frame();
    }
    // The name must be one the skeleton has, since the index found is used as it is.
    float rotation(const char* bone) const {
        return node->skeleton().pose()[node->skeleton().data().findBone(bone)].rotation;
    }
};

TEST(SkeletonNode, DrawsEverySlotWithTheSkinsPictures) {
    Batsman b;
    ASSERT_FALSE(b.node->isEmpty());
    b.node->setSkin("Ember Bulls");
    b.game.frame();
    std::vector<DrawCall> quads = b.game.drawCalls();
    // One quad for each slot, in slot order; the loop below relies on this when it takes i for a
    // slot number.
    ASSERT_EQ(quads.size(), b.node->skeleton().data().slots.size());
    int franchisePage = 0;
    // Each starts at the opposite extreme of the 720 point height, so the first corner examined
    // replaces it. Heights grow upwards.
    float top = 0, bottom = 720;
    const size_t bat = size_t(b.node->skeleton().data().findSlot("bat"));
    for (size_t i = 0; i < quads.size(); ++i) {
        franchisePage += quads[i].texture.ends_with("morning/skeleton2.png");
        // The lifted bat rises over his helmet; his height is his own.
        if (i == bat) continue;
        for (const Vec2& c : quads[i].corners) top = std::max(top, c.y), bottom = std::min(bottom, c.y);
    }
    // 1 helmet + 1 shirt + 4 sleeves + 2 trouser legs = 8 quads from the second page.
    EXPECT_EQ(franchisePage, 8) << "helmet, shirt, two sleeves of each arm, two trouser legs";
    EXPECT_NEAR(top - bottom, 340, 25) << "about 330 points tall on screen";
    // 223 - 140 = 83, so the lowest corner may lie between 73 and 93.
    EXPECT_NEAR(bottom, 223 - 140, 10) << "feet on the ground below his origin";

    b.node->setSkin("Practice");
    b.game.frame();
    // Changing the skin must swap every picture back: none may remain from the second page.
    for (const DrawCall& q : b.game.drawCalls()) EXPECT_TRUE(q.texture.ends_with("morning/skeleton.png"));
}

TEST(SkeletonNode, UnknownSkinIsLoggedAndTheCurrentOneStays) {
    crease_test::expectWarning("skeleton: no skin 'india'; ignored");
    Batsman b;
    b.node->setSkin("India");
    // Clears the log after the valid skin, so that the single line counted below comes from the
    // misspelt one. Skin names are matched by case.
    b.game.clearLog();
    b.node->setSkin("india");
    EXPECT_EQ(b.node->skinName(), "India");
    EXPECT_EQ(b.game.logLines().size(), 1u);
    EXPECT_TRUE(b.game.logged("india"));
}

TEST(SkeletonNode, AStrokePlayedOnceReturnsToTheGuardThroughTheMix) {
    Batsman b;
    b.game.advance(0.5);
    // The batting touch, then the next ball's reset, as the match plays them.
    b.node->clearTrack(0);
    // On the cleared track the stroke starts without a fade from the guard.
    b.node->addAnimation(0, "stroke", false);
    b.game.advance(0.2);
    EXPECT_EQ(b.node->currentAnimation(0), "stroke");
    // Queued while the stroke is still playing, so the guard waits for its end. The checks place
    // that end between 0.2 and 0.5 s after the start.
    b.node->addAnimation(0, "stance1", true);
    b.game.advance(0.3);
    EXPECT_EQ(b.node->currentAnimation(0), "stance1");
    EXPECT_TRUE(b.node->isMixing(0));
    // The stroke has ended by 0.5 s at the latest, so the 0.3 s mix is over by 0.8 s, which is
    // now.
    b.game.advance(0.3);
    EXPECT_FALSE(b.node->isMixing(0));
    EXPECT_EQ(b.node->currentAnimation(0), "stance1");
}

TEST(SkeletonNode, SetupPoseResetsTheBonesAtOnce) {
    Batsman b;
    b.node->clearTrack(0);
    b.node->addAnimation(0, "stroke", false);
    b.game.advance(0.15);
    const auto& setup = b.node->skeleton().setupPose();
    int bat = b.node->skeleton().data().findBone("bat");
    // Makes sure there is something to undo; with the bat near its setup angle the checks below
    // would prove little.
    ASSERT_GT(std::fabs(b.rotation("bat") - setup[bat].rotation), 20) << "mid-swing";
    b.node->setToSetupPose();
    for (size_t i = 0; i < setup.size(); ++i) {
        // Compared exactly and with no frame in between: the reset puts the setup values back
        // itself and does not wait for an update.
        EXPECT_EQ(b.node->skeleton().pose()[i].rotation, setup[i].rotation);
        EXPECT_EQ(b.node->skeleton().pose()[i].x, setup[i].x);
        EXPECT_EQ(b.node->skeleton().pose()[i].y, setup[i].y);
    }
}

TEST(SkeletonNode, TheNextBallsResetGlidesFromTheFollowThroughWithoutAFlash) {
    Batsman b;
    b.node->clearTrack(0);
    b.node->addAnimation(0, "stroke", false);
    // Long enough for the stroke to finish; with nothing queued it holds its last pose.
    b.game.advance(1.0);
    size_t bat = size_t(b.node->skeleton().data().findSlot("bat"));
    // Reads the last drawn frame, not the bones, because a flash would show only in what was
    // drawn. The slot number serves as the quad's index.
    auto batCorner = [&] { return b.game.drawCalls().at(bat).corners[2]; };
    Vec2 followThrough = batCorner();
    // As the match does it, from an action's call-back after the frame's updates.
    b.node->runAction(CallFunc::create([&] {
        b.node->setToSetupPose();
        b.node->addAnimation(0, "stance1", true);
    }));
    b.game.frame();
    // The bones were reset within this frame, yet the picture must still be exactly the
    // follow-through.
    EXPECT_EQ(batCorner(), followThrough) << "no frame of the setup pose before the mix";
    b.game.frame();
    EXPECT_TRUE(b.node->isMixing(0));
    EXPECT_LT(batCorner().distance(followThrough), 40) << "the mix starts where the bat was";
    // Longer than the 0.3 s mix, so only the guard is left.
    b.game.advance(0.4);
    // The ready stance lifts the bat too, but lower and further back than the finish.
    EXPECT_GT(batCorner().distance(followThrough), 60) << "and ends in the ready stance";
    EXPECT_FALSE(b.node->isMixing(0));
}

// A batsman nobody draws (hidden, or in a run that draws no frames) poses his bones only when
// they are looked at, yet always stands as of the frame's updates: tracks changed after them,
// as the match changes them from its call-backs, show from the next frame on, as they do for a
// batsman drawn every frame and for one whose tracks change between frames.
TEST(SkeletonNode, ABatsmanNobodyDrawsStandsAsTheDrawnOne) {
    Batsman b;
    // Built like the visible batsman, with the same mixes, so that any difference in pose comes
    // from not being drawn.
    auto hiddenBatsman = [&] {
        RefPtr<SkeletonNode> node = SkeletonNode::create("morning/skeleton.json", "morning/skeleton.atlas", 0.35f);
        node->setMix("stance1", "stroke", 0.3f);
        node->setMix("stroke", "stance1", 0.3f);
        node->setVisible(false);
        b.game.runningScene()->addChild(node);
        return node;
    };
    RefPtr<SkeletonNode> hidden = hiddenBatsman();
    RefPtr<SkeletonNode> betweenFrames = hiddenBatsman();
    // Restarts the guard on all three together, as the visible one has already played since the
    // constructor and would be ahead.
    for (SkeletonNode* node : {b.node.get(), hidden.get(), betweenFrames.get()}) node->setAnimation(0, "stance1", true);
    auto allStandAlike = [&](const char* when) {
        // The reference is the batsman whose tracks change only between frames. The others must
        // match him exactly, both in their own rotation and in where the bones end up.
        const Skeleton& reference = betweenFrames->skeleton();
        for (SkeletonNode* node : {b.node.get(), hidden.get()}) {
            const Skeleton& skeleton = node->skeleton();
            for (std::size_t i = 0; i < reference.pose().size(); ++i) {
                EXPECT_EQ(skeleton.pose()[i].rotation, reference.pose()[i].rotation) << when << ", bone " << i;
                EXPECT_EQ(skeleton.boneWorld(int(i)).tx, reference.boneWorld(int(i)).tx) << when << ", bone " << i;
            }
        }
    };
    auto stroke = [](SkeletonNode* node) {
        node->clearTrack(0);
        node->addAnimation(0, "stroke", false);
    };
    b.game.advance(0.5);
    allStandAlike("in the guard");
    for (SkeletonNode* node : {b.node.get(), hidden.get()})
        node->runAction(CallFunc::create([node, stroke] { stroke(node); }));
    b.game.frame();
    // The reference has not been asked for the stroke yet, so matching him means that the other
    // two still stand in the guard.
    allStandAlike("in the frame the stroke was asked for after the updates");
    // Asked for just before the next frame, so that all three begin the stroke in the same one.
    stroke(betweenFrames.get());
    b.game.frame();
    allStandAlike("the stroke's first frame");
    b.game.advance(0.2);
    allStandAlike("mid-stroke");
    for (SkeletonNode* node : {b.node.get(), hidden.get(), betweenFrames.get()}) node->setToSetupPose();
    allStandAlike("reset to the setup pose");
    b.game.frame();
    allStandAlike("the frame after the reset");
}

TEST(SkeletonNode, ABrokenFileIsLoggedOnceAndGivesAQuietEmptySkeleton) {
    crease_test::expectWarning("; the skeleton stays empty");
    HeadlessGame game;
    std::string dir = game.writablePath();
    std::ofstream(dir + "cut.json") << R"({"bones": [{"name": "root"}], "slots": [)";
    // The region is 99 by 99 on a page of 64 by 64, so it cannot fit. Each temporary stream closes
    // at the end of its statement, so the file is complete before it is loaded.
    std::ofstream(dir + "bad.atlas") << "page skeleton.png 64 64\nregion 0 0 99 99 torso\n";
    struct Case {
        // Each case spoils one of the two files and leaves the other good; mention is the name the
        // log line must contain.
        std::string json, atlas, mention;
    } cases[] = {
        {dir + "cut.json", "morning/skeleton.atlas", "cut.json"},
        {dir + "missing.json", "morning/skeleton.atlas", "missing.json"},
        {"morning/skeleton.json", dir + "bad.atlas", "bad.atlas"},
        {"morning/skeleton.json", dir + "missing.atlas", "missing.atlas"},
    };
    for (const Case& c : cases) {
        game.clearLog();
        RefPtr<SkeletonNode> node = SkeletonNode::create(c.json, c.atlas, 0.35f);
        // Failure gives an empty node and not a null pointer, so callers need no check.
        ASSERT_TRUE(node);
        EXPECT_TRUE(node->isEmpty());
        ASSERT_EQ(game.logLines().size(), 1u) << c.mention;
        EXPECT_TRUE(game.logged(c.mention));
        // The match goes on calling it as usual.
        node->setSkin("India");
        node->setMix("stance1", "stroke", 0.3f);
        node->setAnimation(0, "stance1", true);
        node->addAnimation(0, "stroke", false);
        node->setToSetupPose();
        auto scene = Scene::create();
        scene->addChild(node);
        game.run(scene);
        game.advance(0.5);
        EXPECT_EQ(node->currentAnimation(0), "");
        EXPECT_TRUE(game.drawCalls().empty());
        // Still the one line from loading: neither the calls above nor half a second of frames may
        // add another.
        EXPECT_EQ(game.logLines().size(), 1u) << c.mention;
        game.director().reset();
    }
}

}  // namespace
