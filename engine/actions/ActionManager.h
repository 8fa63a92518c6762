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
    // One node's actions, in the order they were started; removed ones stay as nulls until
    // the frame's clearing-up, so indices hold through a pass. Records sit side by side in
    // one array, in the order their nodes first ran an action: a frame reads them as one
    // stream. Most nodes run one or two actions at a time, and those sit in the record.
    struct Record {
        static constexpr std::uint32_t kInline = 2;
        Node* target = nullptr;
        std::uint32_t count = 0;
        // The entries before this one were stepped in the pass numbered steppedPass.
        std::uint32_t steppedCount = 0;
        std::uint64_t steppedPass = 0;
        bool paused = false;
        bool dead = false;      // the node is gone or has nothing left to run
        bool removals = false;  // holds removed entries
        RefPtr<Action> first[kInline];
        // Where a lone action's coming steps fall, as its last full step left it.
        SteadyStretch steady;
        std::unique_ptr<std::vector<RefPtr<Action>>> more;  // entries past the inline ones

        RefPtr<Action>& at(std::uint32_t i) { return i < kInline ? first[i] : (*more)[i - kInline]; }
        const RefPtr<Action>& at(std::uint32_t i) const {
            return i < kInline ? first[i] : (*more)[i - kInline];
        }
        void append(RefPtr<Action> action);
        void dropRemoved();
    };
    Record* find(Node* target);
    const Record* find(Node* target) const;
    Record& newRecord(Node* target, bool paused);
    void markRemoval(std::size_t index);
    // Stops and takes off the node's first action that matches.
    template <class Matches>
    void removeFirst(Node* target, Matches matches);
    void sweep(float dt);
    // Steps the record's entries not yet stepped this pass.
    void stepRecord(std::size_t index, float dt);
    // Takes a finished action off (unless its step removed it); false when its node may step
    // no further this frame.
    bool finish(std::size_t index, std::uint32_t slot, Action* action);
    void retire(RefPtr<Action> action);
    void compact();

    std::vector<Record> records_;
    std::unordered_map<Node*, std::size_t> byTarget_;  // index in records_
    std::vector<std::size_t> withRemovals_;
    std::vector<RefPtr<Action>> retired_;   // removed during the pass now running
    std::vector<RefPtr<Action>> released_;  // room for the clearing-up (kept empty)
    std::uint64_t pass_ = 0;
    bool updating_ = false;
    bool addedDuringPass_ = false;
    bool needsCompact_ = false;
};

}  // namespace engine
