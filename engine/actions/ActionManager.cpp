#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

ActionManager::Record* ActionManager::find(Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
    if (!action || !target) return;
    Record* record = find(target);
    if (!record) {
        records_.push_back(std::make_unique<Record>());
        record = records_.back().get();
        record->target = target;
        record->paused = paused;
        byTarget_[target] = record;
    }
    action->startWithTarget(target);
    record->entries.push_back({std::move(action), 0});
    if (updating_) addedDuringPass_ = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Record* record = find(action->originalTarget());
    if (!record) return;
    for (auto& entry : record->entries) {
        if (entry.action.get() != action) continue;
        RefPtr<Action> hold = std::move(entry.action);
        needsCompact_ = true;
        hold->stop();
        break;
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Record* record = find(target);
    if (!record) return;
    for (auto& entry : record->entries) {
        if (!entry.action || entry.action->tag() != tag) continue;
        RefPtr<Action> hold = std::move(entry.action);
        needsCompact_ = true;
        hold->stop();
        break;
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Record* record = find(target);
    if (!record) return;
    std::vector<RefPtr<Action>> stopped;
    for (auto& entry : record->entries)
        if (entry.action) stopped.push_back(std::move(entry.action));
    needsCompact_ = true;
    for (auto& action : stopped) action->stop();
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
    for (const auto& entry : record->entries)
        if (entry.action && entry.action->tag() == tag) return entry.action.get();
    return nullptr;
}

int ActionManager::numberOfRunningActions(Node* target) const {
    Record* record = find(target);
    if (!record) return 0;
    int count = 0;
    for (const auto& entry : record->entries) count += entry.action ? 1 : 0;
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    if (Record* record = find(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Record* record = find(target)) record->paused = false;
}

// Removals only mark entries and records; the clearing-up happens once per frame, so tearing
// down a scene of many animated nodes stays linear.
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
    if (needsCompact_) compact();
}

void ActionManager::sweep(float dt) {
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record* record = records_[i].get();
        if (record->dead || record->paused) continue;
        // The node stays alive until its actions of this frame are done.
        RefPtr<Node> hold(record->target);
        for (std::size_t j = 0; j < record->entries.size(); ++j) {
            Entry& entry = record->entries[j];
            if (!entry.action || entry.steppedInPass == pass_) continue;
            entry.steppedInPass = pass_;
            RefPtr<Action> action = entry.action;
            action->step(dt);
            if (record->dead || record->paused) break;
            if (action->isDone() && record->entries[j].action == action) {
                record->entries[j].action.reset();
                needsCompact_ = true;
                action->stop();
                if (record->dead || record->paused) break;
            }
        }
    }
}

void ActionManager::compact() {
    needsCompact_ = false;
    for (auto& record : records_) {
        auto& e = record->entries;
        e.erase(std::remove_if(e.begin(), e.end(), [](const Entry& x) { return !x.action; }), e.end());
        if (!record->dead && e.empty()) {
            byTarget_.erase(record->target);
            record->dead = true;
        }
    }
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [](const std::unique_ptr<Record>& r) { return r->dead; }),
                   records_.end());
}

void ActionManager::clear() {
    records_.clear();
    byTarget_.clear();
    needsCompact_ = false;
    addedDuringPass_ = false;
}

}  // namespace engine
