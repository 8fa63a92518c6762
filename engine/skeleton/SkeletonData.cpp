/*
 * Looks up skeleton parts by name and samples bone timelines at a given time. Both timeline kinds
 * share one sampler, which works on a pair of values per key.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>

namespace engine {

namespace {

// Keys are sorted by time (the reader refuses anything else).
void sample(const std::vector<Keyframe>& keys, float t, float& a, float& b) {
    // No keys means a zero offset, which leaves the bone at its setup value.
    if (keys.empty()) {
        a = b = 0;
        return;
    }
    // Finds the first key strictly later than t, so a key exactly at t is already in force. Times
    // before the first key hold its values.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t, [](float time, const Keyframe& k) { return time < k.time; });
    if (next == keys.begin()) {
        a = keys.front().a;
        b = keys.front().b;
        return;
    }
    const Keyframe& from = *(next - 1);
    if (next == keys.end() || from.curve == Curve::Stepped) {
        a = from.a;
        b = from.b;
        return;
    }
    float span = next->time - from.time;
    // For keys 10 at time 0 and 20 at time 2, t = 0.5 gives f = 0.25 and a value of 12.5.
    float f = span > 0 ? (t - from.time) / span : 1.0f;
    a = from.a + (next->a - from.a) * f;
    b = from.b + (next->b - from.b) * f;
}

// Scans in order, so the first of two equal names wins; -1 means not found.
template <class T>
int indexByName(const std::vector<T>& items, const std::string& name) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

float BoneTimeline::rotationAt(float t) const {
    // Angles are interpolated as plain numbers, so keys of 0 and 360 make a full turn.
    float angle, unused;
    sample(rotate, t, angle, unused);
    return angle;
}

void BoneTimeline::translationAt(float t, float& x, float& y) const { sample(translate, t, x, y); }

const Skin* SkeletonData::findSkin(const std::string& name) const {
    int i = indexByName(skins, name);
    // The pointer leads into the vector and holds only while that vector is not changed.
    return i < 0 ? nullptr : &skins[i];
}

const SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    int i = indexByName(animations, name);
    return i < 0 ? nullptr : &animations[i];
}

int SkeletonData::findBone(const std::string& name) const { return indexByName(bones, name); }

int SkeletonData::findSlot(const std::string& name) const { return indexByName(slots, name); }

}  // namespace engine
