// Input events as a backend hands them to the director: touches in design points, keys, and
// the window's life (quit, going to the background and coming back).
// Depends on: Geometry.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// Back is the device back key (Escape and Backspace on the desktop).
enum class KeyCode { None, Back, Menu, Enter, Space };

struct InputEvent {
    enum class Type {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Quit,
        EnterBackground,
        EnterForeground,
    };

    Type type = Type::TouchBegan;
    int touchId = 0;     // touches: which finger (the mouse is 0)
    Vec2 location;       // touches: design points, origin bottom-left
    KeyCode key = KeyCode::None;  // keys
};

}  // namespace engine
