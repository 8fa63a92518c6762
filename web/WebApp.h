// WebApp: the crease program in a page, once its options (read from the page's address, with
// the desktop's names) and script are known. Like DesktopApp it sets up the folders (the
// packed resources, the data folder kept in IndexedDB), the preferences, the random sources,
// the backend (the page's canvas, or none with headless=1), the frame drivers and the game;
// then the browser calls frame() once per animation frame: one tick of the measured time
// (clamped as on the desktop), or with headless=1 as many fixed 1/60 s ticks as fit in a
// slice of the frame. As on the desktop, a save cut short is finished or dropped first, the
// launch is saved as one event and each frame as one more; after each frame that committed,
// the data folder is copied into IndexedDB (SaveSync). The page's state is published on window.crease for whoever
// watches the page: state ("loading", "running", "ended"), status (the exit status, once ended), screen (the class of
// the screen on top), frames and gameTime (the director's), firstFrameMs (page time when the first frame was drawn),
// workMs (time the last animation frame took in the game).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/FrameDriver.h"
#include "desktop/FramePace.h"
#include "desktop/Script.h"
#include "web/SaveSync.h"
#include "web/WebServices.h"

namespace engine {
class Backend;
}
class GameApplication;

class WebApp {
public:
    static constexpr const char* kResourceDir = "/resources";
    static constexpr const char* kDataDir = "/data";

    WebApp(CommandLine options, std::optional<Script> script);
    ~WebApp();

    // Sets everything up and launches the game; false (after a message) when it cannot run.
    bool start();
    // One animation frame. False once the run is over (the browser stops calling).
    bool frame();
    // Stops the run at the end of the step under way, as if the tab were closed there.
    void stop() { stopRequested_ = true; }

    bool failed() const;
    bool syncing() const { return saves_ && saves_->busy(); }

private:
    void step(double dt);
    // True when the run is over.
    bool over() const;
    void finish();
    void requestScreenshot(const std::string& file, bool exitAfter);

    CommandLine options_;
    std::optional<Script> script_;
    std::unique_ptr<engine::Backend> backend_;
    std::unique_ptr<GameApplication> application_;
    std::vector<std::unique_ptr<FrameDriver>> drivers_;
    FramePace pace_;  // the length of headless frames
    std::unique_ptr<SaveSync> saves_;
    WebServices services_;
    double lastFrame_ = 0.0;
    bool stopRequested_ = false;
    bool screenshotRequested_ = false;
    bool screenshotDone_ = false;
    bool failed_ = false;
    bool finished_ = false;
};
