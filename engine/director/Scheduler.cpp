#include "engine/director/Scheduler.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

Scheduler::Target& Scheduler::targetFor(const void* target, bool paused) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) return *it->second;
    targets_.push_back(std::make_unique<Target>());
    Target* t = targets_.back().get();
    t->target = target;
    t->paused = paused;
    byTarget_[target] = t;
    return *t;
}

Scheduler::Timer* Scheduler::findTimer(const Target& target, const std::string& key) const {
    for (const auto& timer : target.timers)
        if (!timer->cancelled && timer->key == key) return timer.get();
    return nullptr;
}

void Scheduler::add(Callback callback, const void* target, const std::string& key,
                    double interval, bool once, bool paused) {
    Target& t = targetFor(target, paused);
    if (Timer* old = findTimer(t, key)) {
        old->cancelled = true;
        needsCompact_ = true;
    }
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = interval < 0 ? 0 : interval;
    timer->once = once;
    timer->createdFrame = frame_;
    t.timers.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, const void* target, const std::string& key,
                         float interval, bool paused) {
    add(std::move(callback), target, key, interval, false, paused);
}

void Scheduler::scheduleOnce(Callback callback, const void* target, const std::string& key,
                             float delay, bool paused) {
    add(std::move(callback), target, key, delay, true, paused);
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    if (Timer* timer = findTimer(*it->second, key)) {
        timer->cancelled = true;
        needsCompact_ = true;
    }
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (auto& timer : it->second->timers) timer->cancelled = true;
    needsCompact_ = true;
}

void Scheduler::forgetTarget(const void* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    for (auto& timer : it->second->timers) timer->cancelled = true;
    it->second->dead = true;
    byTarget_.erase(it);
    needsCompact_ = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    auto it = byTarget_.find(target);
    return it != byTarget_.end() && findTimer(*it->second, key) != nullptr;
}

void Scheduler::pauseTarget(const void* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) it->second->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    auto it = byTarget_.find(target);
    if (it != byTarget_.end()) it->second->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    auto it = byTarget_.find(target);
    return it != byTarget_.end() && it->second->paused;
}

// Cancelled timers are only marked; they are cleared once per frame, so unscheduling the
// timers of many nodes stays linear.
void Scheduler::update(float dt) {
    if (needsCompact_) compact();
    updating_ = true;
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        Target* t = targets_[i].get();
        for (std::size_t j = 0; j < t->timers.size(); ++j) {
            if (t->paused || t->dead) break;
            Timer* timer = t->timers[j].get();
            // A timer made in this frame starts counting in the next one.
            if (timer->cancelled || timer->createdFrame == frame_) continue;
            timer->elapsed += dt;
            if (!timer->once && timer->interval == 0.0) {
                timer->callback(dt);
                continue;
            }
            if (timer->elapsed + Action::kTimeTolerance < timer->interval) continue;
            float elapsed = float(timer->elapsed);
            if (timer->once) {
                // Cancelled first, so the call-back may schedule the same key again.
                timer->cancelled = true;
                needsCompact_ = true;
            } else {
                timer->elapsed = std::max(0.0, timer->elapsed - timer->interval);
            }
            timer->callback(elapsed);
        }
    }
    updating_ = false;
    if (needsCompact_) compact();
}

void Scheduler::compact() {
    needsCompact_ = false;
    for (auto& t : targets_) {
        auto& timers = t->timers;
        timers.erase(std::remove_if(timers.begin(), timers.end(),
                                    [](const std::unique_ptr<Timer>& x) { return x->cancelled; }),
                     timers.end());
        if (timers.empty() && !t->dead) {
            byTarget_.erase(t->target);
            t->dead = true;
        }
    }
    targets_.erase(std::remove_if(targets_.begin(), targets_.end(),
                                  [](const std::unique_ptr<Target>& t) { return t->dead; }),
                   targets_.end());
}

void Scheduler::clear() {
    frame_ = 0;
    if (updating_) {
        for (auto& t : targets_)
            for (auto& timer : t->timers) timer->cancelled = true;
        needsCompact_ = true;
        return;
    }
    targets_.clear();
    byTarget_.clear();
    needsCompact_ = false;
}

}  // namespace engine
