// SaveSync: keeps the browser's copy of the data folder. The folder lives in memory while the
// game runs and in the page's IndexedDB between visits (emscripten's IDBFS); the page loads it
// before the game starts. At the end of every frame that changed a file there (every save is
// an atomic write, so a new file each time), the folder is written back to IndexedDB. One write
// runs at a time; changes made meanwhile go in the next. A failed write is logged the way a
// failed save is on the desktop, and tried again with the next change.
// Depends on: Log, the page (IDBFS).
#pragma once

#include <string>

class SaveSync {
public:
    // Made once the folder holds what IndexedDB had, before the game writes anything.
    explicit SaveSync(std::string folder);

    // Call once per frame, after the frame's tick.
    void frame();
    // True while a write to IndexedDB is running or a change waits for one.
    bool busy() const;

private:
    // Names, file numbers, sizes and times of everything in the folder: any save changes it.
    std::string fingerprint() const;

    std::string folder_;
    std::string synced_;  // the fingerprint last handed to a write
};
