// FramePace: how long each frame nobody sees lasts (--frame-rate). A run with no window, or
// one nobody watches, follows no real time, so its frames are the run's to choose: 1/60 s as
// a phone steps by default, 1/RATE s, or "jittered", lengths jumping between 4 and 50 ms drawn
// from the run's seed (its own random source: the game's sequence is the same at any pace). A
// touch counts at its own instant, so the same play gives the same balls at any pace.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

class FramePace {
public:
    static constexpr double kFewestPerSecond = 15, kMostPerSecond = 1000;
    static constexpr double kShortestJitter = 0.004, kLongestJitter = 0.05;

    FramePace() = default;
    // A rate from 15 to 1000 frames a second, or "jittered"; nothing for anything else.
    static std::optional<FramePace> parse(const std::string& text);

    void seed(std::uint64_t seed) { random_.seed(seed ^ 0xf7a3e5ULL); }
    // The coming frame's length in seconds.
    double next();

private:
    double length_ = 1.0 / 60.0;
    bool jittered_ = false;
    std::mt19937_64 random_;
};
