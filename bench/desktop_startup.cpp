// Whole-process start-up of the crease program to its first drawn frame. The program is
// spawned with a script that quits in the frame after the first one, so a run is start-up,
// one drawn frame and shutting down; the "_screenshot" runs write that first frame as PNG
// with --screenshot --at 0 instead, which adds the picture's encoding. Windowed runs use the
// offscreen video driver and the dummy sound driver. A first run installs the five documents
// in a fresh data folder; a later run finds them there.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

bool runCrease(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = CREASE_PROGRAM;
    argv.push_back(program.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_StartToFirstFrame(benchmark::State& state, bool headless, bool freshFolder,
                          bool screenshot) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    fs::path dir = fs::temp_directory_path() / ("crease-bench-startup-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string data = (dir / "data").string();
    const std::string script = (dir / "one-frame.txt").string();
    // The wait ends in the second frame, whose quit comes before it is drawn.
    std::ofstream(script) << "wait 0.001\nquit\n";
    std::vector<std::string> args = {"--data-dir", data, "--seed", "1"};
    if (screenshot)
        args.insert(args.end(), {"--screenshot", (dir / "first.png").string(), "--at", "0"});
    else
        args.insert(args.end(), {"--script", script});
    if (headless) args.push_back("--headless");
    if (!freshFolder && !runCrease(args)) state.SkipWithError("crease did not run");

    for (auto _ : state) {
        if (freshFolder) {
            state.PauseTiming();
            fs::remove_all(data);
            state.ResumeTiming();
        }
        if (!runCrease(args)) {
            state.SkipWithError("crease did not run");
            break;
        }
    }
    fs::remove_all(dir);
}

BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_first_run, false, true, false)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_later_run, false, false, false)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_later_run_screenshot, false, false, true)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, headless_later_run, true, false, false)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
