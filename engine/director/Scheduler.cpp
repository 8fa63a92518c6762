#include "engine/director/Scheduler.h"

#include <algorithm>
#include <limits>

#include "engine/actions/Action.h"

namespace engine {
namespace {

constexpr double kAlways = -std::numeric_limits<double>::infinity();
constexpr double kNever = std::numeric_limits<double>::infinity();
// A target is looked at once its clock is this close to its earliest deadline; the exact test
// (elapsed time against the interval, within the tolerance) is made timer by timer.
constexpr double kLookAhead = 2 * Action::kTimeTolerance;

}  // namespace

Scheduler::Target* Scheduler::find(const void* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

Scheduler::Target& Scheduler::targetFor(const void* target, bool paused) {
    if (Target* t = find(target)) return *t;
    Slot slot;
    slot.target = std::make_unique<Target>();
    slot.paused = paused;
    Target* t = slot.target.get();
    t->target = target;
    t->slot = slots_.size();
    slots_.push_back(std::move(slot));
    byTarget_[target] = t;
    return *t;
}

Scheduler::Timer* Scheduler::findTimer(const Target& target, const std::string& key) const {
    for (const auto& timer : target.timers)
        if (!timer->cancelled && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::cancel(Target& target, Timer& timer) {
    timer.cancelled = true;
    if (!target.dirty) {
        target.dirty = true;
        dirty_.push_back(&target);
    }
    needsCompact_ = true;
}

void Scheduler::add(Callback callback, const void* target, const std::string& key, double interval, bool once,
                    bool paused) {
    Target& t = targetFor(target, paused);
    if (Timer* old = findTimer(t, key)) cancel(t, *old);
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval < 0 ? 0 : interval;
    timer->once = once;
    timer->createdFrame = frame_;
    t.timers.push_back(std::move(timer));
    // Looked at in the coming frames until it counts.
    slots_[t.slot].nextDue = kAlways;
}

void Scheduler::schedule(Callback callback, const void* target, const std::string& key, float interval, bool paused) {
    add(std::move(callback), target, key, interval, false, paused);
}

void Scheduler::scheduleOnce(Callback callback, const void* target, const std::string& key, float delay, bool paused) {
    add(std::move(callback), target, key, delay, true, paused);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    Target* t = find(target);
    if (!t) return;
    if (Timer* timer = findTimer(*t, key)) cancel(*t, *timer);
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    Target* t = find(target);
    if (!t) return;
    for (auto& timer : t->timers)
        if (!timer->cancelled) cancel(*t, *timer);
}

void Scheduler::forgetTarget(const void* target) {
    Target* t = find(target);
    if (!t) return;
    for (auto& timer : t->timers) timer->cancelled = true;
    slots_[t->slot].dead = true;
    byTarget_.erase(target);
    needsCompact_ = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    Target* t = find(target);
    return t && findTimer(*t, key) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    if (Target* t = find(target)) slots_[t->slot].paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (Target* t = find(target)) slots_[t->slot].paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    Target* t = find(target);
    return t && slots_[t->slot].paused;
}

// Each target counts its own time; a timer's elapsed time is the target's clock less the clock
// when the timer began counting. So a frame reads one slot per target and looks at the timers
// only of targets with one due (or one that runs every frame). Cancelled timers are only
// marked; they are cleared once per frame, so unscheduling the timers of many nodes stays
// linear.
void Scheduler::update(float dt) {
    if (needsCompact_) compact();
    updating_ = true;
    const double step = dt;
    for (std::size_t i = 0, n = slots_.size(); i < n; ++i) {
        Slot& slot = slots_[i];
        if (slot.paused | slot.dead) continue;
        const double before = slot.clock;
        slot.clock = before + step;
        if (slot.clock + kLookAhead < slot.nextDue) continue;
        runTimers(i, before, dt);
        n = slots_.size();  // call-backs may add targets
    }
    updating_ = false;
    if (needsCompact_) compact();
}

void Scheduler::runTimers(std::size_t i, double clockBefore, float dt) {
    // Call-backs may add targets (slots_ moves) and timers (the list grows): index, not refer.
    Target* t = slots_[i].target.get();
    double nextDue = kNever;
    for (std::size_t j = 0; j < t->timers.size(); ++j) {
        if (slots_[i].paused || slots_[i].dead) {
            // Paused (or gone) from a call-back: the timers not reached do not count this frame.
            const double counted = slots_[i].clock - clockBefore;
            for (std::size_t k = j; k < t->timers.size(); ++k) {
                Timer& rest = *t->timers[k];
                if (rest.counting) rest.start += counted;
            }
            nextDue = kAlways;
            break;
        }
        Timer* timer = t->timers[j].get();
        if (timer->cancelled) continue;
        // A timer made in this frame starts counting in the next one.
        if (timer->createdFrame == frame_) {
            nextDue = kAlways;
            continue;
        }
        if (!timer->counting) {
            timer->counting = true;
            timer->start = clockBefore;
        }
        if (!timer->once && timer->interval == 0.0) {
            nextDue = kAlways;
            timer->callback(dt);
            continue;
        }
        const double clock = slots_[i].clock;
        const double elapsed = clock - timer->start;
        if (elapsed + Action::kTimeTolerance < timer->interval) {
            nextDue = std::min(nextDue, timer->start + timer->interval);
            continue;
        }
        if (timer->once) {
            // Cancelled first, so the call-back may schedule the same key again.
            cancel(*t, *timer);
        } else {
            timer->start = elapsed > timer->interval ? timer->start + timer->interval : clock;
            nextDue = std::min(nextDue, timer->start + timer->interval);
        }
        timer->callback(float(elapsed));
    }
    slots_[i].nextDue = nextDue;
}

void Scheduler::compact() {
    needsCompact_ = false;
    // Clearing timers away runs their call-backs' destructors, which may cancel more: work on
    // a copy of the list, then hand its room back (growing it again would cost more).
    std::vector<Target*> dirty;
    dirty.swap(dirty_);
    for (Target* t : dirty) {
        t->dirty = false;
        auto& timers = t->timers;
        timers.erase(
            std::remove_if(timers.begin(), timers.end(), [](const std::unique_ptr<Timer>& x) { return x->cancelled; }),
            timers.end());
        Slot& slot = slots_[t->slot];
        if (timers.empty() && !slot.dead) {
            byTarget_.erase(t->target);
            slot.dead = true;
        }
    }
    if (dirty_.empty()) {
        dirty.clear();
        dirty_.swap(dirty);
    }
    auto firstDead = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return s.dead; });
    if (firstDead == slots_.end()) return;
    slots_.erase(std::remove_if(firstDead, slots_.end(), [](const Slot& s) { return s.dead; }), slots_.end());
    for (std::size_t i = std::size_t(firstDead - slots_.begin()); i < slots_.size(); ++i) slots_[i].target->slot = i;
}

void Scheduler::clear() {
    frame_ = 0;
    if (updating_) {
        for (auto& slot : slots_)
            for (auto& timer : slot.target->timers)
                if (!timer->cancelled) cancel(*slot.target, *timer);
        return;
    }
    // Destroying the call-backs may destroy nodes (one holding the last reference), which tell
    // this scheduler they are gone: by then it knows none of them.
    std::vector<Slot> slots;
    slots.swap(slots_);
    byTarget_.clear();
    dirty_.clear();
    needsCompact_ = false;
}

}  // namespace engine
