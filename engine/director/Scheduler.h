// Scheduler: timed call-backs keyed per target: every frame, every interval, or once after a
// delay. A timer fires in the frame where its elapsed time first reaches its delay or interval
// (within Action::kTimeTolerance). A timer scheduled during a frame starts counting in the next
// frame, so it never fires in the frame that scheduled it. Targets can be paused (their timers
// neither count nor fire). Scheduling and unscheduling from inside a call-back are safe.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // interval 0: every frame, with the frame time. Otherwise every interval seconds, with the
    // time since the last call. Replaces a timer with the same target and key.
    void schedule(Callback callback, const void* target, const std::string& key, float interval = 0.0f,
                  bool paused = false);
    // Once, after delay seconds, with the elapsed time.
    void scheduleOnce(Callback callback, const void* target, const std::string& key, float delay, bool paused = false);
    void unschedule(const std::string& key, const void* target);
    void unscheduleAllForTarget(const void* target);
    // As unscheduleAllForTarget, for a target that is going away: a new target at the same
    // address starts afresh.
    void forgetTarget(const void* target);
    bool isScheduled(const std::string& key, const void* target) const;

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // The director numbers frames; timers made in frame n start counting in frame n + 1.
    void beginFrame(std::uint64_t frame) { frame_ = frame; }
    void update(float dt);
    // Drops every timer (used between tests).
    void clear();

private:
    struct Timer {
        std::string key;
        Callback callback;
        double interval = 0.0;
        double start = 0.0;  // the target's clock when it began counting (once counting)
        std::uint64_t createdFrame = 0;
        bool once = false;
        bool cancelled = false;
        bool counting = false;  // from the first frame after the one it was made in
    };
    struct Target {
        const void* target = nullptr;
        std::size_t slot = 0;  // its place in slots_
        bool dirty = false;    // has cancelled timers to clear away
        std::vector<std::unique_ptr<Timer>> timers;
    };
    // What a frame reads for each target, in one array in the order targets were first seen:
    // most frames touch nothing else.
    struct Slot {
        std::unique_ptr<Target> target;
        double clock = 0.0;    // seconds counted: the frames in which the target was not paused
        double nextDue = 0.0;  // no timer is due before the clock reaches this
        bool paused = false;
        bool dead = false;
    };
    Target& targetFor(const void* target, bool paused);
    Target* find(const void* target) const;
    Timer* findTimer(const Target& target, const std::string& key) const;
    void add(Callback callback, const void* target, const std::string& key, double interval, bool once, bool paused);
    void cancel(Target& target, Timer& timer);
    void runTimers(std::size_t slot, double clockBefore, float dt);
    void compact();

    std::vector<Slot> slots_;
    std::unordered_map<const void*, Target*> byTarget_;
    std::vector<Target*> dirty_;
    std::uint64_t frame_ = 0;
    bool updating_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
