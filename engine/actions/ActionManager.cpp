#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// A step reads the record, the node and the actions it steps: for records a few ahead those are
// fetched while this one steps (the running clock and part of a steady stretch, else the first
// action). Written out in the loop: the compiler drops a call to a function that does nothing
// but prefetch.
constexpr std::size_t kFetchAhead = 8;

inline void fetchAction(const Action* action) {
    // An action spans two lines, wherever it starts.
    __builtin_prefetch(action);
    __builtin_prefetch(reinterpret_cast<const char*>(action) + 64);
}

}  // namespace

void ActionManager::Record::append(RefPtr<Action> action) {
    steady.leaf = nullptr;  // a stretch belongs to a lone action
    if (count < kInline) {
        first[count] = std::move(action);
    } else {
        if (!more) more = std::make_unique<std::vector<RefPtr<Action>>>();
        more->push_back(std::move(action));
    }
    ++count;
}

void ActionManager::Record::dropRemoved() {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        RefPtr<Action>& entry = at(i);
        if (!entry) continue;
        if (kept != i) at(kept) = std::move(entry);
        ++kept;
    }
    // Moving leaves nulls behind: the inline slots past the kept ones are empty.
    if (more) {
        if (kept > kInline)
            more->resize(kept - kInline);
        else
            more.reset();
    }
    count = kept;
    removals = false;
    steady.leaf = nullptr;
}

ActionManager::Record* ActionManager::find(Node* target) {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &records_[it->second];
}

const ActionManager::Record* ActionManager::find(Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : &records_[it->second];
}

ActionManager::Record& ActionManager::newRecord(Node* target, bool paused) {
    byTarget_[target] = records_.size();
    Record& record = records_.emplace_back();
    record.target = target;
    record.paused = paused;
    return record;
}

void ActionManager::markRemoval(std::size_t index) {
    Record& record = records_[index];
    record.steady.leaf = nullptr;
    if (!record.removals) {
        record.removals = true;
        withRemovals_.push_back(index);
    }
    needsCompact_ = true;
}

void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
    if (!action || !target) return;
    if (!find(target)) newRecord(target, paused);
    action->startWithTarget(target);
    // Looked up again: starting reads the node and may, in principle, reach back in here.
    if (Record* record = find(target)) record->append(std::move(action));
    if (updating_) addedDuringPass_ = true;
}

template <class Matches>
void ActionManager::removeFirst(Node* target, Matches matches) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    const std::size_t index = it->second;
    Record& record = records_[index];
    for (std::uint32_t i = 0; i < record.count; ++i) {
        RefPtr<Action>& entry = record.at(i);
        if (!entry || !matches(*entry)) continue;
        RefPtr<Action> hold = std::move(entry);
        markRemoval(index);
        hold->stop();
        retire(std::move(hold));
        return;
    }
}

void ActionManager::removeAction(Action* action) {
    if (action) removeFirst(action->originalTarget(), [action](const Action& a) { return &a == action; });
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    removeFirst(target, [tag](const Action& a) { return a.tag() == tag; });
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    const std::size_t index = it->second;
    Record& record = records_[index];
    std::vector<RefPtr<Action>> stopped;
    for (std::uint32_t i = 0; i < record.count; ++i)
        if (RefPtr<Action>& entry = record.at(i)) stopped.push_back(std::move(entry));
    markRemoval(index);
    for (auto& action : stopped) action->stop();
    for (auto& action : stopped) retire(std::move(action));
}

void ActionManager::retire(RefPtr<Action> action) {
    // An action may be removed from inside its own step: it lives on until the pass is over.
    if (updating_) retired_.push_back(std::move(action));
}

void ActionManager::forgetTarget(Node* target) {
    auto it = byTarget_.find(target);
    if (it == byTarget_.end()) return;
    Record& record = records_[it->second];
    byTarget_.erase(it);
    record.dead = true;
    record.target = nullptr;
    needsCompact_ = true;
    // The entries go with the record at the next pass's end: one of them may be stepping now.
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    const Record* record = find(target);
    if (!record) return nullptr;
    for (std::uint32_t i = 0; i < record->count; ++i)
        if (const RefPtr<Action>& entry = record->at(i); entry && entry->tag() == tag)
            return entry.get();
    return nullptr;
}

int ActionManager::numberOfRunningActions(Node* target) const {
    const Record* record = find(target);
    if (!record) return 0;
    int count = 0;
    for (std::uint32_t i = 0; i < record->count; ++i) count += record->at(i) ? 1 : 0;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Record* record = find(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Record* record = find(target)) record->paused = false;
}

// Removals only mark entries and records; the clearing-up happens once per frame and visits
// only the records that had removals, so tearing down a scene of many animated nodes stays
// linear.
void ActionManager::update(float dt) {
    if (needsCompact_) compact();
    updating_ = true;
    ++pass_;
    sweep(dt);
    // Actions started by call-backs on nodes already passed still get their first step now.
    while (addedDuringPass_) {
        addedDuringPass_ = false;
        sweep(dt);
    }
    updating_ = false;
    // Nothing is retired once the pass is over, so releasing (which may destroy nodes, which
    // reach back into this manager) leaves the list alone.
    retired_.clear();
    if (needsCompact_) compact();
}

void ActionManager::sweep(float dt) {
    const std::uint64_t pass = pass_;
    // Steps may add records (the array may move): index, never refer across a step.
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (i + kFetchAhead < records_.size()) {
            const Record& ahead = records_[i + kFetchAhead];
            __builtin_prefetch(ahead.target, 1);
            if (const SteadyStretch& steady = ahead.steady; steady.leaf) {
                __builtin_prefetch(steady.clock, 1);
                fetchAction(steady.leaf);
            } else if (const Action* action = ahead.first[0].get()) {
                fetchAction(action);
            }
        }
        Record& record = records_[i];
        if (record.dead || record.paused) continue;
        if (record.steppedPass == pass) {
            // Visited already: only actions started since then are left.
            if (record.steppedCount < record.count) stepRecord(i, dt);
            continue;
        }
        record.steppedPass = pass;
        record.steppedCount = 1;
        // Most nodes run one action, and most of its steps only carry one timed action
        // forward: stepped here, without holding the node (such a step only sets the node's
        // properties; call-backs are instant and never part of a stretch).
        if (record.steady.leaf && FiniteTimeAction::stepSteady(record.steady, dt)) continue;
        Action* action = record.first[0].get();
        if (record.count != 1 || !action) {
            record.steppedCount = 0;
            stepRecord(i, dt);
            continue;
        }
        {
            RefPtr<Node> hold(record.target);  // alive until its actions of this frame are done
            action->step(dt);
            if (Record& after = records_[i]; after.first[0].get() == action && after.count == 1 &&
                                             !action->isDone())
                action->steadyStretch(after.steady);
            if (action->isDone() && !finish(i, 0, action)) continue;
            // Actions the step started on its own node take their first step right after it.
            if (const Record& after = records_[i]; !after.dead && !after.paused && after.count > 1)
                stepRecord(i, dt);
        }
    }
}

void ActionManager::stepRecord(std::size_t index, float dt) {
    Record* record = &records_[index];
    // The node stays alive until its actions of this frame are done.
    RefPtr<Node> hold(record->target);
    // Stepped in full here: the first action's stretch is worked out again after its next
    // step of its own.
    record->steady.leaf = nullptr;
    if (record->steppedPass != pass_) {
        record->steppedPass = pass_;
        record->steppedCount = 0;
    }
    // Steps may add actions to this node (the count grows) or remove some (they turn null).
    while (record->steppedCount < record->count) {
        Action* action = record->at(record->steppedCount++).get();
        if (!action) continue;
        const std::uint32_t slot = record->steppedCount - 1;
        action->step(dt);
        record = &records_[index];
        if (record->dead || record->paused) return;
        if (!action->isDone()) continue;
        if (!finish(index, slot, action)) return;
        record = &records_[index];
    }
}

bool ActionManager::finish(std::size_t index, std::uint32_t slot, Action* action) {
    if (RefPtr<Action>& entry = records_[index].at(slot); entry.get() == action) {
        // Not removed by its own step.
        RefPtr<Action> finished = std::move(entry);
        markRemoval(index);
        finished->stop();
        retire(std::move(finished));
    }
    const Record& record = records_[index];
    return !record.dead && !record.paused;
}

void ActionManager::compact() {
    needsCompact_ = false;
    // Dropping removed entries only moves references: nothing is released, nothing reenters.
    for (std::size_t index : withRemovals_) {
        Record& record = records_[index];
        record.dropRemoved();
        if (!record.dead && record.count == 0) {
            byTarget_.erase(record.target);
            record.dead = true;
            record.target = nullptr;
        }
    }
    withRemovals_.clear();
    auto firstDead = std::find_if(records_.begin(), records_.end(), [](const Record& r) { return r.dead; });
    if (firstDead == records_.end()) return;
    // The records after the first dead one close up in order; the actions of destroyed nodes
    // are released last (that may destroy more nodes), from a list that keeps its room from
    // one clearing-up to the next.
    std::vector<RefPtr<Action>> released;
    released.swap(released_);
    std::size_t kept = std::size_t(firstDead - records_.begin());
    for (std::size_t i = kept; i < records_.size(); ++i) {
        Record& record = records_[i];
        if (record.dead) {
            for (std::uint32_t j = 0; j < record.count; ++j)
                if (RefPtr<Action>& entry = record.at(j)) released.push_back(std::move(entry));
            continue;
        }
        records_[kept] = std::move(record);
        byTarget_[records_[kept].target] = kept;
        ++kept;
    }
    records_.erase(records_.begin() + std::ptrdiff_t(kept), records_.end());
    released.clear();
    released_.swap(released);
}

void ActionManager::clear() {
    if (updating_) {
        // A call-back is stepping: everything goes at the end of the pass.
        for (Record& record : records_) {
            for (std::uint32_t i = 0; i < record.count; ++i)
                if (RefPtr<Action>& entry = record.at(i)) retired_.push_back(std::move(entry));
            record.dead = true;
            record.target = nullptr;
        }
        byTarget_.clear();
        needsCompact_ = true;
        return;
    }
    // Releasing the actions may destroy nodes (a call-back holding the last reference), which
    // tell this manager they are gone: by then it knows none of them.
    std::vector<Record> records;
    records.swap(records_);
    withRemovals_.clear();
    byTarget_.clear();
    needsCompact_ = false;
    addedDuringPass_ = false;
}

}  // namespace engine
