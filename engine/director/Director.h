// Director: the one main loop's owner. Holds the backend, the scene stack (run, replace, push,
// pop; changes take effect at the end of the current tick, or at the start of the next one
// when requested between ticks), the scheduler, the action manager, the event dispatcher and
// the queued input. tick(dt) runs, in order: pending scene change, queued input, timers,
// actions, transitions, asynchronous texture completions, pending scene change, drawing (none
// when nobody sees the backend's frames and no capture is asked for), screen capture. A screen
// that would draw a picture still on its way (Texture::pending) waits to come in, the screen
// before it staying, its input dropped and "Loading..." shown, until every such picture is
// here. Everything saved while one tick runs is committed together when it ends (one Saves
// batch per tick), and a save that failed is told to the player from the next tick, in a
// notice drawn over every screen for a few seconds (as is anything else the save layer was
// asked to tell, and any line told through tellPlayer, one notice after another). Design resolution 1280 x 720
// (DesignSize.h), show-all (letter-box) policy.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Geometry.h"
#include "engine/director/DesignSize.h"
#include "engine/director/EventDispatcher.h"
#include "engine/director/Scheduler.h"
#include "engine/platform/Input.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace engine {

class Application;
class Backend;

class Director {
public:
    static Director& instance();

    // --- platform --------------------------------------------------------------------------
    // Installs the backend (and its audio device in Audio); null removes it.
    void setBackend(Backend* backend);
    Backend* backend() const { return backend_; }
    void setApplication(Application* application) { application_ = application; }
    Application* application() const { return application_; }

    // The platform view's title: kept here and handed to the backend's window.
    void setViewTitle(const std::string& title);
    const std::string& viewTitle() const { return viewTitle_; }

    // --- design space ----------------------------------------------------------------------
    Size designSize() const { return kDesignSize; }
    Size visibleSize() const { return designSize(); }
    Vec2 visibleOrigin() const { return {0.0f, 0.0f}; }
    // The window's size in pixels (the backend reports it); the viewport is the largest
    // 16:9 rectangle centred in it.
    void setWindowSize(Size pixels) { windowSize_ = pixels; }
    Size windowSize() const { return windowSize_; }
    Rect viewport() const;  // window pixels, origin top-left
    // Window pixel (origin top-left, y down) to design point (origin bottom-left, y up).
    // Worked in double, so a pixel of a window the design's size gives back the very point
    // (x, 720 - y) came from.
    Vec2 windowToDesign(double x, double y) const;

    // --- frame loop ------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double animationInterval() const { return animationInterval_; }
    // Collects the backend's window events, turns them into design points and instants on
    // this clock, and handles them (touches and keys are queued).
    void pollEvents();
    // Touches and keys are queued for the next frame, at the instant they carry (none: the
    // frame's start, totalTime() now; an earlier one is taken as the frame's start).
    void handleInput(const InputEvent& event);
    // Sees each touch and key as the frame hands it to the scene (a session recorder), with its
    // instant, which lies from the frame's start to its end; empty stops.
    using InputObserver = std::function<void(const InputEvent&, double frameStart)>;
    void setInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }
    void tick(float dt);
    std::uint64_t frameCount() const { return frames_; }
    // The clock frames are stepped by: the lengths of the frames ticked so far. A frame's
    // scene changes asked for before it see its start; from its input on, it reads the frame's
    // end, the time its timers and actions step to.
    double totalTime() const { return totalTime_; }
    // The lengths of the frames in which the director was paused (its timers and actions stood
    // still): what a clock of the game's own time leaves out.
    double pausedTime() const { return pausedTime_; }
    // The instant of the touch or key being handed to the listeners now (outside that, the
    // clock's time).
    double inputTime() const { return inputTime_ ? *inputTime_ : totalTime_; }

    // While stopped, tick does nothing at all and input is dropped.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    // While paused, timers and actions stand still; input and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Asks the main loop to stop.
    void end() { ended_ = true; }
    bool isEnded() const { return ended_; }

    // --- scenes ----------------------------------------------------------------------------
    // The first scene starts running at once when nothing runs yet; otherwise like replace.
    void runWithScene(RefPtr<Scene> scene);
    void replaceScene(RefPtr<Scene> scene);
    void pushScene(RefPtr<Scene> scene);
    // Popping the last scene ends the director.
    void popScene();
    Scene* runningScene() const;
    std::size_t sceneStackSize() const { return stack_.size(); }

    // The font of the save-failure notice shown over any screen.
    void setNoticeFont(std::string fontFile, float size) {
        noticeFont_ = std::move(fontFile);
        noticeFontSize_ = size;
    }
    // The notice being shown, empty when none.
    std::string noticeText() const;
    // A line for the player, shown over the screen as a save's notice is (a device service the
    // platform lacks, where a shared picture went). It answers what the player just did, so it
    // takes the place of an earlier such line, shown or waiting; a save's notices come first.
    void tellPlayer(std::string line);
    // A change of screen is waiting for the pictures of the incoming one.
    bool waitingForPictures() const { return waitingForPictures_; }

    // --- capture ---------------------------------------------------------------------------
    using CaptureCallback = std::function<void(bool succeeded, const std::string& path)>;
    // Written after the next drawn frame; the call-back runs on the main loop right after.
    void captureScreen(const std::string& path, CaptureCallback callback);

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }
    EventDispatcher& eventDispatcher() { return dispatcher_; }

    // Back to a clean state: no scenes (they exit and clean up), no timers, actions,
    // listeners, queued input, input observer or captures; not paused, animating, not ended, counters at 0.
    // Keeps the backend.
    void reset();

private:
    Director() = default;

    struct SceneChange {
        enum class Op { Replace, Push, Pop } op;
        RefPtr<Scene> scene;
    };
    void applySceneChanges();
    void handleWindowEvent(const WindowEvent& event);
    void dispatchQueuedInput(double frameStart);
    void draw();
    void showSaveNotice();

    Backend* backend_ = nullptr;
    Application* application_ = nullptr;
    std::string viewTitle_;
    Size windowSize_ = kDesignSize;
    double animationInterval_ = 1.0 / 60.0;

    std::vector<RefPtr<Scene>> stack_;
    std::vector<SceneChange> changes_;

    Scheduler scheduler_;
    ActionManager actions_;
    EventDispatcher dispatcher_;

    std::vector<InputEvent> queued_;
    InputObserver inputObserver_;
    // The backend's event clock at the previous poll, which the clock's time then matches.
    std::optional<double> lastPoll_;
    std::optional<double> inputTime_;
    std::map<int, Vec2> fingersDown_;  // window touches that began on the screen: where they are
    std::map<int, RefPtr<Touch>> touches_;

    struct Capture {
        std::string path;
        CaptureCallback callback;
    };
    std::vector<Capture> captures_;

    static constexpr double kNoticeSeconds = 6.0;
    static constexpr double kNoticeFadeSeconds = 1.0;
    std::string noticeFont_;
    float noticeFontSize_ = 32.0f;
    RefPtr<Label> notice_;
    std::optional<std::string> told_;
    bool noticeTold_ = false;  // the notice shown is a told line
    double noticeShownAt_ = 0.0;
    bool waitingForPictures_ = false;
    RefPtr<Label> waitLabel_;

    std::uint64_t frames_ = 0;
    double totalTime_ = 0.0;
    double pausedTime_ = 0.0;
    bool animating_ = true;
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace engine
