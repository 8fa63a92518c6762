/*
 * Runs actions on one target in a row, side by side, a set number of times or without end.
 * Sequence, Spawn and Repeat take the time since their start in updateAt and give the parts it
 * falls in their own progress; update converts a progress to that time when one composite runs
 * inside another. A part is started before its first update and stopped after its last. A
 * call-back inside an update may stop the whole composite, which clears target_, so target_ is
 * tested before going on. RepeatForever steps its inner action by frame time instead.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

namespace engine {
namespace {

float longestDuration(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    float longest = 0;
    for (const auto& a : actions) longest = std::max(longest, a->duration());
    return longest;
}

std::vector<RefPtr<FiniteTimeAction>> withoutNulls(std::vector<RefPtr<FiniteTimeAction>> actions) {
    // Nulls are taken out once here, so the code that runs the parts needs no checks for them.
    actions.erase(std::remove(actions.begin(), actions.end(), RefPtr<FiniteTimeAction>()), actions.end());
    return actions;
}

// Copies each part as well, because a part carries its own target and running state and cannot
// serve two composites at once.
std::vector<RefPtr<FiniteTimeAction>> clones(const std::vector<RefPtr<FiniteTimeAction>>& actions) {
    std::vector<RefPtr<FiniteTimeAction>> out;
    out.reserve(actions.size());
    for (const auto& a : actions) out.push_back(a->cloneFinite());
    return out;
}

// Time since the start for progress t; exactly the duration at the end so that every part
// finishes.
double timeAt(float t, float duration) { return t >= 1.0f ? double(duration) : double(t) * duration; }

}  // namespace

// --- Sequence --------------------------------------------------------------------------------

RefPtr<Sequence> Sequence::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    return makeRef<Sequence>(std::move(actions));
}

// The base gets 0 because the duration is known only once the parts are added up below.
Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions) : FiniteTimeAction(0.0f) {
    byTime_ = true;
    double end = 0;
    for (auto& a : withoutNulls(std::move(actions))) {
        // Parts lie end to end on the sequence's clock: lengths 0.5, 0 and 1 cover 0 to 0.5, 0.5
        // to 0.5 and 0.5 to 1.5. The inverse of 0 for an empty part is not used, since updateAt
        // finishes such a part as soon as it is reached.
        double start = end;
        end += a->duration();
        double length = end - start;
        parts_.push_back({std::move(a), start, end, length > 0 ? 1.0 / length : 0.0});
    }
    duration_ = float(end);
}

RefPtr<Action> Sequence::clone() const {
    std::vector<RefPtr<FiniteTimeAction>> copies;
    for (const auto& p : parts_) copies.push_back(p.action->cloneFinite());
    return create(std::move(copies));
}

void Sequence::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Only the part under way needs stopping: earlier ones were stopped as they finished, and
    // later ones have not started.
    if (current_ < parts_.size() && currentStarted_) parts_[current_].action->stop();
    currentStarted_ = false;
    FiniteTimeAction::stop();
}

void Sequence::update(float t) { updateAt(timeAt(t, duration_)); }

void Sequence::updateAt(double now) {
    // One call may finish several parts. With parts ending at 0.5 and 0.7, a step from 0.4 to 0.8
    // gives both their final update in order, then starts the third with 0.1 s already behind it.
    while (current_ < parts_.size()) {
        const Part& part = parts_[current_];
        if (!currentStarted_) {
            // Started only when its turn comes, so a part that reads the node at its start sees
            // what the parts before it left.
            part.action->startWithTarget(target_);
            currentStarted_ = true;
        }
        if (now + kTimeTolerance >= part.end) {
            part.action->update(1.0f);
            if (!target_) return;  // a call-back stopped this sequence
            part.action->stop();
            ++current_;
            currentStarted_ = false;
            continue;
        }
        part.action->update(float((now - part.start) * part.inverseLength));
        return;
    }
}

SteadyStretch Sequence::steadyStretch() const {
    if (firstStep_ || done_ || !target_ || current_ >= parts_.size() || !currentStarted_) return {};
    const Part& part = parts_[current_];
    // A composite part has parts of its own to follow: the sequence steps it.
    if (part.action->followsParts() || part.action->duration() <= 0) return {};
    // Steady while neither the part nor the sequence reaches its end (they may differ by the
    // rounding of the sequence's duration).
    return {const_cast<Sequence*>(this), part.action.get(), part.start, std::min(part.end, double(duration_)),
            part.inverseLength};
}

// --- Spawn -----------------------------------------------------------------------------------

RefPtr<Spawn> Spawn::create(std::initializer_list<RefPtr<FiniteTimeAction>> actions) {
    return create(std::vector<RefPtr<FiniteTimeAction>>(actions));
}

RefPtr<Spawn> Spawn::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    return makeRef<Spawn>(std::move(actions));
}

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions)
    : FiniteTimeAction(0.0f), actions_(withoutNulls(std::move(actions))) {
    duration_ = longestDuration(actions_);
    byTime_ = true;
}

RefPtr<Action> Spawn::clone() const { return create(clones(actions_)); }

void Spawn::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    // Sized afresh at each start, so a spawn that is run again updates all its parts.
    finished_.assign(actions_.size(), false);
    for (auto& a : actions_) a->startWithTarget(target);
}

void Spawn::stop() {
    // finished_ may still be empty if the spawn was never started, hence the size test. Parts that
    // ended earlier were stopped then and are not stopped twice.
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), true);
    FiniteTimeAction::stop();
}

void Spawn::update(float t) { updateAt(timeAt(t, duration_)); }

void Spawn::updateAt(double now) {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i].get();
        // Keeps the part alive through its own update, even if a call-back in it lets the part go.
        RefPtr<FiniteTimeAction> hold(action);
        // Parts end by their own durations: of 0.2 s and 1 s, the first gets its final update at
        // 0.2 s and is skipped while the other runs on. A part of duration 0 ends here at once, so
        // the division below does not meet zero.
        if (now + kTimeTolerance >= double(action->duration())) {
            action->update(1.0f);
            // If the update stopped this spawn, stop() has already stopped this part too.
            if (!target_) return;
            finished_[i] = true;
            action->stop();
        } else {
            action->update(float(now / double(action->duration())));
            if (!target_) return;
        }
    }
}

// --- Repeat ----------------------------------------------------------------------------------

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    return makeRef<Repeat>(std::move(action), times);
}

// The base reads the duration before the action is moved into inner_. A null action gives 0
// rounds, which keeps starting, stopping and updating away from inner_.
Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : FiniteTimeAction(action ? action->duration() * float(times) : 0.0f),
      inner_(std::move(action)),
      times_(inner_ ? times : 0) {
    byTime_ = true;
}

RefPtr<Action> Repeat::clone() const { return create(inner_ ? inner_->cloneFinite() : nullptr, times_); }

void Repeat::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    rounds_ = 0;
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (rounds_ < times_) inner_->stop();
    // Counts all rounds as over, so a second stop does not reach the inner action again.
    rounds_ = times_;
    FiniteTimeAction::stop();
}

void Repeat::update(float t) { updateAt(timeAt(t, duration_)); }

void Repeat::updateAt(double now) {
    const double each = inner_ ? double(inner_->duration()) : 0.0;
    while (rounds_ < times_) {
        // Each round's end is multiplied out from the start, so rounding does not add up over the
        // rounds. With an inner action of 0.5 s, time 0.7 finishes round one and puts round two at
        // (0.7 - 0.5) / 0.5 = 0.4. An inner duration of 0 runs all the rounds in one call.
        const double end = double(rounds_ + 1) * each;
        if (now + kTimeTolerance >= end) {
            inner_->update(1.0f);
            if (!target_) return;
            inner_->stop();
            ++rounds_;
            // Not started after the last round, so the inner action is left stopped, as stop()
            // expects once rounds_ equals times_.
            if (rounds_ < times_) inner_->startWithTarget(target_);
            continue;
        }
        inner_->update(float((now - double(rounds_) * each) / each));
        return;
    }
}

// --- RepeatForever ---------------------------------------------------------------------------

RefPtr<RepeatForever> RepeatForever::create(RefPtr<FiniteTimeAction> action) {
    return makeRef<RepeatForever>(std::move(action));
}

RefPtr<Action> RepeatForever::clone() const { return create(inner_->cloneFinite()); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // target_ is null once stopped, so a second stop leaves the inner action alone.
    if (target_) inner_->stop();
    Action::stop();
}

// Steady while the round under way is: a step that ends it starts the next.
SteadyStretch RepeatForever::steadyStretch() const { return target_ ? inner_->steadyStretch() : SteadyStretch{}; }

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A call-back in the step may have stopped this action; the inner one must not be started
    // again then.
    if (!target_ || !inner_->isDone()) return;
    // Carry the time past the end into the next round so the rhythm does not drift.
    double over = inner_->elapsed() - double(inner_->duration());
    // The leftover had to be read before this restart, which sets elapsed back to 0.
    inner_->stop();
    inner_->startWithTarget(target_);
    // The first step after a start ignores its time, so a step of 0 is spent on it before the
    // leftover is applied. An inner action of 1 s that reached 1.02 shows its start here and then
    // moves on to 0.02.
    inner_->step(0.0f);
    // target_ is tested again because the step above may also have run a call-back. The leftover
    // is capped at one round's length.
    if (target_ && over > 0 && inner_->duration() > 0) inner_->step(float(std::min(over, double(inner_->duration()))));
}

}  // namespace engine
