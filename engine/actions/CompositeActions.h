// Actions built from other actions: Sequence (one after another; instant ones run as soon as
// their turn comes, in the same step), Spawn (all at once; lasts as long as the longest),
// Repeat (n times) and RepeatForever.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/Action.h"

namespace engine {

class Sequence : public FiniteTimeAction {
public:
    static RefPtr<Sequence> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Sequence> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    // Lets a call pass actions of different kinds: Sequence::create(MoveTo::create(..), ...).
    template <class... A>
    static RefPtr<Sequence> create(RefPtr<A>... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{RefPtr<FiniteTimeAction>(actions)...});
    }

    explicit Sequence(std::vector<RefPtr<FiniteTimeAction>> actions);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    // The running part's stretch, when it is a plain timed action already started.
    SteadyStretch steadyStretch() const override;

private:
    void updateAt(double now) override;
    struct Part {
        RefPtr<FiniteTimeAction> action;
        double start;  // from the sequence's start
        double end;
        double inverseLength;  // 1 / (end - start), 0 for an instant part
    };
    std::vector<Part> parts_;
    std::size_t current_ = 0;  // first part not yet finished
    bool currentStarted_ = false;
};

class Spawn : public FiniteTimeAction {
public:
    static RefPtr<Spawn> create(std::initializer_list<RefPtr<FiniteTimeAction>> actions);
    static RefPtr<Spawn> create(std::vector<RefPtr<FiniteTimeAction>> actions);
    template <class... A>
    static RefPtr<Spawn> create(RefPtr<A>... actions) {
        return create(std::vector<RefPtr<FiniteTimeAction>>{RefPtr<FiniteTimeAction>(actions)...});
    }

    explicit Spawn(std::vector<RefPtr<FiniteTimeAction>> actions);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    void updateAt(double now) override;
    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> finished_;
};

class Repeat : public FiniteTimeAction {
public:
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    void updateAt(double now) override;
    RefPtr<FiniteTimeAction> inner_;
    unsigned times_;
    unsigned rounds_ = 0;  // rounds finished
};

// Never done; stopped by stopAction / stopAllActions or the node's cleanup.
class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(RefPtr<FiniteTimeAction> action);
    explicit RepeatForever(RefPtr<FiniteTimeAction> action) : inner_(std::move(action)) {}
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    SteadyStretch steadyStretch() const override;

private:
    RefPtr<FiniteTimeAction> inner_;
};

}  // namespace engine
