// ActionManager: runs every node's actions once per frame, in the order they were started,
// with per-node pausing (a node's actions pause while it is not running). An action started
// while the manager is stepping (by a call-back) still gets its first step in the same frame.
// Removing actions or nodes from inside a step is safe.
// Depends on: Action, Node.
#pragma once

#include <cstdint>
#include <deque>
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
        RefPtr<Action> action;  // null once removed; dropped at the frame's clearing-up
        std::uint64_t steppedInPass = 0;
    };
    // One node's actions, in the order they were started. Most nodes run one or two at a
    // time: those sit in the record itself, so a frame reads no further than the record.
    struct Record {
        static constexpr std::size_t kInline = 2;
        Node* target = nullptr;
        bool paused = false;
        bool dead = false;     // the node is gone
        bool removals = false; // holds removed entries
        std::uint32_t count = 0;
        Entry first[kInline];
        std::vector<Entry> more;  // entries past the inline ones

        Entry& at(std::size_t i) { return i < kInline ? first[i] : more[i - kInline]; }
        const Entry& at(std::size_t i) const { return i < kInline ? first[i] : more[i - kInline]; }
        void append(RefPtr<Action> action);
        void dropRemoved();
    };
    Record* find(Node* target) const;
    Record* newRecord(Node* target, bool paused);
    void markRemoval(Record& record);
    void sweep(float dt);
    // Takes a finished action off; false when its node may step no further this frame.
    bool finish(Record& record, std::size_t index, Action* action);
    void retire(RefPtr<Action> action);
    void compact();

    // Records live in the pool (stable addresses, close together) and are reused once dead;
    // records_ gives the order.
    std::deque<Record> pool_;
    std::vector<Record*> free_;
    std::vector<Record*> records_;
    std::unordered_map<Node*, Record*> byTarget_;
    std::vector<Record*> withRemovals_;
    std::vector<RefPtr<Action>> retired_;   // removed during the pass now running
    std::vector<RefPtr<Action>> released_;  // room for the clearing-up (kept empty)
    std::uint64_t pass_ = 0;
    bool updating_ = false;
    bool addedDuringPass_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
