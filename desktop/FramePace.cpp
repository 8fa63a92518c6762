/*
 * Turns the --frame-rate text into a fixed or jittered pace, then hands out one frame length for
 * each call of next().
 */
#include "desktop/FramePace.h"

#include <charconv>
#include <cmath>

std::optional<FramePace> FramePace::parse(const std::string& text) {
    FramePace pace;
    if (text == "jittered") {
        pace.jittered_ = true;
        return pace;
    }
    double rate = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, rate);
    // "nan" parses as a number and passes both range tests, so isfinite must refuse it.
    if (ec != std::errc() || ptr != end || !std::isfinite(rate) || rate < kFewestPerSecond || rate > kMostPerSecond)
        return std::nullopt;
    pace.length_ = 1.0 / rate;
    return pace;
}

double FramePace::next() {
    if (!jittered_) return length_;
    return std::uniform_real_distribution<double>(kShortestJitter, kLongestJitter)(random_);
}
