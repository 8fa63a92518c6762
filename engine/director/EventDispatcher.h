// EventDispatcher: hands touches and keys to the listeners of running nodes, front-most first
// (reverse drawing order of the running scene), one-by-one touch listeners before all-at-once
// ones, with claiming and swallowing as EventListener.h describes.
#pragma once

#include <vector>

#include "engine/director/EventListener.h"
#include "engine/director/Touch.h"
#include "engine/platform/Input.h"

namespace engine {

class Node;

class EventDispatcher {
public:
    void add(RefPtr<EventListener> listener, Node* node);
    void remove(EventListener* listener);
    void removeAllForNode(Node* node);
    std::size_t listenerCount() const;

    // root: the running scene, whose drawing order decides who comes first.
    enum class TouchPhase { Began, Moved, Ended, Cancelled };
    void dispatchTouches(Node* root, TouchPhase phase, const std::vector<Touch*>& touches);
    void dispatchKey(Node* root, KeyCode key, bool pressed);

    // Drops the listeners marked removed (unless a dispatch is under way). The director calls
    // it once a frame, so the listeners of dropped screens never pile up between touches.
    void clearRemoved() {
        if (garbage_ && dispatching_ == 0) compact();
    }
    // Drops every listener (used between tests).
    void clear();

private:
    std::vector<RefPtr<EventListener>> listenersInOrder(Node* root, EventListener::Kind kind);
    void compact();

    std::vector<RefPtr<EventListener>> listeners_;
    std::uint64_t nextOrder_ = 0;
    int dispatching_ = 0;
    bool garbage_ = false;  // some listeners are marked removed
};

}  // namespace engine
