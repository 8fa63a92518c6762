#include "web/SaveSync.h"

#include <string>

#include <emscripten.h>

#include "engine/storage/Saves.h"

namespace {

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
// The page's side is creaseStorage (page-storage.js): one write at a time, a commit that came
// during a write written after it; failures counted, with the last reason kept for the game to
// report.
EM_JS(void, startSync, (), { creaseStorage.save(); });

EM_JS(bool, syncRunning, (), { return creaseStorage.busy(); });

EM_JS(int, syncFailures, (), { return creaseStorage.failed; });

EM_JS(void, syncFailureReason, (char* out, int size), { stringToUTF8(creaseStorage.reason, out, size); });

EM_JS(bool, syncSuperseded, (), { return creaseStorage.mode === 'stopped'; });

EM_JS(void, syncClose, (), { creaseStorage.close(); });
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

bool SaveSync::superseded() const { return syncSuperseded(); }

void SaveSync::close() { syncClose(); }
