// FrameDriver: something that plays the game the way a person would (the timed script, the
// built-in player). The main loop calls frame() once per frame, before the frame's tick, while
// the frame loop runs; a driver hands its input to Director::handleInput.
#pragma once

#include <memory>
#include <optional>
#include <vector>

// Frame lengths add up in floating point; a moment due within this is due now.
inline constexpr double kTimeTolerance = 1e-5;

class FrameDriver {
public:
    virtual ~FrameDriver() = default;
    // now: game time at the start of this frame, in seconds; length: how long the main loop
    // means it to last (input handed in now happens in [now, now + length]).
    virtual void frame(double now, double length) = 0;
    // Nothing left to do; a run with no window ends when every driver has finished.
    virtual bool finished() const = 0;
    // It could not do what it was asked to (the program then exits with a failure).
    virtual bool failed() const { return false; }
    // How long this frame lasts, when the driver says (a recorded script replaying the frame
    // times it was recorded at); asked after frame(). Otherwise the main loop's own length.
    virtual std::optional<double> frameLength() const { return std::nullopt; }
};

// Lets every driver still playing act for the frame starting at game time `now`, and returns
// the frame's length: `dt`, unless a driver says otherwise. The host (GameHost) drives every
// frame through this, on the desktop and in the page.
inline double driveFrame(const std::vector<std::unique_ptr<FrameDriver>>& drivers, double now, double dt) {
    for (const auto& driver : drivers) {
        if (driver->finished()) continue;
        driver->frame(now, dt);
        if (std::optional<double> length = driver->frameLength()) dt = *length;
    }
    return dt;
}
