#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

const ActionManager::Record* ActionManager::find(Node* target) const {
    auto it = indexOf_.find(target);
    return it == indexOf_.end() ? nullptr : &records_[it->second];
}

ActionManager::Record* ActionManager::find(Node* target) {
    auto it = indexOf_.find(target);
    return it == indexOf_.end() ? nullptr : &records_[it->second];
}

void ActionManager::addAction(RefPtr<Action> action, Node* target, bool paused) {
    if (!action || !target) return;
    if (!find(target)) {
        indexOf_[target] = records_.size();
        records_.push_back({target, paused, 0, {}, {}});
    }
    action->startWithTarget(target);
    // Looked up again: starting reads the node and may, in principle, reach back in here.
    if (Record* record = find(target)) {
        record->actions.push_back(std::move(action));
        record->steady = {};
    }
    if (stepping_) addedWhileStepping_ = true;
}

void ActionManager::drop(Record& record, RefPtr<Action>& place) {
    record.steady = {};
    RefPtr<Action> action = std::move(place);
    needsSweep_ = true;
    action->stop();
    if (stepping_) removedWhileStepping_.push_back(std::move(action));
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    if (Record* record = find(action->originalTarget()))
        for (RefPtr<Action>& place : record->actions)
            if (place.get() == action) return drop(*record, place);
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (Record* record = find(target))
        for (RefPtr<Action>& place : record->actions)
            if (place && place->tag() == tag) return drop(*record, place);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Record* record = find(target);
    if (!record) return;
    // Every place is emptied before any action is stopped: stopping may run code that looks.
    std::vector<RefPtr<Action>> stopped;
    record->steady = {};
    for (RefPtr<Action>& place : record->actions)
        if (place) stopped.push_back(std::move(place));
    needsSweep_ = true;
    for (auto& action : stopped) action->stop();
    if (stepping_)
        for (auto& action : stopped) removedWhileStepping_.push_back(std::move(action));
}

void ActionManager::forgetTarget(Node* target) {
    auto it = indexOf_.find(target);
    if (it == indexOf_.end()) return;
    // The actions go at the sweep: one of them may be stepping now.
    records_[it->second].target = nullptr;
    indexOf_.erase(it);
    needsSweep_ = true;
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    if (const Record* record = find(target))
        for (const RefPtr<Action>& action : record->actions)
            if (action && action->tag() == tag) return action.get();
    return nullptr;
}

int ActionManager::numberOfRunningActions(Node* target) const {
    const Record* record = find(target);
    if (!record) return 0;
    return int(std::count_if(record->actions.begin(), record->actions.end(),
                             [](const RefPtr<Action>& action) { return bool(action); }));
}

void ActionManager::pauseTarget(Node* target) {
    if (Record* record = find(target)) record->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Record* record = find(target)) record->paused = false;
}

void ActionManager::update(float dt) {
    if (needsSweep_) sweep();
    stepping_ = true;
    // Steps may add records (the array may move): records are reached by index, never kept.
    // Actions started by call-backs on nodes already passed get their first step in a second
    // round; a node's actions already stepped are not stepped again.
    do {
        addedWhileStepping_ = false;
        for (std::size_t i = 0; i < records_.size(); ++i) stepRecord(i, dt);
    } while (addedWhileStepping_);
    stepping_ = false;
    for (Record& record : records_) record.stepped = 0;
    // Releasing may destroy nodes, which reach back in here: the list is taken out first.
    std::vector<RefPtr<Action>> removed;
    removed.swap(removedWhileStepping_);
    removed.clear();
    if (needsSweep_) sweep();
}

void ActionManager::stepRecord(std::size_t index, float dt) {
    // A step may add records and move them all: the record is looked up again after each.
    auto record = [this, index]() -> Record& { return records_[index]; };
    if (!record().target || record().paused) return;
    if (record().steady.leaf && record().stepped == 0 && FiniteTimeAction::stepSteady(record().steady, dt)) {
        record().stepped = 1;
        return;
    }
    record().steady = {};
    // The node stays alive until its actions of this frame are done.
    RefPtr<Node> hold(record().target);
    while (record().stepped < record().actions.size()) {
        const std::size_t slot = record().stepped++;
        Action* action = record().actions[slot].get();
        if (!action) continue;
        action->step(dt);
        // The step may have removed its own action, paused its node or let it go.
        if (action->isDone() && record().actions[slot].get() == action) drop(record(), record().actions[slot]);
        if (!record().target || record().paused) return;
    }
    if (record().actions.size() == 1 && record().actions[0]) record().steady = record().actions[0]->steadyStretch();
}

void ActionManager::sweep() {
    needsSweep_ = false;
    std::vector<RefPtr<Action>> released;  // actions of nodes that are gone
    std::size_t kept = 0;
    for (std::size_t i = 0; i < records_.size(); ++i) {
        Record& record = records_[i];
        std::erase_if(record.actions, [](const RefPtr<Action>& action) { return !action; });
        if (record.target && record.actions.empty()) {
            indexOf_.erase(record.target);
            record.target = nullptr;
        }
        if (!record.target) {
            for (auto& action : record.actions) released.push_back(std::move(action));
            continue;
        }
        if (kept != i) {
            records_[kept] = std::move(record);
            indexOf_[records_[kept].target] = kept;
        }
        ++kept;
    }
    records_.resize(kept);
    // Released last: that may destroy more nodes, which tell this manager they are gone.
    released.clear();
}

void ActionManager::clear() {
    if (stepping_) {
        // A call-back is stepping: everything goes when the steps are over.
        for (Record& record : records_) {
            for (auto& action : record.actions)
                if (action) removedWhileStepping_.push_back(std::move(action));
            record.target = nullptr;
        }
        indexOf_.clear();
        needsSweep_ = true;
        return;
    }
    // Releasing the actions may destroy nodes (a call-back holding the last reference), which
    // tell this manager they are gone: by then it knows none of them.
    std::vector<Record> records;
    records.swap(records_);
    indexOf_.clear();
    needsSweep_ = false;
    addedWhileStepping_ = false;
}

}  // namespace engine
