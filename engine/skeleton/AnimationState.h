// AnimationState: the tracks that play a skeleton's animations. Each track has a current
// animation and a queue; a change of animation on a track crossfades from the outgoing pose
// to the incoming one over the mix time of that pair (or the default mix). Higher tracks are
// laid over lower ones, bone by bone, for the bones their animations key.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class AnimationState {
public:
    static constexpr int kMaxTracks = 8;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // False, changing nothing, when either animation is unknown.
    bool setMix(const std::string& from, const std::string& to, float seconds);
    float mixTime(const SkeletonAnimation& from, const SkeletonAnimation& to) const;

    // These return false, changing nothing, for an unknown animation or a track outside
    // 0..kMaxTracks-1.
    // Replaces the track's animation and its queue; the old one fades out over the mix.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues an animation. It starts once the one before it ends (a looping one ends at the
    // close of the cycle it is in) or, with delay > 0, that many seconds after the one before
    // it started. On an empty track it starts after `delay`.
    bool addAnimation(int track, const std::string& name, bool loop, float delay);
    void clearTrack(int track);
    void clearTracks();

    void update(float seconds);
    // Poses the skeleton (local pose and world transforms): the setup pose, then each track in
    // order.
    void apply(Skeleton& skeleton) const;

    // Name of the track's current animation; empty when the track plays nothing.
    std::string currentAnimation(int track) const;
    bool isMixing(int track) const;

private:
    struct Entry {
        const SkeletonAnimation* animation = nullptr;
        bool loop = false;
        float time = 0;         // seconds played
        float startAt = 0;      // queued: when to start, on the clock of the entry before
        float mixDuration = 0;  // fading in from `from` over this long
        float mixElapsed = 0;
        std::unique_ptr<Entry> from;
    };
    struct Track {
        std::unique_ptr<Entry> current;
        std::deque<Entry> queue;
        float idle = 0;  // time an empty track has waited for its first queued entry
    };

    Track* trackFor(int track);
    void start(Track& track, Entry next, float elapsed);
    static void advance(Entry& entry, float seconds);
    void applyEntry(const Entry& entry, const Skeleton& skeleton, std::vector<BonePose>& pose) const;

    std::shared_ptr<const SkeletonData> data_;
    std::map<std::pair<const SkeletonAnimation*, const SkeletonAnimation*>, float> mixes_;
    std::vector<Track> tracks_;
};

}  // namespace engine
