#include "web/WebApp.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>

#include <emscripten.h>

#include "app/GameApplication.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/web/WebBackend.h"
#include "bridge/NativeUtils.h"
#include "data/CareerStart.h"
#include "desktop/FrameDrivers.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/storage/Saves.h"

namespace {

// headless=1 steps for this long per animation frame, leaving the page time to breathe.
constexpr double kHeadlessSliceMs = 12.0;
constexpr double kTimeTolerance = 1e-5;

void say(const std::string& line) { std::cerr << "crease: " << line << '\n'; }

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
EM_JS(void, publishState, (const char* state, const char* screen, double frames, double gameTime,
                           double workMs), {
    const c = globalThis.crease || (globalThis.crease = {});
    c.workMs = workMs;
    c.state = UTF8ToString(state);
    c.screen = UTF8ToString(screen);
    c.frames = frames;
    c.gameTime = gameTime;
    if (frames > 0 && c.firstFrameMs === undefined) c.firstFrameMs = performance.now();
});

// paused: the director's pause (a match's pause panel is open); animating: frames are being
// run (not in the background, not while the drawing context is lost); notice: the line shown
// over every screen (a failed save, a service the page does not have), empty when none.
EM_JS(void, publishLife, (bool paused, bool animating, const char* notice), {
    const c = globalThis.crease || (globalThis.crease = {});
    c.paused = !!paused;
    c.animating = !!animating;
    c.notice = UTF8ToString(notice);
});

// how: 'closed' when the player left by the game's Exit, 'finished' otherwise.
EM_JS(void, publishEnd, (int status, bool syncing, const char* how), {
    const c = globalThis.crease || (globalThis.crease = {});
    c.status = status;
    c.syncing = syncing;
    creasePage.exited(status, UTF8ToString(how));
});
// clang-format on

// The class of the screen on top ("GameMenu", "Settings"), empty between two screens.
std::string screenName() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene || dynamic_cast<engine::Transition*>(scene)) return {};
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<engine::Layer*>(child.get())) {
            int status = 0;
            std::unique_ptr<char, void (*)(void*)> plain(
                abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, &status), std::free);
            return status == 0 && plain ? plain.get() : typeid(*layer).name();
        }
    return {};
}

std::uint64_t seedFromClock() {
    return std::uint64_t(emscripten_get_now() * 1000.0) ^ (std::uint64_t(emscripten_random() * 4294967296.0) << 20);
}

}  // namespace

WebApp::WebApp(CommandLine options, std::optional<Script> script)
    : options_(std::move(options)), script_(std::move(script)) {}

WebApp::~WebApp() { finish(); }

bool WebApp::failed() const {
    bool failed = failed_;
    for (const auto& driver : drivers_) failed = failed || driver->failed();
    return failed;
}

bool WebApp::start() {
    if (options_.dataDir || options_.resourceDir) {
        say("the page keeps its resources and data itself (no data-dir or resources)");
        return false;
    }
    if (options_.recordFile) {
        say("record: a page cannot write a script file (record on the desktop)");
        return false;
    }
    if (options_.headless) {
        backend_ = std::make_unique<engine::HeadlessBackend>(engine::HeadlessBackend::Frames::Unseen);
    } else {
        std::string error;
        std::unique_ptr<engine::WebBackend> web = engine::WebBackend::create(error);
        if (!web) {
            say(error);
            return false;
        }
        // The game hears of the page going to the background at once (it pauses a match and
        // may save), and what it saved reaches IndexedDB before the hidden tab may be closed.
        web->setOnVisibilityChange([this] {
            if (finished_ || !application_) return;
            engine::Director::instance().pollEvents();
            engine::Saves::instance().commit();
            saves_->frame();
        });
        backend_ = std::move(web);
    }

    auto& files = engine::Files::instance();
    files.setResourceRoot(kResourceDir);
    if (!files.setWritablePath(kDataDir)) {
        say(std::string("cannot create the data folder ") + kDataDir);
        return false;
    }
    // A save cut short (the tab closed mid-commit) is finished or dropped before anything is read.
    engine::Saves::instance().setGeneration(CareerStart::savedSet());
    engine::Saves::instance().recover();
    saves_ = std::make_unique<SaveSync>();
    engine::Preferences::instance().open(files.writablePath() + "preferences.plist");

    std::uint64_t seed = options_.seed ? *options_.seed : seedFromClock();
    engine::seedRandom(seed);
    if (!options_.seed) engine::logInfo("crease: random seed " + std::to_string(seed));
    pace_ = options_.framePace.value_or(FramePace());
    pace_.seed(seed);
    if (options_.framePace && !options_.headless)
        say("frame-rate is for headless=1: the page follows its animation frames");

    auto& director = engine::Director::instance();
    drivers_ = makeFrameDrivers(options_, std::move(script_), seed,
                                [this](const std::string& file) { requestScreenshot(file, false); });

    NativeUtils::setServices(&services_);
    application_ = std::make_unique<GameApplication>();
    director.setBackend(backend_.get());
    director.setApplication(application_.get());
    bool launched = false;
    {
        // The launch (a first visit installs the documents) is saved as one event.
        engine::Saves::Batch launch;
        launched = application_->applicationDidFinishLaunching();
    }
    saves_->frame();
    if (!launched) {
        say("the game could not start");
        failed_ = true;
        return false;
    }
    lastFrame_ = emscripten_get_now();
    publishState("running", "", 0, 0, 0);
    return true;
}

void WebApp::requestScreenshot(const std::string& file, bool exitAfter) {
    engine::Director::instance().captureScreen(file, [this, exitAfter](bool ok, const std::string& path) {
        if (!ok) {
            say("cannot write the screenshot " + path);
            failed_ = true;
        }
        if (exitAfter) screenshotDone_ = true;
    });
}

void WebApp::step(double dt) {
    auto& director = engine::Director::instance();
    director.pollEvents();
    if (director.isEnded()) return;
    if (director.isAnimating()) {
        const double now = director.totalTime();
        dt = driveFrame(drivers_, now, dt);
        if (options_.screenshotFile && !screenshotRequested_ &&
            now + kTimeTolerance >= options_.screenshotAt.value_or(0.0)) {
            screenshotRequested_ = true;
            requestScreenshot(*options_.screenshotFile, true);
        }
    }
    director.tick(float(dt));
}

bool WebApp::over() const {
    if (stopRequested_ || screenshotDone_ || engine::Director::instance().isEnded()) return true;
    if (saves_ && saves_->superseded()) return true;
    if (!options_.headless) return false;
    // Nobody else can play: the run is over when its drivers are done.
    bool busy = options_.screenshotFile.has_value();
    for (const auto& driver : drivers_) busy = busy || !driver->finished();
    return !busy;
}

bool WebApp::frame() {
    if (finished_) return false;
    auto& director = engine::Director::instance();
    const double started = emscripten_get_now();
    if (options_.headless) {
        while (!over() && emscripten_get_now() - started < kHeadlessSliceMs) step(pace_.next());
    } else if (!over()) {
        step(std::min((started - lastFrame_) / 1000.0, kLongestFrame));
    }
    lastFrame_ = started;
    saves_->frame();
    publishState(over() ? "ended" : "running", screenName().c_str(), double(director.frameCount()),
                 director.totalTime(), emscripten_get_now() - started);
    publishLife(director.isPaused(), director.isAnimating(), director.noticeText().c_str());
    if (!over()) return true;
    finish();
    return false;
}

void WebApp::finish() {
    if (finished_ || !application_) return;
    finished_ = true;
    auto& director = engine::Director::instance();
    // The player's Exit leaves the page on a screen that says so (a run of the built-in
    // player, a screenshot or a stop ends as it is).
    const bool closed = director.isEnded() && !options_.headless && !stopRequested_ && !screenshotDone_ &&
                        !(saves_ && saves_->superseded());
    // Nothing goes on sounding in a page whose game is over.
    engine::Audio::instance().stopBackgroundMusic();
    engine::Audio::instance().stopAllEffects();
    // Scenes, caches and sound go before the backend whose textures and device they use.
    director.reset();
    engine::TextureCache::instance().reset();
    engine::SpriteFrameCache::instance().reset();
    director.setApplication(nullptr);
    director.setBackend(nullptr);
    NativeUtils::setServices(nullptr);
    engine::Saves::instance().commit();
    if (saves_) {
        saves_->frame();
        saves_->close();
    }
    publishEnd(failed() ? 1 : 0, syncing(), closed ? "closed" : "finished");
}
