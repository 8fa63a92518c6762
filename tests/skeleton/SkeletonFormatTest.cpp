/*
 * Checks the two text readers, for skeleton JSON and for the atlas, on good input and on input
 * broken in one way at a time. The good input is the shared fixture, and most JSON cases are edits
 * of it. A refusal must do three things: return false, put a recognisable reason in the error
 * string and leave the result empty. The tables look for a fragment of the message, so its wording
 * can change around that fragment.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/skeleton/SkeletonJson.h"
#include "engine/skeleton/TextureAtlas.h"
#include "tests/skeleton/Fixture.h"

using namespace engine;
using nlohmann::json;

namespace {

// Also covers what the text leaves out: a colour of six digits gets alpha 255, and a key without a
// curve is linear. A parent given by name becomes an index, here 1 for the arm.
TEST(SkeletonJson, ReadsTheFixture) {
    auto data = crease_test::fixtureData();
    ASSERT_EQ(data->bones.size(), 3u);
    EXPECT_EQ(data->bones[2].parent, 1);
    EXPECT_EQ(data->slots[0].color, Color(128, 128, 128, 255));
    const SkeletonAnimation* steps = data->findAnimation("steps");
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->timelines[0].translate[0].curve, Curve::Stepped);
    EXPECT_EQ(steps->timelines[0].translate[1].curve, Curve::Linear);
}

TEST(SkeletonJson, BrokenFilesGiveAReasonAndAnEmptySkeleton) {
    struct Case {
        const char* why;
        std::function<void(json&)> breakIt;
        const char* reason;
    } cases[] = {
        {"no bones", [](json& j) { j["bones"] = json::array(); }, "no bones"},
        {"bones not a list", [](json& j) { j["bones"] = 3; }, "wrong type"},
        {"parent after child", [](json& j) { j["bones"][1]["parent"] = "hand"; }, "earlier bone"},
        {"same bone twice", [](json& j) { j["bones"][2]["name"] = "arm"; }, "twice"},
        {"text for a number", [](json& j) { j["bones"][1]["x"] = "10"; }, "not a number"},
        {"slot on no bone", [](json& j) { j["slots"][0]["bone"] = "leg"; }, "unknown bone"},
        {"unknown attachment", [](json& j) { j["slots"][0]["attachment"] = "foot"; }, "unknown attachment"},
        {"bad colour", [](json& j) { j["slots"][0]["color"] = "80808"; }, "RRGGBB"},
        {"flat picture", [](json& j) { j["attachments"]["hand"]["height"] = 0; }, "positive"},
        {"skin on no slot", [](json& j) { j["skins"]["Red"]["leg"] = "red/leg"; }, "unknown slot"},
        {"keys out of order", [](json& j) { j["animations"]["idle"]["bones"]["arm"]["rotate"][1]["time"] = 0; },
         "increase"},
        {"key after the end", [](json& j) { j["animations"]["swing"]["bones"]["arm"]["rotate"][1]["time"] = 0.5; },
         "outside"},
        {"unknown curve", [](json& j) { j["animations"]["swing"]["bones"]["arm"]["rotate"][0]["curve"] = "bezier"; },
         "curve"},
        {"animation of no bone", [](json& j) { j["animations"]["swing"]["bones"]["leg"] = json::object(); },
         "unknown bone"},
        {"no duration", [](json& j) { j["animations"]["swing"].erase("duration"); }, "duration"},
    };
    for (const Case& c : cases) {
        // Each case edits its own fresh copy, so the one change is what the reader must refuse.
        json document = json::parse(crease_test::kSkeletonJson);
        c.breakIt(document);
        SkeletonData data;
        std::string error;
        EXPECT_FALSE(readSkeletonJson(document.dump(), data, error)) << c.why;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.why << ": " << error;
        // Some cases fail only in the animations, after good bones and slots, and still nothing of
        // those may remain in the result.
        EXPECT_TRUE(data.empty()) << c.why;
    }
    // Text that is empty, cut short or not UTF-8, and valid JSON whose top level is not an object.
    // Any reason will do here, but there must be one and no exception may escape.
    for (const char* text : {"", "{", "[1, 2]", "null", "{\"bones\": [{\"name\": \"a\"}]", "\xff\xfe"}) {
        SkeletonData data;
        std::string error;
        EXPECT_FALSE(readSkeletonJson(text, data, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

TEST(TextureAtlas, ReadsRegionsAndRefusesBrokenLines) {
    TextureAtlas atlas;
    std::string error;
    ASSERT_TRUE(atlas.parse(crease_test::kAtlas, error)) << error;
    ASSERT_TRUE(atlas.findRegion("red/hand"));
    EXPECT_EQ(atlas.findRegion("red/hand")->pixels, Rect(8, 0, 8, 4));
    // The two spaces after the name are dropped, while the one inside it stays.
    ASSERT_TRUE(atlas.parse("page a.png 64 64\nregion 0 0 10 10 South Africa/torso  \n", error));
    EXPECT_TRUE(atlas.findRegion("South Africa/torso")) << "names keep inner spaces";

    struct Case {
        const char* text;
        const char* reason;
    } cases[] = {
        {"", "no pages"},
        {"region 0 0 4 4 a\n", "before any page"},
        {"page a.png 0 16\n", "page FILE"},
        {"page a.png 16 16\nregion 0 0 4 a\n", "region X Y"},
        {"page a.png 16 16\nregion 0 0 4 4\n", "without a name"},
        {"page a.png 16 16\nregion 10 0 8 4 a\n", "outside its page"},
        {"page a.png 16 16\nregion 0 0 4 4 a\nregion 4 0 4 4 a\n", "twice"},
        {"page a.png 16 16\nframe 0 0 4 4 a\n", "unknown entry"},
    };
    // The atlas is reused on purpose: it still holds the region read above when the first case
    // runs, so a count of 0 shows that a failed parse also drops what was there before. In the
    // "twice" case the first region is good and must go too. The region at x 10 with width 8 ends
    // at 18, past the page's 16.
    for (const Case& c : cases) {
        EXPECT_FALSE(atlas.parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
        EXPECT_EQ(atlas.regionCount(), 0u);
    }
}

}  // namespace
