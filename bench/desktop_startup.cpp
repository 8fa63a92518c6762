// Whole-process start-up of the crease program to its first drawn frame. The program is
// spawned with a script that quits in the frame after the first one, so a run is start-up,
// one drawn frame and shutting down; the "_screenshot" runs write that first frame as PNG
// with --screenshot --at 0 instead, which adds the picture's encoding. Windowed runs use the
// offscreen video driver and the dummy sound driver. A first run installs the five documents
// in a fresh data folder; a later run finds them there. BM_PlainStartToFirstFrame is the
// yardstick: a plain SDL program loading the same pictures one after another.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/LoadingScene.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The yardstick for the windowed start-up: a plain SDL program that opens the same window and
// renderer, then loads the loading scene's pictures one after another and draws its first
// frame. The bench program runs it as a process of its own by starting itself with this flag.
constexpr const char* kPlainFlag = "--plain-first-frame";

int plainFirstFrame() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) return 1;
    std::vector<SDL_Texture*> pictures;
    for (const std::string& name : LoadingScene::pictures()) {
        SDL_Texture* t = IMG_LoadTexture(renderer, (std::string(CREASE_RESOURCE_DIR) + "/" + name).c_str());
        if (!t) return 1;
        pictures.push_back(t);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, pictures[0], nullptr, nullptr);
    SDL_RenderPresent(renderer);
    for (SDL_Texture* t : pictures) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return 0;
}

bool runProgram(std::string program, const std::vector<std::string>& args) {
    std::vector<char*> argv;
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

bool runCrease(const std::vector<std::string>& args) { return runProgram(CREASE_PROGRAM, args); }

void BM_StartToFirstFrame(benchmark::State& state, bool headless, bool freshFolder, bool screenshot) {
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

void BM_PlainStartToFirstFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for (auto _ : state) {
        if (!runProgram("/proc/self/exe", {kPlainFlag})) {
            state.SkipWithError("the plain program did not run");
            break;
        }
    }
}

BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_first_run, false, true, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_later_run, false, false, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, window_later_run_screenshot, false, false, true)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(BM_PlainStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, headless_later_run, true, false, false)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], kPlainFlag) == 0) return plainFirstFrame();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
