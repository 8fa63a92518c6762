// Input: what happens at the game's window, twice over. A backend reports WindowEvents as the
// window gives them: positions in window pixels (origin top-left, y down) and the window's
// size. The director turns them into InputEvents in design points (origin bottom-left, y up),
// which is also what the script runner and the built-in player hand it directly.
//
// Every touch and key also carries the instant it happened. A backend stamps its events on its
// own event clock (Backend::eventClock); the director puts each stamp onto its own clock, the
// one it steps frames by (Director::totalTime), and the scenes judge strokes by that instant,
// not by the frame that delivered the event. An event handed to the director before a frame
// happened during that frame: from the frame's start (the clock as the event is handed in, also
// the instant of an event that carries none) to its end (start + the frame's length); a stamp
// outside that stretch is taken to its nearer end.
#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace engine {

// Back is the device back key (Escape and Backspace on the desktop). Pause is P; Left and
// Right are the arrow keys (the desktop's mouse wheel gives them too).
enum class KeyCode { None, Back, Menu, Enter, Space, Pause, Left, Right };

// One event as the window reports it. What the director makes of it:
//  - Resized: the window is now `size` pixels; later positions map through the largest 16:9
//    rectangle centred in it (the letter-box). Until told, the director takes the window to
//    be 1280 x 720, the design size.
//  - TouchBegan at (x, y): a finger goes down. One beginning outside the letter-box rectangle
//    (in the bands) is dropped, and so is everything that finger does until it is lifted.
//  - TouchMoved / TouchEnded at (x, y): that finger moves / lifts; dropped for a finger that
//    is not down (so a backend may report the moves of a mouse with no button held).
//  - TouchCancelled: the finger is lost (the window lost its focus); the position is not
//    read: the touch ends where it last was.
//  - KeyPressed / KeyReleased, Quit, EnterBackground, EnterForeground: passed on as they are.
struct WindowEvent {
    enum class Type {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Resized,
        Quit,
        EnterBackground,
        EnterForeground,
    };

    Type type = Type::TouchBegan;
    int touchId = 0;          // touches: which finger (the mouse is 0)
    double x = 0.0, y = 0.0;  // touches: window pixels, origin top-left, y down
    Size size;                // Resized: the window's width and height in pixels
    // (Pixels are the window's own units, the ones its mouse positions come in, also where a
    // high-density screen draws more.)
    KeyCode key = KeyCode::None;  // keys
    // Touches and keys: seconds on the backend's event clock; none: the frame's start.
    std::optional<double> time;
};

// One event as the director queues it for the running scene.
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
    int touchId = 0;              // touches: which finger (the mouse is 0)
    Vec2 location;                // touches: design points, origin bottom-left
    KeyCode key = KeyCode::None;  // keys
    // Touches and keys: the instant on the director's clock. Handed in without one, the event
    // happened at the frame's start; queued, it always has one.
    std::optional<double> time;
};

}  // namespace engine
