// Input listeners, attached to a node (Node::addEventListener) and live while it runs:
//  - TouchListenerOneByOne: onTouchBegan decides whether the listener claims the touch; the
//    touch's later events go only to its claimers. With swallowTouches, a claimed touch is
//    offered to no listener behind it (nor to the all-at-once listeners).
//  - TouchListenerAllAtOnce: the touches of each event that no swallowing listener claimed.
//  - KeyListener: key presses and releases (KeyCode::Back is the device back key).
// Listeners are dispatched front-most first in drawing order (the node drawn last first);
// one-by-one listeners before all-at-once ones. Handlers may remove listeners or nodes.
// Visibility is not looked at: a hidden node's listener still hears touches (a Menu checks its
// items' and ancestors' visibility itself; a hand-made button should do the same).
#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/director/Touch.h"
#include "engine/platform/Input.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Kind { TouchOneByOne, TouchAllAtOnce, Key };

    Kind kind() const { return kind_; }
    Node* node() const { return node_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // Bookkeeping of the dispatcher.
    void attach(Node* node) {
        node_ = node;
        removed_ = false;
    }
    void markRemoved() {
        removed_ = true;
        node_ = nullptr;
    }
    bool isRemoved() const { return removed_; }
    std::uint64_t order() const { return order_; }
    void setOrder(std::uint64_t order) { order_ = order; }

protected:
    explicit EventListener(Kind kind) : kind_(kind) {}

private:
    Kind kind_;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool removed_ = false;
    std::uint64_t order_ = 0;
};

class TouchListenerOneByOne : public EventListener {
public:
    static RefPtr<TouchListenerOneByOne> create() { return makeRef<TouchListenerOneByOne>(); }
    TouchListenerOneByOne() : EventListener(Kind::TouchOneByOne) {}

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    bool swallowTouches = false;

    // Touch ids this listener holds now.
    std::unordered_set<int> claimed;
};

class TouchListenerAllAtOnce : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch*>&)>;
    static RefPtr<TouchListenerAllAtOnce> create() { return makeRef<TouchListenerAllAtOnce>(); }
    TouchListenerAllAtOnce() : EventListener(Kind::TouchAllAtOnce) {}

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;
};

class KeyListener : public EventListener {
public:
    static RefPtr<KeyListener> create() { return makeRef<KeyListener>(); }
    KeyListener() : EventListener(Kind::Key) {}

    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
