// Logging: one line per call to the platform log (stderr on the desktop). Tests can capture
// the lines to assert that something was reported.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

void logLine(std::string_view line);

// Replaces where lines go; an empty function restores stderr. Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

}  // namespace engine
