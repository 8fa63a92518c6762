// ActionManager: runs every node's actions once per frame. Nodes are stepped in the order they
// first ran an action, each node's actions in the order they were started; a node's actions
// pause while it is not running. Changes made from inside a step (by a call-back) are safe:
//  - an action started during the frame's steps still gets its first step in that frame;
//  - a removed action is stopped at once, but its place is only marked empty; the empty
//    places, and the nodes left with nothing to run, are swept out once a frame, so indices
//    hold while steps run and tearing down many nodes stays linear;
//  - an action removed while the steps run is kept alive until they are over (it may be the
//    one stepping).
// A node running one action is mostly stepped through that action's steady stretch (Action.h).
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class ActionManager {
public:
    void addAction(RefPtr<Action> action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // Drops the node's actions without stopping them (the node is being destroyed).
    void forgetTarget(Node* target);
    Action* getActionByTag(int tag, Node* target) const;
    int numberOfRunningActions(Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);
    // Drops everything without stopping (used between tests).
    void clear();

private:
    // One node's actions; a removed one leaves a null until the sweep.
    struct Record {
        Node* target = nullptr;  // null once the node is gone or has nothing left to run
        bool paused = false;
        std::size_t stepped = 0;  // actions before this index have had this frame's step
        std::vector<RefPtr<Action>> actions;
        // Where a lone action's coming steps fall, as its last full step left it: stepping
        // only the leaf (not the action, its parts and the node's hold) makes the frame's
        // actions take half the time. Cleared whenever the node's actions change.
        SteadyStretch steady;
    };
    const Record* find(Node* target) const;
    Record* find(Node* target);
    // Steps the record's actions that have not had this frame's step.
    void stepRecord(std::size_t index, float dt);
    // Empties the place, stops the action and keeps it alive while steps run.
    void drop(Record& record, RefPtr<Action>& place);
    void sweep();

    std::vector<Record> records_;
    std::unordered_map<Node*, std::size_t> indexOf_;  // a node's place in records_
    std::vector<RefPtr<Action>> removedWhileStepping_;
    bool stepping_ = false;
    bool addedWhileStepping_ = false;
    bool needsSweep_ = false;
};

}  // namespace engine
