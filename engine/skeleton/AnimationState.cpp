/*
 * Keeps a clock for each playing animation and turns those clocks into a pose. update moves the
 * clocks and starts queued entries that have come due; apply only reads them, so a frame calls
 * update first and apply after it. A fading entry owns the one it replaces through from, and a
 * change made during a fade makes that chain longer. Animation pointers lead into data_, which is
 * held for as long as this object lives.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Queued entries start at the frame where the clock first reaches their start time; the
// tolerance absorbs float drift from adding up frame times.
constexpr float kTimeTolerance = 1e-5f;

// With a duration of 2 and a time of 5, a loop samples at 1 and a one-shot holds its end at 2.
float sampleTime(const SkeletonAnimation& animation, bool loop, float time) {
    if (animation.duration <= 0) return 0;
    if (loop) return std::fmod(time, animation.duration);
    return std::min(time, animation.duration);
}

// Rotations blend the short way round, so a bat at 170 degrees fading to -170 passes 180.
BonePose blend(const BonePose& from, const BonePose& to, float a) {
    // From 170 to -170 the difference of -340 becomes a turn of 20, so a = 0.5 gives 180. The
    // result can leave the -180 to 180 range.
    float turn = std::remainder(to.rotation - from.rotation, 360.0f);
    return {from.x + (to.x - from.x) * a, from.y + (to.y - from.y) * a, from.rotation + turn * a,
            from.scaleX + (to.scaleX - from.scaleX) * a, from.scaleY + (to.scaleY - from.scaleY) * a};
}

}  // namespace

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

bool AnimationState::setMix(const std::string& from, const std::string& to, float seconds) {
    const SkeletonAnimation* a = data_->findAnimation(from);
    const SkeletonAnimation* b = data_->findAnimation(to);
    if (!a || !b) return false;
    // The pair is directional: the way back uses the default mix unless it is set too. Negative
    // seconds become 0, which switches without a fade.
    mixes_[{a, b}] = std::max(0.0f, seconds);
    return true;
}

float AnimationState::mixTime(const SkeletonAnimation& from, const SkeletonAnimation& to) const {
    auto it = mixes_.find({&from, &to});
    return it == mixes_.end() ? data_->defaultMix : it->second;
}

AnimationState::Track* AnimationState::trackFor(int track) {
    if (track < 0 || track >= kMaxTracks) return nullptr;
    // Tracks are made on demand, and growing the vector may move them, so the returned pointer
    // holds only until the next resize.
    if (static_cast<size_t>(track) >= tracks_.size()) tracks_.resize(track + 1);
    return &tracks_[track];
}

bool AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimation* animation = data_->findAnimation(name);
    // The animation is looked up first so that an unknown name does not create a track.
    Track* t = animation ? trackFor(track) : nullptr;
    if (!t) return false;
    // Queued start times are measured on the clock of the entry before them, so they mean nothing
    // once that entry is replaced.
    t->queue.clear();
    Entry entry;
    entry.animation = animation;
    entry.loop = loop;
    start(*t, std::move(entry), 0);
    return true;
}

bool AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletonAnimation* animation = data_->findAnimation(name);
    Track* t = animation ? trackFor(track) : nullptr;
    if (!t) return false;
    Entry entry;
    entry.animation = animation;
    entry.loop = loop;
    if (!t->current && t->queue.empty()) {
        if (delay <= 0) {
            start(*t, std::move(entry), 0);
            return true;
        }
        // The wait counts from this call, not from an earlier wait on the same track.
        t->idle = 0;
        entry.startAt = delay;
        t->queue.push_back(std::move(entry));
        return true;
    }
    bool afterCurrent = t->queue.empty();
    const Entry& before = afterCurrent ? *t->current : t->queue.back();
    // An entry still in the queue has not begun, so its clock counts from 0.
    float playedSoFar = afterCurrent ? t->current->time : 0;
    float duration = before.animation->duration;
    if (delay > 0) {
        entry.startAt = delay;
    } else if (duration <= 0) {
        entry.startAt = playedSoFar;
    } else if (before.loop) {
        // The end of the cycle in progress: with a duration of 2 and 5 seconds played, floor(2.5)
        // + 1 = 3 cycles, so the start is at 6.
        entry.startAt = duration * (std::floor(playedSoFar / duration) + 1);
    } else {
        // A one-shot that ended long ago gives the present time. Using its duration instead would
        // make the new entry start late and skip its opening.
        entry.startAt = std::max(duration, playedSoFar);
    }
    t->queue.push_back(std::move(entry));
    return true;
}

void AnimationState::clearTrack(int track) {
    // The track empties at once, without a fade, and the other tracks keep their numbers.
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size()) tracks_[track] = Track();
}

void AnimationState::clearTracks() { tracks_.clear(); }

// elapsed is how far past its start time the entry already is; both its clock and its fade begin
// there. When the mix is no longer than that, the old entry is simply dropped.
void AnimationState::start(Track& track, Entry next, float elapsed) {
    auto entry = std::make_unique<Entry>(std::move(next));
    entry->time = elapsed;
    if (track.current) {
        float mix = mixTime(*track.current->animation, *entry->animation);
        if (mix > elapsed) {
            entry->mixDuration = mix;
            entry->mixElapsed = elapsed;
            entry->from = std::move(track.current);
        }
    }
    track.current = std::move(entry);
}

void AnimationState::advance(Entry& entry, float seconds) {
    entry.time += seconds;
    if (!entry.from) return;
    // The outgoing animation keeps playing while it fades, as do the ones it is itself fading
    // from.
    advance(*entry.from, seconds);
    entry.mixElapsed += seconds;
    // This also frees whatever older fades still hang below the outgoing entry.
    if (entry.mixElapsed >= entry.mixDuration) entry.from.reset();
}

void AnimationState::update(float seconds) {
    for (Track& t : tracks_) {
        if (t.current) {
            advance(*t.current, seconds);
        } else if (!t.queue.empty()) {
            t.idle += seconds;
            // Waiting 0.52 seconds for a start at 0.5 puts the new entry 0.02 seconds in, so frame
            // length does not delay the sequence.
            float late = t.idle - t.queue.front().startAt;
            if (late < -kTimeTolerance) continue;
            Entry next = std::move(t.queue.front());
            t.queue.pop_front();
            start(t, std::move(next), std::max(0.0f, late));
        } else {
            continue;
        }
        // One long frame can pass several entries. If the clock reads 3 and two entries each start
        // at 1, the first begins 2 seconds in and the second 1 second in.
        while (!t.queue.empty() && t.current->time >= t.queue.front().startAt - kTimeTolerance) {
            float late = std::max(0.0f, t.current->time - t.queue.front().startAt);
            Entry next = std::move(t.queue.front());
            t.queue.pop_front();
            start(t, std::move(next), late);
        }
    }
}

void AnimationState::applyEntry(const Entry& entry, const Skeleton& skeleton, std::vector<BonePose>& pose) const {
    const std::vector<BonePose>& setup = skeleton.setupPose();
    // Bones this animation does not key keep the pose of the tracks below.
    std::vector<BonePose> own = pose;
    float t = sampleTime(*entry.animation, entry.loop, entry.time);
    for (const BoneTimeline& timeline : entry.animation->timelines) {
        BonePose& bone = own[timeline.bone];
        if (!timeline.rotate.empty()) {
            // Keys are offsets from the setup pose, so a keyed value replaces what lower tracks
            // gave instead of adding to it.
            bone.rotation = setup[timeline.bone].rotation + timeline.rotationAt(t);
        }
        if (!timeline.translate.empty()) {
            float x, y;
            timeline.translationAt(t, x, y);
            bone.x = setup[timeline.bone].x + x;
            bone.y = setup[timeline.bone].y + y;
        }
    }
    if (!entry.from) {
        pose = std::move(own);
        return;
    }
    // The outgoing side starts from the same underlying pose, so a bone keyed only by one side
    // fades to or from what lies beneath.
    std::vector<BonePose> outgoing = pose;
    applyEntry(*entry.from, skeleton, outgoing);
    // start sets from only when the mix is longer than a non-negative elapsed time, so mixDuration
    // is above zero here.
    float a = std::min(1.0f, entry.mixElapsed / entry.mixDuration);
    for (size_t i = 0; i < pose.size(); ++i) pose[i] = blend(outgoing[i], own[i], a);
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Starting from the setup pose each time keeps the previous frame's pose from building up.
    std::vector<BonePose> pose = skeleton.setupPose();
    for (const Track& t : tracks_) {
        if (t.current) applyEntry(*t.current, skeleton, pose);
    }
    skeleton.setPose(std::move(pose));
    skeleton.updateWorldTransforms();
}

std::string AnimationState::currentAnimation(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return {};
    const Track& t = tracks_[track];
    return t.current ? t.current->animation->name : std::string();
}

bool AnimationState::isMixing(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return false;
    const Track& t = tracks_[track];
    return t.current && t.current->from;
}

}  // namespace engine
