#include "web/SaveSync.h"

#include <filesystem>

#include <emscripten.h>
#include <sys/stat.h>

namespace {

// The page's side: one syncfs at a time, a failure reported like a failed save, a change that
// arrived during a write written after it.
EM_JS(void, startSync, (), {
    const s = globalThis.creaseSaves || (globalThis.creaseSaves = {running: false, again: false, written: 0, failed: 0});
    if (s.running) { s.again = true; return; }
    s.running = true;
    const run = () => FS.syncfs(false, (error) => {
        if (error) {
            s.failed++;
            err("crease: cannot save the game in this browser's storage: " + (error.message || error));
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
    return !!(s && s.running);
});

}  // namespace

std::string SaveSync::fingerprint() const {
    std::string out;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        struct stat info {};
        if (::stat(it->path().c_str(), &info) != 0) continue;
        out += it->path().string() + ':' + std::to_string(info.st_ino) + ':' +
               std::to_string(info.st_size) + ':' + std::to_string(info.st_mtime) + '\n';
    }
    return out;
}

SaveSync::SaveSync(std::string folder) : folder_(std::move(folder)), synced_(fingerprint()) {}

void SaveSync::frame() {
    std::string now = fingerprint();
    if (now == synced_) return;
    synced_ = std::move(now);
    startSync();
}

bool SaveSync::busy() const { return syncRunning(); }
