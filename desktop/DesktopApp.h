// DesktopApp: the crease program once its command line and script have been read. Finds the
// resources and the writable folder, checks the resources, opens the backend (a window, or
// none with --headless), and hosts the game on it (GameHost: start-up, each frame, teardown, as
// the page does) in its main loop: the window's events come in through the frame, which runs at
// the window's pace; --record writes the session. This is the one place that reads the clock:
// for the seed when none is given and for the frame timing of a window on a screen (a recorded
// script replays those frame times). Without a window, or in one nobody sees (the offscreen
// video driver), frames are a fixed 1/60 s (or --frame-rate's) and run as fast as the machine
// allows.
//
// Nothing is written before the backend is open and the folders are known good, so a run that
// fails to start leaves the writable folder as it was (not even created). One program at a time
// plays on a data folder (FolderLock, taken before a save cut short is looked at); a second one
// says so and exits. Commits are made on a thread of their own.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/FrameDriver.h"
#include "desktop/GameHost.h"
#include "desktop/Script.h"
#include "desktop/ScriptRecorder.h"

namespace engine {
class Backend;
class FolderLock;
}  // namespace engine

class DesktopApp {
public:
    // programPath: argv[0], used to find installed resources beside the program.
    DesktopApp(CommandLine options, std::optional<Script> script, std::string programPath);
    ~DesktopApp();

    // One more driver, run after those of the command line (a test that plays through the
    // window's own events).
    void addDriver(std::unique_ptr<FrameDriver> driver) { extraDrivers_.push_back(std::move(driver)); }

    // Runs the game to its end and returns the exit status (GameHost::kExit...). Problems go
    // to stderr as one line each.
    int run();

private:
    // The folders, made absolute; false (with a message) when they cannot be used.
    bool resolveFolders(int& status);
    std::unique_ptr<engine::Backend> openBackend();
    void loop(GameHost& host);

    CommandLine options_;
    std::optional<Script> script_;
    std::string programPath_;
    std::string resourceDir_;
    // The built-in player's fresh data folder, removed with the program whatever way its run
    // ended; empty for any other folder.
    struct FreshFolder {
        std::string path;
        ~FreshFolder();
    } freshFolder_;
    std::string dataDir_;
    std::unique_ptr<engine::FolderLock> folderLock_;  // held for the whole run, let go before the folder goes
    std::vector<std::unique_ptr<FrameDriver>> extraDrivers_;
    std::unique_ptr<ScriptRecorder> recorder_;
    bool failed_ = false;  // stopped before the end, or the recording is not whole
};
