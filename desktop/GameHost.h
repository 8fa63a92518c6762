// GameHost: the game as a program runs it, written once for the desktop program and the page:
// start-up, one frame and teardown, with the frame drivers the command line asks for (the timed
// script, the built-in player) and its screenshots. What is a program's own stays with it: the
// backend it opens, when frames come and how long they last by the clock (the desktop's window,
// the page's animation frames), and what it does around the data folder (the desktop's lock,
// the page's copy in IndexedDB).
//
//   GameHost host(options, std::move(script), setup);
//   if (!host.open(backend)) return GameHost::kExitFailure;  // nothing to undo
//   if (host.launch())
//       do host.frame(length); while (!host.over());
//   host.finish();
//
// open() makes the data folder, lets the program claim it, finishes or drops a save cut short
// (Saves::recover) before anything there is read, opens the preferences, seeds the random
// sources, makes the drivers and installs the device services; launch() starts the game, the
// launch saved as one event; each frame is one more (the director's batches). Nothing is written
// before open() is called, so a program that refuses to start leaves the data folder as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "desktop/CommandLine.h"
#include "desktop/FrameDriver.h"
#include "desktop/FramePace.h"
#include "desktop/Script.h"

namespace engine {
class Backend;
}
class NativeServices;

class GameHost {
public:
    // The program's exit statuses.
    static constexpr int kExitOk = 0;
    static constexpr int kExitFailure = 1;
    static constexpr int kExitUsage = 2;

    struct Setup {
        std::string dataDir;
        std::uint64_t seed = 0;  // the run's: the command line's, or one the program picked
        // Commits are made on a thread of their own (Saves::writeInBackground): a frame never
        // waits for the disk.
        bool writeInBackground = false;
        // The device services for the run; none leaves the bridge's own (which log the calls).
        NativeServices* services = nullptr;
        // Called once the data folder exists, before anything in it is read or tidied away:
        // false stops the start (the program has said why).
        std::function<bool(const std::string& folder)> claimFolder;
    };

    GameHost(CommandLine options, std::optional<Script> script, Setup setup);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // One line on stderr, as the program says things ("crease: ...").
    static void say(const std::string& line);

    // Everything up to the launch, on a backend that outlives the host. False (after a message)
    // when the game cannot run; there is then nothing to finish.
    bool open(engine::Backend& backend);
    // One more driver, run after those of the command line (a test that plays through the
    // window's own events).
    void addDriver(std::unique_ptr<FrameDriver> driver) { drivers_.push_back(std::move(driver)); }
    // Launches the game; false (after a message) when it could not start. finish() follows
    // either way.
    bool launch();

    // How long the next frame nobody sees lasts (--frame-rate).
    double unseenFrameLength() { return pace_.next(); }
    // One frame meant to last `length` seconds: the backend's events, the drivers (which may
    // say another length), the --screenshot when its time has come, the tick. The length ticked;
    // nothing when the game ended as the events came in (then nothing is ticked).
    std::optional<double> frame(double length);
    // The run is over: the game ended, the --screenshot was taken, or, when nobody sees the
    // frames, every driver is done (nobody else can play).
    bool over() const;
    bool screenshotTaken() const { return screenshotDone_; }

    // Ends the run (once; the destructor does it too): the last saves, then the game.
    void finish();
    // Something went wrong: the game did not start, a driver failed, a screenshot was not
    // written or not taken.
    bool failed() const;

private:
    void requestScreenshot(const std::string& file, bool exitAfter);

    CommandLine options_;
    std::optional<Script> script_;
    Setup setup_;
    FramePace pace_;
    std::vector<std::unique_ptr<FrameDriver>> drivers_;
    std::unique_ptr<GameApplication> application_;
    NativeServices* servicesBefore_ = nullptr;
    bool opened_ = false;
    bool finished_ = false;
    bool screenshotRequested_ = false;
    bool screenshotDone_ = false;
    // Screenshots asked for and not yet written or refused.
    std::vector<std::string> pendingScreenshots_;
    bool failed_ = false;
};
