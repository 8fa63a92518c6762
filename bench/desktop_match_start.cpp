// The frames around a match's start, in a window (offscreen video driver, the renderer SDL
// picks, glFinish after each frame on OpenGL, dummy sound): the game is launched on a fresh
// data folder and the built-in player (quick mode, seed 1) plays it as fast as it can up to the
// toss, then in real time, 60 frames a second as the program paces them, until the match has
// run for three seconds. A frame's gap is the time from one presented frame to the next.
// Reports the longest gap from 0.1 s before the match scene runs to 0.5 s after (its building,
// its first frames and its help panel: "longest_gap_ms"), the steady frame (the median gap of
// the match's third second, "steady_ms") and their ratio ("gap_ratio"); a player sees a hitch
// when a gap is much longer than the steady frame. On a shared machine any frame can be late;
// the short window keeps such frames out of the figure as far as it can.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "app/GameApplication.h"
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
#include "screens/TossClass.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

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

struct Gaps {
    double longest = 0, steady = 0;
};

// One launch to three seconds into the match; false when it never got there.
bool matchStart(Gaps& gaps, std::string& error) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("crease-bench-match-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    Files& files = Files::instance();
    files.setResourceRoot(CREASE_RESOURCE_DIR);
    if (!files.setWritablePath(folder.string())) {
        error = "no data folder";
        return false;
    }
    Saves::instance().recover();
    Preferences::instance().open(files.writablePath() + "preferences.plist");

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
        settings.seed = 1;
        Autoplayer player(settings, {[&director](const InputEvent& e) { director.handleInput(e); },
                                     [&director] { director.end(); }, &lines});
        bool launched = false;
        {
            Saves::Batch launch;
            launched = application.applicationDidFinishLaunching();
        }
        const double frame = director.animationInterval();
        std::vector<double> gapsAfterToss;  // seconds, one per presented frame from the toss on
        double tossAt = -1, matchAt = -1;   // seconds of real time, from the toss
        Clock::time_point realStart{}, lastPresent{};
        while (launched && !director.isEnded() && !player.finished()) {
            const Clock::time_point start = Clock::now();
            const bool paced = tossAt >= 0;
            director.pollEvents();
            if (director.isAnimating()) player.frame(director.totalTime());
            director.tick(
                float(paced ? std::min(std::chrono::duration<double>(start - lastPresent).count(), 0.1) : frame));
            finish();
            const Clock::time_point presented = Clock::now();
            Layer* layer = runningLayer();
            if (!paced && layer && typeid(*layer) == typeid(TossClass)) {
                tossAt = 0;
                realStart = presented;
            } else if (paced) {
                gapsAfterToss.push_back(std::chrono::duration<double>(presented - lastPresent).count());
                const double since = std::chrono::duration<double>(presented - realStart).count();
                if (matchAt < 0 && layer && typeid(*layer) == typeid(GamePlay)) matchAt = since;
                if (matchAt >= 0 && since > matchAt + 3.0) {
                    reached = true;
                    break;
                }
            }
            lastPresent = presented;
            if (paced)
                std::this_thread::sleep_until(
                    start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(frame)));
        }
        if (reached) {
            // Walk the gaps again on the real clock to find the two windows.
            std::vector<double> steady;
            double at = 0;
            for (double gap : gapsAfterToss) {
                at += gap;
                if (at >= matchAt - 0.1 && at <= matchAt + 0.5) gaps.longest = std::max(gaps.longest, gap);
                if (at > matchAt + 2.0) steady.push_back(gap);
            }
            std::nth_element(steady.begin(), steady.begin() + long(steady.size() / 2), steady.end());
            gaps.steady = steady.empty() ? 0 : steady[steady.size() / 2];
        } else {
            error = player.failed() ? "the built-in player failed" : "the match never started";
        }
        director.reset();
        TextureCache::instance().reset();
        SpriteFrameCache::instance().reset();
        director.setApplication(nullptr);
        director.setBackend(nullptr);
    }
    backend.reset();
    std::filesystem::remove_all(folder);
    return reached;
}

void BM_MatchStartGap(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Gaps total;
    for (auto _ : state) {
        Gaps gaps;
        std::string error;
        if (!matchStart(gaps, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        total.longest += gaps.longest;
        total.steady += gaps.steady;
    }
    const double runs = double(state.iterations());
    state.counters["longest_gap_ms"] = 1000 * total.longest / runs;
    state.counters["steady_ms"] = 1000 * total.steady / runs;
    state.counters["gap_ratio"] = total.longest / total.steady;
}
BENCHMARK(BM_MatchStartGap)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
