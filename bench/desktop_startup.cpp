// Start-up of the crease program to its first frame, against a plain SDL program doing only
// what a plain first frame needs, both as whole processes started from here one after the
// other (game, plain, game, plain, ...) so that each pair ran on the same machine at the same
// moment. Windows use the offscreen video driver and the dummy sound driver. A window nobody
// sees draws only a frame it captures, so the game is run with --screenshot FILE --at 0 (the
// first frame drawn, read back, presented and written as PNG, then exit) and the plain program
// does the same: it decodes the loading screen's backdrop on a thread while its window and
// renderer open, draws it, reads it back, presents it and writes it as PNG.
//
// Two times for each run: to its first present (from the moment it is started to the return
// of its first SDL_RenderPresent, noted by a hook preloaded into both programs, first_present/)
// and the whole process (to its exit). Reported: the median of each for each program over the
// pairs ("game_present_ms", "plain_present_ms", "game_whole_ms", "plain_whole_ms"), and the
// game / plain ratio of each pair, its minimum and median ("present_ratio_min", ...). The
// fresh_folder case removes the data folder before each game run (a first start installs the
// documents); the later_run case starts on the folder a first run left. BM_HeadlessToFirstFrame
// times the headless program to the end of its first frame (whole process).
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <SDL_image.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlainFlag = "--plain-first-frame";
constexpr const char* kBackdrop = "loading.jpg";

// The yardstick, run as a process of its own (this program started with kPlainFlag FILE).
int plainFirstFrame(const char* pngFile) {
    SDL_Surface* backdrop = nullptr;
    std::thread decode([&backdrop] {
        backdrop = IMG_Load((std::string(CREASE_RESOURCE_DIR) + "/" + kBackdrop).c_str());
        SDL_TLSCleanup();
    });
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        decode.join();
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    decode.join();
    if (!renderer || !backdrop) return 1;
    SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, backdrop);
    SDL_FreeSurface(backdrop);
    if (!picture) return 1;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 24, SDL_PIXELFORMAT_RGB24);
    const bool read =
        kept && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, kept->pixels, kept->pitch) == 0;
    SDL_RenderPresent(renderer);
    const bool saved = read && IMG_SavePNG(kept, pngFile) == 0;
    SDL_FreeSurface(kept);
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    IMG_Quit();
    SDL_Quit();
    return saved ? 0 : 1;
}

double now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Run {
    bool ok = false;
    double present = 0, whole = 0;  // seconds from the start
};

// Starts the program with the hook preloaded; its standard error goes nowhere.
Run runTimed(const std::string& program, const std::vector<std::string>& args, const fs::path& presentFile) {
    std::vector<std::string> words{program};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> env{std::string("LD_PRELOAD=") + CREASE_FIRST_PRESENT,
                                 "CREASE_FIRST_PRESENT_FILE=" + presentFile.string()};
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "LD_PRELOAD=", 11) != 0 && std::strncmp(*e, "CREASE_FIRST_PRESENT_FILE=", 26) != 0)
            env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    fs::remove(presentFile);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    pid_t pid = 0;
    const double started = now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.whole = now() - started;
    long long presentedNs = 0;
    std::ifstream(presentFile) >> presentedNs;
    run.present = presentedNs > 0 ? presentedNs * 1e-9 - started : 0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && presentedNs > 0;
    return run;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void BM_GameAgainstPlainFirstFrame(benchmark::State& state, bool freshFolder) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path dir = fs::temp_directory_path() / ("crease-bench-startup-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string data = (dir / "data").string();
    const std::vector<std::string> game = {
        "--data-dir", data, "--seed", "1", "--screenshot", (dir / "game.png").string(), "--at", "0"};
    const std::vector<std::string> plain = {kPlainFlag, (dir / "plain.png").string()};
    const fs::path presentFile = dir / "present";
    // A first run installs the documents; a later run finds them.
    if (!freshFolder) runTimed(CREASE_PROGRAM, game, presentFile);
    std::vector<double> gamePresent, plainPresent, gameWhole, plainWhole, presentRatio, wholeRatio;
    for (auto _ : state) {
        for (int pair = 0; pair < int(state.range(0)); ++pair) {
            if (freshFolder) fs::remove_all(data);
            const Run g = runTimed(CREASE_PROGRAM, game, presentFile);
            const Run p = runTimed("/proc/self/exe", plain, presentFile);
            if (!g.ok || !p.ok) {
                state.SkipWithError(g.ok ? "the plain program did not run" : "crease did not run");
                fs::remove_all(dir);
                return;
            }
            gamePresent.push_back(g.present);
            plainPresent.push_back(p.present);
            gameWhole.push_back(g.whole);
            plainWhole.push_back(p.whole);
            presentRatio.push_back(g.present / p.present);
            wholeRatio.push_back(g.whole / p.whole);
        }
    }
    fs::remove_all(dir);
    state.counters["game_present_ms"] = 1000 * median(gamePresent);
    state.counters["plain_present_ms"] = 1000 * median(plainPresent);
    state.counters["game_whole_ms"] = 1000 * median(gameWhole);
    state.counters["plain_whole_ms"] = 1000 * median(plainWhole);
    state.counters["present_ratio_min"] = *std::min_element(presentRatio.begin(), presentRatio.end());
    state.counters["present_ratio_median"] = median(presentRatio);
    state.counters["whole_ratio_min"] = *std::min_element(wholeRatio.begin(), wholeRatio.end());
    state.counters["whole_ratio_median"] = median(wholeRatio);
}
// Twenty pairs in one go; the figures are the pairs', not the iteration's.
BENCHMARK_CAPTURE(BM_GameAgainstPlainFirstFrame, later_run, false)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GameAgainstPlainFirstFrame, fresh_folder, true)
    ->Arg(20)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_HeadlessToFirstFrame(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("crease-bench-headless-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string script = (dir / "one-frame.txt").string();
    // The wait ends in the second frame, whose quit comes before it runs.
    std::ofstream(script) << "wait 0.001\nquit\n";
    const std::vector<std::string> args = {"--headless", "--data-dir", (dir / "data").string(), "--seed", "1",
                                           "--script",   script};
    runTimed(CREASE_PROGRAM, args, dir / "present");
    for (auto _ : state) {
        // The headless backend presents nothing: only the whole process is timed.
        std::vector<std::string> words{CREASE_PROGRAM};
        words.insert(words.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, CREASE_PROGRAM, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        if (spawned == 0) waitpid(pid, &status, 0);
        if (spawned != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("crease did not run");
            break;
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_HeadlessToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], kPlainFlag) == 0) return plainFirstFrame(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
