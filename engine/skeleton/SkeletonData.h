// SkeletonData: the immutable description of a skeleton read from its JSON file: bones in
// parent-first order, slots in draw order, region attachments, skins and animations.
// Units are skeleton units with y up; angles are degrees, counter-clockwise positive.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, length = 0;
};

// A picture fixed to a bone: its centre (x, y) and rotation are in the bone's space, width and
// height in skeleton units. `region` names the atlas region drawn when no skin replaces it.
struct RegionAttachment {
    std::string name;
    std::string region;
    float x = 0, y = 0, rotation = 0, width = 0, height = 0;
};

struct SlotData {
    std::string name;
    int bone = 0;
    int attachment = -1;  // index into SkeletonData::attachments, -1 draws nothing
    Color color;          // tints the picture (the far limbs are drawn a shade darker)
};

// A skin swaps the region drawn in some slots; slots it does not name keep the default region.
struct Skin {
    std::string name;
    std::map<int, std::string> regions;  // slot index -> region name
};

enum class Curve { Linear, Stepped };

// `a` and `b` are the keyed values: (angle, unused) for rotation, (x, y) for translation, both
// offsets from the bone's setup pose. The curve shapes the way to the next key.
struct Keyframe {
    float time = 0;
    float a = 0, b = 0;
    Curve curve = Curve::Linear;
};

struct BoneTimeline {
    int bone = 0;
    std::vector<Keyframe> rotate;
    std::vector<Keyframe> translate;

    // Offsets at time t; before the first key the first key holds, after the last the last.
    float rotationAt(float t) const;
    void translationAt(float t, float& x, float& y) const;
};

struct SkeletonAnimation {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> timelines;
};

struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<RegionAttachment> attachments;
    std::vector<Skin> skins;
    std::vector<SkeletonAnimation> animations;
    float defaultMix = 0;

    bool empty() const { return bones.empty(); }
    const Skin* findSkin(const std::string& name) const;
    const SkeletonAnimation* findAnimation(const std::string& name) const;
    int findBone(const std::string& name) const;  // -1 when absent
    int findSlot(const std::string& name) const;  // -1 when absent
};

}  // namespace engine
