// FrameDriver: something that plays the game the way a person would (the timed script, the
// built-in player). The main loop calls frame() once per frame, before the frame's tick, while
// the frame loop runs; a driver hands its input to Director::handleInput.
// Depends on: nothing.
#pragma once

#include <optional>

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // now: game time at the start of this frame, in seconds.
    virtual void frame(double now) = 0;
    // Nothing left to do; a run with no window ends when every driver has finished.
    virtual bool finished() const = 0;
    // It could not do what it was asked to (the program then exits with a failure).
    virtual bool failed() const { return false; }
    // How long this frame lasts, when the driver says (a recorded script replaying the frame
    // times it was recorded at); asked after frame(). Otherwise the main loop's own length.
    virtual std::optional<double> frameLength() const { return std::nullopt; }
};
