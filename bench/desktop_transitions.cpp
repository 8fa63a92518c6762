// The frames at every change of screen, in a window (offscreen video driver, the renderer SDL
// picks, glFinish after each frame on OpenGL, dummy sound): the game is launched on a fresh
// data folder on the real disk and the built-in player (quick mode, seed 3: a short match)
// plays it in real time, 60 frames a second as the program paces them, from the loading screen
// through the menu, the match pickers, the toss, both innings and the innings break to the
// result. A frame's gap is the time from one presented frame to the next; the steady frame is
// the median gap of the whole run ("steady_ms"). For each change ("loading_to_menu", "menu",
// "details", "toss", "match_start", "innings_break", "second_innings", "result") the longest
// gap from 0.2 s before it starts to 1 s after its screen runs is reported against the steady
// frame (the counter is that ratio); "worst" is the largest of them and "longest_gap_ms" its
// gap. A player sees a hitch when a gap is much longer than the steady frame. The built-in
// player's own time is taken out of the frame it thinks in. A gap also
// grows when the machine is busy and wakes the program late; "longest_work_ms" is the longest
// time any of those frames took itself, from its start to its present (events, the player,
// the tick, the renderer finishing), which only the game makes long.
//
// The "busy_disk" runs write and sync 4 MB at a time to a file beside the data folder all the
// while, on another thread, so that every sync of a save waits behind them.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "BusyDisk.h"
#include "app/GameApplication.h"
#include "app/LoadingScene.h"
#include "backends/sdl/SdlBackend.h"
#include "batting/GamePlay.h"
#include "desktop/Autoplayer.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/storage/Saves.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/QuickMatch.h"
#include "screens/QuickMatchDetails.h"
#include "screens/TossClass.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

using FinishFunction = void (*)();

FinishFunction finisher(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return [] {};
    return reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
}

Layer* runningLayer() {
    Scene* scene = Director::instance().runningScene();
    if (!scene || dynamic_cast<Transition*>(scene)) return nullptr;
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<Layer*>(child.get())) return layer;
    return nullptr;
}

const char* screenChange(const Layer& layer) {
    const std::type_info& type = typeid(layer);
    if (type == typeid(GameMenu)) return "loading_to_menu";
    if (type == typeid(QuickMatch)) return "menu";
    if (type == typeid(QuickMatchDetails)) return "details";
    if (type == typeid(TossClass)) return "toss";
    if (type == typeid(GamePlay)) return "match_start";
    if (type == typeid(GameOver)) return "result";
    return nullptr;
}

struct Change {
    std::string name;
    double from = 0, to = 0;  // seconds of the window, from the launch
};

struct Frame {
    double at = 0;    // presented, seconds from the launch
    double gap = 0;   // since the frame before was presented
    double work = 0;  // from the frame's start to its present: what the game itself took
};

struct Figures {
    double steady = 0;
    std::map<std::string, double> longest;  // change -> its longest gap, seconds
    double longestWork = 0;                 // the longest frame's own time in any change's window
};

// One launch to the result; false when it never got there.
bool playToTheResult(bool busyDisk, Figures& figures, std::string& error) {
    const fs::path folder = fs::current_path() / ("crease-bench-transitions-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::optional<BusyDisk> busy;
    if (busyDisk) busy.emplace(folder);
    Files& files = Files::instance();
    files.setResourceRoot(CREASE_RESOURCE_DIR);
    if (!files.setWritablePath((folder / "data").string())) {
        error = "no data folder";
        return false;
    }
    Saves& saves = Saves::instance();
    saves.recover();
    saves.writeInBackground();
    Preferences::instance().open(files.writablePath() + "preferences.plist");

    // As the program starts: the loading scene's pictures decode while the window opens.
    TextureCache::instance().prefetch(LoadingScene::pictures(), SdlBackend::decoder());
    auto backend = SdlBackend::create("bench", error);
    if (!backend) return false;
    const FinishFunction finish = finisher(SDL_GetRenderer(backend->window()));
    bool reached = false;
    {
        GameApplication application;
        Director& director = Director::instance();
        director.setBackend(backend.get());
        director.setApplication(&application);
        std::ostringstream lines;
        Autoplayer::Settings settings;
        settings.mode = "quick";
        settings.skill = 1.0f;
        settings.seed = 3;
        // The player's quit is not taken: the result's screen runs on for its window.
        Autoplayer player(settings, {[&director](const InputEvent& e) { director.handleInput(e); }, [] {}, &lines});
        bool launched = false;
        {
            Saves::Batch launch;
            launched = application.applicationDidFinishLaunching();
        }
        const double frame = director.animationInterval();
        std::vector<Frame> frames;
        std::vector<Change> changes;
        const Clock::time_point launchedAt = Clock::now();
        Clock::time_point last = launchedAt, lastPresent = launchedAt;
        Scene* shownScene = director.runningScene();
        Layer* shownLayer = nullptr;
        double sceneChangedAt = -1;
        bool inningsPanelShown = false, secondInnings = false;
        while (launched && !director.isEnded() && !player.failed() &&
               Clock::now() - launchedAt < std::chrono::minutes(5)) {
            const Clock::time_point start = Clock::now();
            const float dt = float(std::min(std::chrono::duration<double>(start - last).count(), 0.1));
            director.pollEvents();
            const Clock::time_point thinking = Clock::now();
            if (director.isAnimating()) player.frame(director.totalTime(), dt);
            const double thought = std::chrono::duration<double>(Clock::now() - thinking).count();
            director.tick(dt);
            last = start;
            finish();
            const Clock::time_point presented = Clock::now();
            const double at = std::chrono::duration<double>(presented - launchedAt).count();
            // The built-in player's own thinking (planning a match's balls takes it tens of
            // milliseconds as the match starts) is no part of the game's frame: a person
            // playing costs the frame nothing.
            frames.push_back({at, std::chrono::duration<double>(presented - lastPresent).count() - thought,
                              std::chrono::duration<double>(presented - start).count() - thought});
            lastPresent = presented;

            // A change starts in the frame its scene (or the transition to it) is put up, and
            // is named once its screen runs.
            if (director.runningScene() != shownScene) {
                shownScene = director.runningScene();
                if (sceneChangedAt < 0) sceneChangedAt = at - frame;
            }
            Layer* layer = runningLayer();
            if (layer && layer != shownLayer) {
                shownLayer = layer;
                if (const char* name = screenChange(*layer)) changes.push_back({name, sceneChangedAt - 0.2, at + 1.0});
                sceneChangedAt = -1;
            }
            if (auto* match = dynamic_cast<GamePlay*>(layer)) {
                if (!inningsPanelShown && match->view().inningsPanel && match->view().inningsPanel->isVisible()) {
                    inningsPanelShown = true;
                    changes.push_back({"innings_break", at - 0.2, at + 1.0});
                }
                if (!secondInnings && match->view().secondInnings) {
                    secondInnings = true;
                    changes.push_back({"second_innings", at - 0.2, at + 1.0});
                }
            }
            if (dynamic_cast<GameOver*>(layer) && at > changes.back().to) {
                reached = true;
                break;
            }
            std::this_thread::sleep_until(
                start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame)));
        }
        if (reached) {
            std::vector<double> all;
            for (const Frame& f : frames) all.push_back(f.gap);
            std::nth_element(all.begin(), all.begin() + long(all.size() / 2), all.end());
            figures.steady = all[all.size() / 2];
            for (const Change& change : changes) {
                double& longest = figures.longest[change.name];
                for (const Frame& f : frames)
                    if (f.at >= change.from && f.at - f.gap <= change.to) {
                        longest = std::max(longest, f.gap);
                        figures.longestWork = std::max(figures.longestWork, f.work);
                    }
            }
        } else {
            error = player.failed() ? "the built-in player failed: " + lines.str() : "the match never ended";
        }
        director.reset();
        TextureCache::instance().reset();
        SpriteFrameCache::instance().reset();
        director.setApplication(nullptr);
        director.setBackend(nullptr);
    }
    backend.reset();
    saves.finishWriting();
    busy.reset();
    fs::remove_all(folder);
    return reached;
}

void BM_ScreenChanges(benchmark::State& state, bool busyDisk) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::map<std::string, double> ratios;
    double steady = 0, worst = 0, worstGap = 0, worstWork = 0;
    for (auto _ : state) {
        Figures figures;
        std::string error;
        if (!playToTheResult(busyDisk, figures, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        steady += figures.steady;
        worstWork = std::max(worstWork, figures.longestWork);
        for (const auto& [name, gap] : figures.longest) {
            ratios[name] += gap / figures.steady;
            if (gap / figures.steady > worst) {
                worst = gap / figures.steady;
                worstGap = gap;
            }
        }
    }
    const double runs = double(state.iterations());
    for (const auto& [name, ratio] : ratios) state.counters[name] = ratio / runs;
    state.counters["steady_ms"] = 1000 * steady / runs;
    state.counters["worst"] = worst;
    state.counters["longest_gap_ms"] = 1000 * worstGap;
    state.counters["longest_work_ms"] = 1000 * worstWork;
}
BENCHMARK_CAPTURE(BM_ScreenChanges, quiet_disk, false)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_ScreenChanges, busy_disk, true)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
