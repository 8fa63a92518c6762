// The log lines written while it lives, kept in order; the log goes back to where it went before.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace crease_test {

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

}  // namespace crease_test
