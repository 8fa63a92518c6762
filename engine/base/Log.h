// Logging: one line per call to the platform log (stderr on the desktop). A line is a warning
// (something went wrong and the game carried on: a damaged file, a missing picture, a failed
// save) unless it is logged as information (what happened, nothing wrong: a service call the
// desktop only records, the random seed a run chose). Tests can capture the lines to assert
// that something was reported, and watch every line with its level (a warning that a test did
// not declare it expects fails the test).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning };

// A warning.
void logLine(std::string_view line);
void logInfo(std::string_view line);

// Replaces where lines go; an empty function restores stderr. Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

// Sees every line and its level, wherever the sink sends it; an empty function sees none.
// Returns the previous watch.
using LogWatch = std::function<void(LogLevel, std::string_view)>;
LogWatch setLogWatch(LogWatch watch);

}  // namespace engine
