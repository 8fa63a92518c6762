#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Records are stepped one after another: the node and first action of one a few ahead are
// fetched while this one steps. Written out in the loop: the compiler drops a call to a
// function that does nothing but prefetch.
constexpr std::size_t kSweepAhead = 4;

}  // namespace

void ActionManager::Record::append(RefPtr<Action> action) {
    if (count < kInline)
        first[count] = {std::move(action), 0};
    else
        more.push_back({std::move(action), 0});
    ++count;
}

void ActionManager::Record::dropRemoved() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = at(i);
        if (!e.action) continue;
        if (kept != i) at(kept) = std::move(e);
        ++kept;
    }
    for (std::size_t i = kept; i < std::min<std::size_t>(count, kInline); ++i) first[i] = Entry();
    more.resize(kept > kInline ? kept - kInline : 0);
    count = std::uint32_t(kept);
    removals = false;
}

ActionManager::Record* ActionManager::find(Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

ActionManager::Record* ActionManager::newRecord(Node* target, bool paused) {
    Record* record;
    if (!free_.empty()) {
        record = free_.back();
        free_.pop_back();
    } else {
        record = &pool_.emplace_back();
    }
    record->target = target;
    record->paused = paused;
    record->dead = false;
    record->removals = false;
    record->count = 0;
    records_.push_back(record);
    byTarget_[target] = record;
    return record;
}

void ActionManager::markRemoval(Record& record) {
    if (!record.removals) {
        record.removals = true;
        withRemovals_.push_back(&record);
    }
    needsCompact_ = true;
}

void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
    if (!action || !target) return;
    Record* record = find(target);
    if (!record) record = newRecord(target, paused);
    action->startWithTarget(target);
    record->append(std::move(action));
    if (updating_) addedDuringPass_ = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Record* record = find(action->originalTarget());
    if (!record) return;
    for (std::size_t i = 0; i < record->count; ++i) {
        Entry& entry = record->at(i);
        if (entry.action.get() != action) continue;
        RefPtr<Action> hold = std::move(entry.action);
        markRemoval(*record);
        hold->stop();
        retire(std::move(hold));
        break;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Record* record = find(target);
    if (!record) return;
    for (std::size_t i = 0; i < record->count; ++i) {
        Entry& entry = record->at(i);
        if (!entry.action || entry.action->tag() != tag) continue;
        RefPtr<Action> hold = std::move(entry.action);
        markRemoval(*record);
        hold->stop();
        retire(std::move(hold));
        break;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Record* record = find(target);
    if (!record) return;
    std::vector<RefPtr<Action>> stopped;
    for (std::size_t i = 0; i < record->count; ++i)
        if (Entry& entry = record->at(i); entry.action) stopped.push_back(std::move(entry.action));
    markRemoval(*record);
    for (auto& action : stopped) action->stop();
    for (auto& action : stopped) retire(std::move(action));
}

void ActionManager::retire(RefPtr<Action> action) {
    // An action may be removed from inside its own step: it lives on until the pass is over.
    if (updating_) retired_.push_back(std::move(action));
}

void ActionManager::forgetTarget(Node* target) {
    Record* record = find(target);
    if (!record) return;
    byTarget_.erase(target);
    record->dead = true;
    record->target = nullptr;
    needsCompact_ = true;
    // The entries go with the record at the next pass's end: one of them may be stepping now.
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Record* record = find(target);
    if (!record) return nullptr;
    for (std::size_t i = 0; i < record->count; ++i)
        if (const Entry& entry = record->at(i); entry.action && entry.action->tag() == tag)
            return entry.action.get();
    return nullptr;
}

int ActionManager::numberOfRunningActions(Node* target) const {
    Record* record = find(target);
    if (!record) return 0;
    int count = 0;
    for (std::size_t i = 0; i < record->count; ++i) count += record->at(i).action ? 1 : 0;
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
    for (std::size_t i = 0; i < records_.size(); ++i) {
        if (i + kSweepAhead < records_.size()) {
            const Record& ahead = *records_[i + kSweepAhead];
            __builtin_prefetch(ahead.target, 1);
            if (const auto* action = reinterpret_cast<const char*>(ahead.first[0].action.get())) {
                // A property action spans two lines.
                __builtin_prefetch(action);
                __builtin_prefetch(action + 64);
            }
        }
        Record& record = *records_[i];
        if (record.dead || record.paused) continue;
        // The node stays alive until its actions of this frame are done.
        RefPtr<Node> hold(record.target);
        // Steps may add actions to this node (the list grows) or remove some: index, not refer.
        for (std::uint32_t j = 0; j < record.count; ++j) {
            Entry& entry = record.at(j);
            Action* action = entry.action.get();
            if (!action || entry.steppedInPass == pass) continue;
            entry.steppedInPass = pass;
            action->step(dt);
            if (record.dead || record.paused || (action->isDone() && !finish(record, j, action)))
                break;
        }
    }
}

bool ActionManager::finish(Record& record, std::size_t index, Action* action) {
    Entry& entry = record.at(index);
    if (entry.action.get() == action) {  // not removed by its own step
        RefPtr<Action> finished = std::move(entry.action);
        markRemoval(record);
        finished->stop();
        retire(std::move(finished));
    }
    return !record.dead && !record.paused;
}

void ActionManager::compact() {
    needsCompact_ = false;
    // Dropping removed entries only moves references: nothing is released, nothing reenters.
    for (Record* record : withRemovals_) {
        record->dropRemoved();
        if (!record->dead && record->count == 0) {
            byTarget_.erase(record->target);
            record->dead = true;
        }
    }
    withRemovals_.clear();
    auto firstDead = std::find_if(records_.begin(), records_.end(), [](Record* r) { return r->dead; });
    if (firstDead == records_.end()) return;
    // The actions of destroyed nodes are released last (that may destroy more nodes), from a
    // list that keeps its room from one clearing-up to the next.
    std::vector<RefPtr<Action>> released;
    released.swap(released_);
    auto kept = std::remove_if(firstDead, records_.end(), [&](Record* r) {
        if (!r->dead) return false;
        for (std::size_t i = 0; i < r->count; ++i)
            if (Entry& e = r->at(i); e.action) released.push_back(std::move(e.action));
        r->dropRemoved();
        r->target = nullptr;
        free_.push_back(r);
        return true;
    });
    records_.erase(kept, records_.end());
    released.clear();
    released_.swap(released);
}

void ActionManager::clear() {
    if (updating_) {
        // A call-back is stepping: everything goes at the end of the pass.
        for (Record* record : records_) {
            for (std::size_t i = 0; i < record->count; ++i)
                if (Entry& entry = record->at(i); entry.action) retired_.push_back(std::move(entry.action));
            record->dead = true;
            record->target = nullptr;
        }
        byTarget_.clear();
        needsCompact_ = true;
        return;
    }
    // Releasing the actions may destroy nodes (a call-back holding the last reference), which
    // tell this manager they are gone: by then it knows none of them.
    std::deque<Record> pool;
    pool.swap(pool_);
    records_.clear();
    free_.clear();
    withRemovals_.clear();
    byTarget_.clear();
    needsCompact_ = false;
    addedDuringPass_ = false;
}

}  // namespace engine
