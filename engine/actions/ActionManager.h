// ActionManager: runs every node's actions once per frame, in the order they were started,
// with per-node pausing (a node's actions pause while it is not running). An action started
// while the manager is stepping (by a call-back) still gets its first step in the same frame.
// Removing actions or nodes from inside a step is safe.
// Depends on: Action, Node.
#pragma once

#include <cstdint>
#include <memory>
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
    struct Entry {
        RefPtr<Action> action;  // null once removed; dropped after the pass
        std::uint64_t steppedInPass = 0;
    };
    struct Record {
        Node* target = nullptr;
        bool paused = false;
        bool dead = false;  // the node is gone
        std::vector<Entry> entries;
    };
    Record* find(Node* target) const;
    void sweep(float dt);
    void compact();

    std::vector<std::unique_ptr<Record>> records_;
    std::unordered_map<Node*, Record*> byTarget_;
    std::uint64_t pass_ = 0;
    bool updating_ = false;
    bool addedDuringPass_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
