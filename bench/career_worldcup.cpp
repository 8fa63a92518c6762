// A whole World Cup career played headless by the built-in player, as the program plays it
// with --headless --autoplay worldcup --skill 1: from the loading scene through six league
// matches, the quarter-final, the semi-final and the final to the trophy and back to the main
// menu, in 1/60 s frames on a fresh data folder. Reports the CPU time of one career, the game
// time it covers ("simulated_s") and how many times faster than real time it runs
// ("speedup"). The seed picks the team (seed 1: Scotland, seed 2: Bangladesh). The second
// argument is 0 for the program's way (frames nobody sees are not drawn) and 1 for every frame
// drawn into the headless backend's record, as the tests draw them and as every headless run
// drew before; the two cases print the same lines and save the same files. The CPU time is
// the main thread's (the saves' syncs run on helper threads).
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>

#include "app/GameApplication.h"
#include "data/ListManager.h"
#include "desktop/Autoplayer.h"
#include "engine/director/Director.h"
#include "testing/HeadlessGame.h"

namespace {

// One career; returns the game seconds it took, or a negative number when the player failed.
double playCareer(std::uint64_t seed, bool drawn, std::ostream& out) {
    engine::HeadlessGame::Options options;
    options.seed = seed;
    options.frames = drawn ? engine::HeadlessBackend::Frames::Recorded : engine::HeadlessBackend::Frames::Unseen;
    engine::HeadlessGame game(options);
    ListManager::getInstance()->clearForTests();
    GameApplication application;
    engine::Director& director = engine::Director::instance();
    director.setApplication(&application);
    if (!application.applicationDidFinishLaunching()) return -1;

    Autoplayer::Settings settings;
    settings.mode = "worldcup";
    settings.skill = 1.0f;
    settings.seed = seed;
    Autoplayer player(settings, {[&director](const engine::InputEvent& e) { director.handleInput(e); },
                                 [&director] { director.end(); }, &out});
    while (!player.finished() && !director.isEnded()) {
        player.frame(director.totalTime(), engine::HeadlessGame::kFrame);
        game.frame();
    }
    const double simulated = director.totalTime();
    director.setApplication(nullptr);
    return player.failed() ? -1 : simulated;
}

void BM_WorldCupCareer(benchmark::State& state) {
    double simulated = 0;
    for (auto _ : state) {
        std::ostringstream lines;
        const double seconds = playCareer(std::uint64_t(state.range(0)), state.range(1) != 0, lines);
        if (seconds < 0 || lines.str().find("world cup won by") == std::string::npos) {
            state.SkipWithError("the career did not reach the trophy");
            return;
        }
        simulated += seconds;
    }
    state.counters["simulated_s"] = benchmark::Counter(simulated, benchmark::Counter::kAvgIterations);
    state.counters["speedup"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WorldCupCareer)->ArgNames({"seed", "drawn"})->ArgsProduct({{1, 2}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
