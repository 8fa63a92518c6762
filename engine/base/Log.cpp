/*
 * Routes a line to the watch with its level, then to the sink or, when none is set, to stderr.
 * Both hooks are function-local statics, built on first use, and the setters swap them.
 */
#include "engine/base/Log.h"

#include <cstdio>

namespace engine {
namespace {
LogSink& sink() {
    static LogSink s;
    return s;
}

LogWatch& watch() {
    static LogWatch w;
    return w;
}

void log(LogLevel level, std::string_view line) {
    if (watch()) watch()(level, line);
    if (sink()) {
        sink()(line);
        return;
    }
    // A string_view need not end in a null byte, so its length goes in as the precision.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
}  // namespace

void logLine(std::string_view line) { log(LogLevel::Warning, line); }

void logInfo(std::string_view line) { log(LogLevel::Info, line); }

LogSink setLogSink(LogSink s) {
    LogSink old = std::move(sink());
    sink() = std::move(s);
    return old;
}

LogWatch setLogWatch(LogWatch w) {
    LogWatch old = std::move(watch());
    watch() = std::move(w);
    return old;
}

}  // namespace engine
