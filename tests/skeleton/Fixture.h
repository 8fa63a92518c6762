// A three-bone skeleton small enough to check by hand: an arm turned straight up from (10, 0)
// with a hand at its tip showing one picture, and three animations.
#pragma once

#include <memory>
#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonJson.h"

namespace crease_test {

// Keys are offsets from the setup pose: the arm is set up at 90, so swing's last key of 90 poses
// it at 180, and steps moves the hand from x 20 to 24. Tests in several files rely on these
// numbers and on the order of the bones, where arm is 1 and hand is 2.
inline const char* kSkeletonJson = R"({
  "defaultMix": 0,
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 10, "y": 0, "rotation": 90, "length": 20},
    {"name": "hand", "parent": "arm", "x": 20}
  ],
  "attachments": {"hand": {"region": "plain/hand", "width": 4, "height": 2}},
  "slots": [{"name": "hand", "bone": "hand", "attachment": "hand", "color": "808080"}],
  "skins": {"Red": {"hand": "red/hand"}},
  "animations": {
    "swing": {"duration": 0.4, "bones": {"arm": {"rotate": [
      {"time": 0, "angle": 0}, {"time": 0.4, "angle": 90}]}}},
    "idle": {"duration": 1.0, "bones": {"arm": {"rotate": [
      {"time": 0, "angle": 0}, {"time": 0.5, "angle": -10}, {"time": 1.0, "angle": 0}]}}},
    "steps": {"duration": 1.0, "bones": {"hand": {"translate": [
      {"time": 0, "x": 0, "y": 0, "curve": "stepped"}, {"time": 0.5, "x": 4, "y": 2}]}}}
  }
})";

// A page line gives file, width and height; a region line gives x, y, width, height and name. So
// red/hand is the right half, starting at x 8.
inline const char* kAtlas =
    "# two pictures side by side\n"
    "page fixture.png 16 4\n"
    "region 0 0 8 4 plain/hand\n"
    "region 8 0 8 4 red/hand\n";

inline std::shared_ptr<const engine::SkeletonData> fixtureData() {
    auto data = std::make_shared<engine::SkeletonData>();
    std::string error;
    // Throwing stops a test at once if the fixture itself is broken.
    if (!engine::readSkeletonJson(kSkeletonJson, *data, error)) throw std::runtime_error(error);
    return data;
}

}  // namespace crease_test
