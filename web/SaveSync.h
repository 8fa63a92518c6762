// SaveSync: keeps the browser's copy of the data folder. The folder lives in memory while the
// game runs and in the page's IndexedDB between visits (page-storage.js); the page loads it
// before the game starts. After every frame in which the game committed its saves (Saves), the
// folder is written back to IndexedDB. One write runs at a time; a commit made meanwhile goes
// in the next. A write that fails (refused, abandoned, or unfinished after 5 s) is reported as
// a failed save is (a log line and the notice to the player, once a session) and the next
// commit tries again. Once another tab has taken the career over, nothing is written.
#pragma once

class SaveSync {
public:
    SaveSync();

    // Call after each frame's tick (and after the last commit of a run).
    void frame();
    // True while a write to IndexedDB is running or a commit waits for one.
    bool busy() const;
    // True once another tab plays the career: this one is to stop.
    bool superseded() const;
    // The game is over: after the last write, the career is free for another tab.
    void close();

private:
    int committed_ = 0;  // the commit count last handed to a write
    int failures_ = 0;   // the failed writes already reported
};
