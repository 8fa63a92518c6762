/*
 * Checks posing without any animation, on the three-bone fixture, where results can be worked out
 * by hand. A pose holds each bone relative to its parent, and updateWorldTransforms turns it into
 * the world transforms that boneWorld returns. A changed pose therefore shows in those only after
 * that call. Skins are separate from this and change only which region a slot names.
 */
#include "engine/skeleton/Skeleton.h"

#include <gtest/gtest.h>

#include "tests/skeleton/Fixture.h"

using namespace engine;

namespace {

TEST(Skeleton, BonesChainTheirTransformsAndSlotsFollow) {
    Skeleton skeleton(crease_test::fixtureData());
    // The arm points straight up from (10, 0); the hand sits 20 along it.
    Vec2 hand = skeleton.boneWorld(2).apply({0, 0});
    EXPECT_NEAR(hand.x, 10, 1e-4);
    EXPECT_NEAR(hand.y, 20, 1e-4);

    // The 4 x 2 picture turns with the arm: its bottom-left corner lands right of the tip.
    Vec2 corners[4];
    ASSERT_TRUE(skeleton.slotCorners(0, corners));
    // The picture's bottom-left is (-2, -1) from the hand; turned by 90 degrees that is (1, -2),
    // and from (10, 20) it lands on (11, 18). The others follow counter-clockwise.
    const Vec2 expected[4] = {{11, 18}, {11, 22}, {9, 22}, {9, 18}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4) << "corner " << i;
        EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4) << "corner " << i;
    }
}

TEST(Skeleton, SetupPoseUndoesAnyPose) {
    Skeleton skeleton(crease_test::fixtureData());
    std::vector<BonePose> moved = skeleton.pose();
    moved[1].rotation = 0;
    moved[1].x = -5;
    skeleton.setPose(moved);
    skeleton.updateWorldTransforms();
    // With the arm flat at x -5, the hand 20 along it is at 15.
    EXPECT_NEAR(skeleton.boneWorld(2).apply({0, 0}).x, 15, 1e-4);
    skeleton.setToSetupPose();
    EXPECT_EQ(skeleton.pose()[1].rotation, 90);
    EXPECT_EQ(skeleton.pose()[1].x, 10);
    EXPECT_NEAR(skeleton.boneWorld(2).apply({0, 0}).x, 15, 1e-4) << "drawn as before until...";
    skeleton.updateWorldTransforms();
    EXPECT_NEAR(skeleton.boneWorld(2).apply({0, 0}).y, 20, 1e-4) << "...the world is updated";
}

TEST(Skeleton, SkinsSwapRegionsAndUnknownSkinsKeepTheCurrentOne) {
    Skeleton skeleton(crease_test::fixtureData());
    // With no skin set, the slot names its attachment's own region.
    EXPECT_EQ(skeleton.slotRegion(0), "plain/hand");
    EXPECT_TRUE(skeleton.setSkin("Red"));
    EXPECT_EQ(skeleton.slotRegion(0), "red/hand");
    EXPECT_FALSE(skeleton.setSkin("red")) << "skin names are exact";
    EXPECT_EQ(skeleton.skin()->name, "Red");
}

}  // namespace
