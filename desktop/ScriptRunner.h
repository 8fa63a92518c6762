// ScriptRunner: plays a Script against the game, one call per frame before the frame's tick.
// Timing, at whatever frame length the main loop uses:
//  - wait S: the next command runs in the first frame that starts S seconds later;
//  - tap: the touch begins in this frame and ends in the next; the next command runs in the
//    frame after the end;
//  - drag: the touch begins at the start point; each later frame moves it along the line by
//    the time elapsed, reaching the end point after S seconds; it ends there a frame later;
//  - back, wheel: the key pressed and released in this frame;
//  - touch and key: handed over as they are in this frame, taking no time, at their instant
//    in it (the frame's start unless the line says);
//  - frame S: this frame lasts S seconds; the next command runs in the next frame; frames N S
//    is N such frames;
//  - screenshot: the capture is of the frame drawn next, showing what the commands before it
//    did; the next command runs in the frame after;
//  - quit ends the game in this frame.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "desktop/FrameDriver.h"
#include "desktop/Script.h"
#include "engine/platform/Input.h"

class ScriptRunner : public FrameDriver {
public:
    // Where the commands go (the director in the program, a recorder in tests).
    struct Target {
        std::function<void(const engine::InputEvent&)> input;
        std::function<void(const std::string& file)> screenshot;
        std::function<void()> quit;
    };

    ScriptRunner(Script script, Target target);

    void frame(double now, double length) override;
    bool finished() const override { return next_ >= script_.commands().size(); }
    std::optional<double> frameLength() const override { return frameLength_; }

private:
    void touch(engine::InputEvent::Type type, engine::Vec2 at);
    void advance() { ++next_, phase_ = 0; }

    Script script_;
    Target target_;
    std::size_t next_ = 0;
    std::int64_t phase_ = 0;             // progress through the current command
    double started_ = 0;                 // game time the current command started
    std::optional<double> frameLength_;  // set by a frame command in this frame
};
