// Batsman: the batsman of the match and practice scenes, a skeleton in the batting side's
// skin that stands in its stance, plays its stroke and settles back between balls.
// The skeleton's own header is kept to Batsman.cpp, so the scenes that also play frame
// animations never see the two kinds of animation side by side.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class Batsman {
public:
    // The skeleton "morning/skeleton.json" at scale 0.35 in `skin`, crossfading between its
    // stance and its stroke over mixSeconds, in its stance.
    void create(const std::string& skin, float mixSeconds);
    // The node to place and add to the scene (null before create).
    engine::Node* node() const { return skeleton.get(); }

    // Track 0 cleared, the stance looping.
    void stance();
    // Track 0 cleared, the stroke played once.
    void stroke();
    // Back to the setup pose with the stance queued after whatever plays now.
    void settle();
    void setSkin(const std::string& skin);
    std::string skinName() const;
    // The animation playing on track 0, empty when none.
    std::string currentAnimation() const;

private:
    engine::RefPtr<engine::Node> skeleton;
};
