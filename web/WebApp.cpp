#include "web/WebApp.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <emscripten.h>

#include "backends/headless/HeadlessBackend.h"
#include "backends/web/WebBackend.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Files.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Saves.h"

namespace {

// headless=1 steps for this long per animation frame, leaving the page time to breathe.
constexpr double kHeadlessSliceMs = 12.0;

void say(const std::string& line) { GameHost::say(line); }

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
    // A transition is itself a Scene, so it has to be ruled out before looking for a layer.
    if (!scene || dynamic_cast<engine::Transition*>(scene)) return {};
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<engine::Layer*>(child.get())) {
            int status = 0;
            // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it
            // fails, the raw type name is used.
            std::unique_ptr<char, void (*)(void*)> plain(
                abi::__cxa_demangle(typeid(*layer).name(), nullptr, nullptr, &status), std::free);
            return status == 0 && plain ? plain.get() : typeid(*layer).name();
        }
    return {};
}

std::uint64_t seedFromClock() {
    // The clock gives microseconds, so 1234.567 ms becomes 1234567. The random number fills up to
    // 32 bits and is shifted to start at bit 20, which varies the higher bits that a young page's
    // clock leaves at zero.
    return std::uint64_t(emscripten_get_now() * 1000.0) ^ (std::uint64_t(emscripten_random() * 4294967296.0) << 20);
}

}  // namespace

WebApp::WebApp(CommandLine options, std::optional<Script> script)
    : options_(std::move(options)), script_(std::move(script)) {}

WebApp::~WebApp() { finish(); }

bool WebApp::failed() const { return host_ && host_->failed(); }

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
            if (!launched_ || finished_) return;
            engine::Director::instance().pollEvents();
            engine::Saves::instance().commit();
            saves_->frame();
        });
        backend_ = std::move(web);
    }

    engine::Files::instance().setResourceRoot(kResourceDir);
    GameHost::Setup setup;
    setup.dataDir = kDataDir;
    setup.seed = options_.seed ? *options_.seed : seedFromClock();
    setup.services = &services_;
    host_ = std::make_unique<GameHost>(options_, std::move(script_), std::move(setup));
    if (!host_->open(*backend_)) return false;
    saves_ = std::make_unique<SaveSync>();
    if (options_.framePace && !options_.headless)
        say("frame-rate is for headless=1: the page follows its animation frames");

    launched_ = true;
    const bool launched = host_->launch();
    saves_->frame();
    if (!launched) return false;
    lastFrame_ = emscripten_get_now();
    publishState("running", "", 0, 0, 0);
    return true;
}

bool WebApp::over() const {
    if (stopRequested_ || host_->over()) return true;
    return saves_ && saves_->superseded();
}

bool WebApp::frame() {
    if (finished_) return false;
    auto& director = engine::Director::instance();
    const double started = emscripten_get_now();
    if (options_.headless) {
        while (!over() && emscripten_get_now() - started < kHeadlessSliceMs) host_->frame(host_->unseenFrameLength());
    } else if (!over()) {
        host_->frame(std::min((started - lastFrame_) / 1000.0, kLongestFrame));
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
    if (finished_ || !launched_) return;
    finished_ = true;
    // The player's Exit leaves the page on a screen that says so (a run of the built-in
    // player, a screenshot or a stop ends as it is).
    const bool closed = engine::Director::instance().isEnded() && !options_.headless && !stopRequested_ &&
                        !host_->screenshotTaken() && !saves_->superseded();
    // Nothing goes on sounding in a page whose game is over (its backend stays with the page).
    engine::Audio::instance().stopBackgroundMusic();
    engine::Audio::instance().stopAllEffects();
    host_->finish();
    // The last commit, made by the host, goes to IndexedDB; then the career is free for another tab.
    saves_->frame();
    saves_->close();
    publishEnd(failed() ? GameHost::kExitFailure : GameHost::kExitOk, syncing(), closed ? "closed" : "finished");
}
