// WebApp: the crease program in a page, once its options (read from the page's address, with
// the desktop's names) and script are known. It opens the backend (the page's canvas, or none
// with headless=1) and hosts the game on it as the desktop does (GameHost: the data folder kept
// in IndexedDB, the preferences, the random sources, the frame drivers, the launch saved as one
// event; each frame, and the teardown). Then the browser calls frame() once per animation frame:
// one frame of the measured time (clamped as on the desktop), or with headless=1 as many frames
// of the run's pace (1/60 s, or frame-rate's) as fit in a slice of the animation frame. After each animation frame that
// committed, the data folder is copied into IndexedDB (SaveSync), and at once when the page is
// hidden. The page's state is published on window.crease for whoever watches the page: state
// ("loading", "running", "ended"), status (the exit status, once ended), screen (the class of
// the screen on top), frames and gameTime (the director's), firstFrameMs (page time when the
// first frame was drawn), workMs (time the last animation frame took in the game).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/GameHost.h"
#include "desktop/Script.h"
#include "web/SaveSync.h"
#include "web/WebServices.h"

namespace engine {
class Backend;
}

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
    // True when the run is over.
    bool over() const;
    void finish();

    CommandLine options_;
    std::optional<Script> script_;
    std::unique_ptr<engine::Backend> backend_;
    WebServices services_;
    std::unique_ptr<GameHost> host_;
    std::unique_ptr<SaveSync> saves_;
    double lastFrame_ = 0.0;
    bool stopRequested_ = false;
    bool launched_ = false;
    bool finished_ = false;
};
