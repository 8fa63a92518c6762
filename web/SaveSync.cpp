#include "web/SaveSync.h"

#include <string>

#include <emscripten.h>

#include "engine/storage/Saves.h"

namespace {

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
// The page's side: one syncfs at a time, a commit that came during a write written after it;
// failures counted, with the last reason kept for the game to report.
EM_JS(void, startSync, (), {
    const s = globalThis.creaseSaves ||
              (globalThis.creaseSaves = {running: false, again: false, written: 0, failed: 0, reason: ""});
    if (s.running) { s.again = true; return; }
    s.running = true;
    const run = () => FS.syncfs(false, (error) => {
        if (error) {
            s.failed++;
            s.reason = String((error && (error.message || error.name)) || error);
        } else {
            s.written++;
        }
        if (s.again) { s.again = false; run(); return; }
        s.running = false;
    });
    run();
});

EM_JS(bool, syncRunning, (), {
    const s = globalThis.creaseSaves;
    return !!(s && (s.running || s.again));
});

EM_JS(int, syncFailures, (), {
    const s = globalThis.creaseSaves;
    return s ? s.failed : 0;
});

EM_JS(void, syncFailureReason, (char* out, int size), {
    stringToUTF8(globalThis.creaseSaves.reason, out, size);
});
// clang-format on

}  // namespace

SaveSync::SaveSync() : committed_(engine::Saves::instance().commitCount()) {}

void SaveSync::frame() {
    const int failures = syncFailures();
    if (failures != failures_) {
        failures_ = failures;
        char reason[256] = {};
        syncFailureReason(reason, sizeof reason);
        engine::Saves::instance().reportCarryFailure("the browser's storage", reason);
    }
    const int commits = engine::Saves::instance().commitCount();
    if (commits == committed_) return;
    committed_ = commits;
    startSync();
}

bool SaveSync::busy() const { return syncRunning(); }
