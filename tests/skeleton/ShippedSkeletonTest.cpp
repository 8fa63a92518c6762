// The batsman as shipped in resources/morning: skins for every team, an atlas that matches its
// pictures, the size the match scene expects and animations that join up.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/plist/PlistIO.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TextureAtlas.h"

using namespace engine;

namespace {

// The trailing slash matters, because file names are appended directly.
const std::string kFolder = std::string(CREASE_RESOURCE_DIR) + "/morning/";

// A file that cannot be opened gives an empty string rather than a failure, so the caller has to
// notice it: the parsers through their error text, the PNG test through its size check.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads the skeleton first and the atlas only if that succeeded, so error keeps the first reason.
// Nothing is thrown; the first test asserts that error is empty before it looks at the data.
struct Shipped {
    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();
    TextureAtlas atlas;
    std::string error;
    Shipped() {
        if (readSkeletonJson(readFile(kFolder + "skeleton.json"), *data, error)) {
            atlas.parse(readFile(kFolder + "skeleton.atlas"), error);
        }
    }
};

const Shipped& shipped() {
    // The static is built on the first call, so the files are parsed once for all the tests in
    // this process.
    static const Shipped s;
    return s;
}

// The two lists have different shapes: the national names sit in an array under "Names", the
// franchises are the root array itself. If either file cannot be read the result is empty, which
// the caller's count of 22 turns into a failure.
std::vector<std::string> teamNames() {
    std::vector<std::string> names;
    PlistReadResult national = readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/TeamNames.plist");
    PlistReadResult franchises = readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/TeamName.plist");
    if (!national.ok || !franchises.ok) return names;
    for (const PlistValue& v : *national.root.dict()->at("Names").array()) names.push_back(v.asString());
    for (const PlistValue& v : *franchises.root.array()) names.push_back(v.asString());
    return names;
}

// Skeleton-space box of every picture in the pose but the one in the slot left out.
Rect extent(const Skeleton& skeleton, const std::string& leftOut = "") {
    // The bounds start inside out so that the first corner sets all four. If no slot gives corners
    // they stay that way and the box has a negative size.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (size_t i = 0; i < skeleton.data().slots.size(); ++i) {
        Vec2 corners[4];
        // Slots without corners to give are skipped too, as their array would hold nothing to
        // measure.
        if (skeleton.data().slots[i].name == leftOut || !skeleton.slotCorners(int(i), corners)) continue;
        for (Vec2 c : corners) {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

TEST(ShippedSkeleton, EveryTeamAndTheNetsHaveASkinDrawnFromTheAtlas) {
    const Shipped& s = shipped();
    ASSERT_TRUE(s.error.empty()) << s.error;
    std::vector<std::string> names = teamNames();
    ASSERT_EQ(names.size(), 22u);
    // The nets' skin is in neither list of teams, so it is added by hand after the count.
    names.push_back("Practice");
    for (const std::string& name : names) {
        const Skin* skin = s.data->findSkin(name);
        ASSERT_TRUE(skin) << name;
        EXPECT_FALSE(skin->regions.empty()) << name;
        for (const auto& [slot, region] : skin->regions) {
            EXPECT_TRUE(s.atlas.findRegion(region)) << name << ": " << region;
        }
    }
    // With no skin set a slot draws its attachment's own region, so these names have to be in the
    // atlas as well.
    for (const RegionAttachment& a : s.data->attachments) {
        EXPECT_TRUE(s.atlas.findRegion(a.region)) << a.name << ": " << a.region;
    }
}

TEST(ShippedSkeleton, AtlasPagesAreThePicturesBesideIt) {
    const Shipped& s = shipped();
    ASSERT_EQ(s.atlas.pages().size(), 2u);
    EXPECT_EQ(s.atlas.pages()[0].file, "skeleton.png");
    EXPECT_EQ(s.atlas.pages()[1].file, "skeleton2.png");
    for (const TextureAtlas::Page& page : s.atlas.pages()) {
        // Width and height are the big-endian words at bytes 16 and 20 of a PNG.
        std::string png = readFile(kFolder + page.file);
        // The second word ends at byte 23, so 24 bytes are enough for both reads below.
        ASSERT_GE(png.size(), 24u) << page.file;
        ASSERT_EQ(png.substr(1, 3), "PNG") << page.file;
        // Each byte goes through uint8_t first, because a plain char may be signed and a byte of
        // 0x80 or more would then spread ones over the higher bits. For example, the bytes 0, 0,
        // 4, 0 give 1024.
        auto word = [&](size_t at) {
            return (uint8_t(png[at]) << 24) | (uint8_t(png[at + 1]) << 16) | (uint8_t(png[at + 2]) << 8) |
                   uint8_t(png[at + 3]);
        };
        EXPECT_EQ(word(16), page.width) << page.file;
        EXPECT_EQ(word(20), page.height) << page.file;
    }
}

TEST(ShippedSkeleton, StandsOnTheGroundAtTheSizeTheMatchShows) {
    auto data = shipped().data;
    Skeleton skeleton(data);
    // The bat is left out because, lifted, it would add to the height. At scale 0.35 the limits of
    // 900 and 1000 are 315 and 350 points, and the lower edge of -400 is the 140 points below the
    // origin.
    Rect box = extent(skeleton, "bat");
    // The match shows him at scale 0.35: about 330 points tall, feet 140 points below his origin.
    EXPECT_GE(box.size.height, 900);
    EXPECT_LE(box.size.height, 1000);
    EXPECT_NEAR(box.minY(), -400, 30) << "the pictures' edges, a little below the soles";
    // He waits with the bat lifted over his shoulder, still well inside the picture's top.
    Rect withBat = extent(skeleton);
    EXPECT_GT(withBat.maxY(), box.maxY()) << "the bat is up";
    // 223 is the height of his origin on the screen, so the bat's top must stay below 570, which
    // is about 991 in skeleton units.
    EXPECT_LT(223 + withBat.maxY() * 0.35f, 720 - 150) << "the lifted bat stays clear of the dial";

    // Neither foot sinks into the ground (ankles 35 above it) nor does the bat dig in, at any
    // frame of either animation.
    auto tip = [&](const char* bone) {
        int b = data->findBone(bone);
        return skeleton.boneWorld(b).apply({data->bones[b].length, 0});
    };
    auto joint = [&](const char* bone) { return skeleton.boneWorld(data->findBone(bone)).apply({0, 0}); };
    for (const char* name : {"stance1", "stroke"}) {
        AnimationState state(data);
        // Played without looping, so an animation shorter than the 72 frames (1.2 s) is also
        // checked in the last pose it holds.
        state.setAnimation(0, name, false);
        for (int frame = 0; frame <= 72; ++frame) {
            // Applying before updating makes frame 0 the pose at time 0.
            state.apply(skeleton);
            // The ground is at -400 and the ankle 35 above it, at -365; the limit allows one unit
            // more. The bat's tip may go two units below the ground.
            EXPECT_GE(joint("footBack").y, -366) << name << " frame " << frame;
            EXPECT_GE(joint("footFront").y, -366) << name << " frame " << frame;
            EXPECT_GE(tip("bat").y, -402) << name << " frame " << frame;
            state.update(1.0f / 60.0f);
        }
    }
}

TEST(ShippedSkeleton, StanceLoopsSeamlesslyAndTheStrokeStartsFromTheGuard) {
    auto data = shipped().data;
    const SkeletonAnimation* stance = data->findAnimation("stance1");
    const SkeletonAnimation* stroke = data->findAnimation("stroke");
    ASSERT_TRUE(stance && stroke);
    EXPECT_NEAR(stance->duration, 1.2, 0.2);
    EXPECT_NEAR(stroke->duration, 0.4, 0.1);

    // Each call poses a fresh skeleton with a fresh state, so no pose or mix carries over from one
    // sample to the next. Looping is off so that a time equal to the duration reads the last key;
    // a loop could wrap to the start and compare the first pose with itself.
    auto poseAt = [&](const char* name, float time) {
        Skeleton skeleton(data);
        AnimationState state(data);
        state.setAnimation(0, name, false);
        state.update(time);
        state.apply(skeleton);
        return skeleton.pose();
    };
    Skeleton setup(data);
    std::vector<BonePose> loopStart = poseAt("stance1", 0), loopEnd = poseAt("stance1", stance->duration);
    std::vector<BonePose> strokeStart = poseAt("stroke", 0);
    // Position and rotation must agree at both ends of the stance or the loop would jump. Both
    // animations must also begin at the setup rotations, so the stroke starts from the pose the
    // stance starts from.
    for (size_t b = 0; b < data->bones.size(); ++b) {
        const std::string& bone = data->bones[b].name;
        EXPECT_NEAR(loopStart[b].rotation, loopEnd[b].rotation, 1e-3) << bone;
        EXPECT_NEAR(loopStart[b].x, loopEnd[b].x, 1e-3) << bone;
        EXPECT_NEAR(loopStart[b].y, loopEnd[b].y, 1e-3) << bone;
        EXPECT_NEAR(strokeStart[b].rotation, setup.pose()[b].rotation, 1e-3) << bone;
        EXPECT_NEAR(loopStart[b].rotation, setup.pose()[b].rotation, 1e-3) << bone;
    }
}

}  // namespace
