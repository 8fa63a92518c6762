#include "desktop/DesktopApp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "app/LoadingScene.h"
#include "app/ResourceCheck.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
#include "desktop/DeviceServices.h"
#include "desktop/GameHost.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "engine/scene/TextureCache.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Saves.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// A frame that took within this of the frame interval counts as exactly one interval. A steady
// frame rate then moves the game on by the same step every frame (a recording writes them as one
// line), and game time runs at most 3% off the clock's, which nothing in the game reads.
constexpr double kFrameSnap = 0.0005;

void say(const std::string& line) { GameHost::say(line); }

// The error_code form does not throw on a file system error: a path that is missing or cannot be
// examined simply counts as no folder.
bool isFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// Mixes two clocks. The shift moves the steady clock's fast-changing low bits up by 17 places,
// away from those of the wall clock, so the two do not simply cancel in the XOR.
std::uint64_t seedFromClock() {
    auto wall = std::chrono::system_clock::now().time_since_epoch().count();
    auto mono = Clock::now().time_since_epoch().count();
    return std::uint64_t(wall) ^ (std::uint64_t(mono) << 17);
}

// CREASE_KILL_AT_SAVE=N:STAGE kills the program (SIGKILL, nothing flushed) when save number N
// reaches STAGE (prepared, journaled, renaming, done): the kill tests stop a career there.
void armKillAtSave(const char* saveAndStage) {
    using Stage = engine::CommitJournal::Stage;
    const std::string text = saveAndStage;
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return;
    const int number = std::atoi(text.substr(0, colon).c_str());
    const std::string stage = text.substr(colon + 1);
    const Stage at = stage == "prepared"    ? Stage::Prepared
                     : stage == "journaled" ? Stage::Journaled
                     : stage == "renaming"  ? Stage::Renaming
                                            : Stage::Done;
    engine::Saves::instance().setStageHookForTesting([number, at](int commit, Stage reached) {
        if (commit == number && reached == at) std::raise(SIGKILL);
    });
}

// Ctrl-C or a polite kill ends a headless run as its own end would: the frame's saves are made
// and the built-in player's folder is removed. (A window hears of both from SDL, as a quit.)
volatile std::sig_atomic_t stopRequested = 0;
void requestStop(int) { stopRequested = 1; }

}  // namespace

DesktopApp::FreshFolder::~FreshFolder() {
    if (path.empty()) return;
    std::error_code ec;
    fs::remove_all(path, ec);
}

DesktopApp::DesktopApp(CommandLine options, std::optional<Script> script, std::string programPath)
    : options_(std::move(options)), script_(std::move(script)), programPath_(std::move(programPath)) {}

DesktopApp::~DesktopApp() = default;

bool DesktopApp::resolveFolders(int& status) {
    std::error_code ec;
    if (options_.resourceDir) {
        fs::path dir = fs::absolute(*options_.resourceDir, ec);
        if (ec || !isFolder(dir)) {
            say("--resources: '" + *options_.resourceDir + "' is not a folder");
            status = GameHost::kExitUsage;
            return false;
        }
        resourceDir_ = dir.lexically_normal().string();
    } else {
        // Installed: <prefix>/bin/crease beside <prefix>/share/crease/resources. Built: the
        // source tree's resources.
        fs::path program = fs::canonical("/proc/self/exe", ec);
        if (ec) program = fs::absolute(programPath_, ec);
        fs::path installed = program.parent_path() / ".." / "share" / "crease" / "resources";
        if (isFolder(installed))
            resourceDir_ = installed.lexically_normal().string();
        else if (isFolder(CREASE_RESOURCE_DIR))
            resourceDir_ = CREASE_RESOURCE_DIR;
        else {
            say("cannot find the game's resources (try --resources DIR)");
            status = GameHost::kExitFailure;
            return false;
        }
    }

    if (options_.dataDir) {
        fs::path dir = fs::absolute(*options_.dataDir, ec);
        if (ec) {
            say("--data-dir: '" + *options_.dataDir + "' cannot be used");
            status = GameHost::kExitUsage;
            return false;
        }
        dataDir_ = dir.lexically_normal().string();
    } else if (options_.autoplay) {
        // The built-in player must not play on, or reset, the player's own career.
        std::string pattern = (fs::temp_directory_path(ec) / "crease-autoplay-XXXXXX").string();
        if (ec || !mkdtemp(pattern.data())) {
            say("cannot make a temporary data folder for the built-in player (use --data-dir DIR)");
            status = GameHost::kExitFailure;
            return false;
        }
        dataDir_ = pattern;
        freshFolder_.path = dataDir_;
        say("the built-in player uses a fresh data folder, " + dataDir_ +
            ", removed when it ends (--data-dir DIR to keep one)");
    } else {
        // XDG: a relative XDG_DATA_HOME is to be ignored.
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        if (xdg && xdg[0] == '/')
            dataDir_ = (fs::path(xdg) / "crease").string();
        else if (home && home[0] == '/')
            dataDir_ = (fs::path(home) / ".local" / "share" / "crease").string();
        else {
            say("no home folder to keep progress in (set HOME or use --data-dir DIR)");
            status = GameHost::kExitFailure;
            return false;
        }
    }
    if (fs::exists(dataDir_, ec) && !isFolder(dataDir_)) {
        say("the data folder " + dataDir_ + " is a file, not a folder");
        status = options_.dataDir ? GameHost::kExitUsage : GameHost::kExitFailure;
        return false;
    }
    return true;
}

std::unique_ptr<engine::Backend> DesktopApp::openBackend() {
    // Nobody watches a headless run: it draws only the frames a screenshot asks for.
    if (options_.headless) return std::make_unique<engine::HeadlessBackend>(engine::HeadlessBackend::Frames::Unseen);
    std::string error;
    std::unique_ptr<engine::SdlBackend> sdl = engine::SdlBackend::create("Crease", error);
    if (!sdl)
        say(error + " (try --headless, or SDL_VIDEODRIVER=offscreen)");
    else {
        sdl->setIcon(resourceDir_ + "/crease_icon.png");
        // A window on no screen is a headless run with pictures: only a screenshot's frame is drawn.
        sdl->setFramesSeen(sdl->isOnScreen());
    }
    return sdl;
}

int DesktopApp::run() {
    int status = GameHost::kExitOk;
    if (!resolveFolders(status)) return status;
    auto& files = engine::Files::instance();
    files.setResourceRoot(resourceDir_);
    if (std::optional<std::string> missing = ResourceCheck::findUnusable()) {
        say(*missing);
        return GameHost::kExitFailure;
    }

    // The first scene's pictures decode while the window and its renderer open.
    if (!options_.headless)
        engine::TextureCache::instance().prefetch(LoadingScene::pictures(), engine::SdlBackend::decoder());
    std::unique_ptr<engine::Backend> backend = openBackend();
    if (!backend) {
        engine::TextureCache::instance().reset();
        return GameHost::kExitFailure;
    }
    // Whatever way the run ends, no decode is left running once the backend goes.
    struct FinishDecodes {
        ~FinishDecodes() { engine::TextureCache::instance().reset(); }
    } finishDecodes;

    if (options_.headless) {
        std::signal(SIGINT, requestStop);
        std::signal(SIGTERM, requestStop);
    }
    const std::uint64_t seed = options_.seed ? *options_.seed : seedFromClock();
    if (options_.recordFile) {
        std::string error;
        recorder_ = ScriptRecorder::create(
            *options_.recordFile,
            "A session of Crease, frame by frame. It replays exactly from a copy of the data folder\n"
            "as it was when the session began (" +
                dataDir_ +
                "):\n"
                "  crease --seed " +
                std::to_string(seed) + " --data-dir COPY --script " + *options_.recordFile + "\n",
            error);
        if (!recorder_) {
            say(error);
            return GameHost::kExitUsage;
        }
    }
    if (const char* kill = std::getenv("CREASE_KILL_AT_SAVE")) armKillAtSave(kill);

    // In a window the device services show the player what they did; a headless run has
    // nobody to tell (and no real picture to share).
    std::optional<DeviceServices> services;
    if (!options_.headless)
        services.emplace(DeviceServices::picturesFolder([](const char* name) { return std::getenv(name); }),
                         [](const std::string& line) {
                             engine::logInfo(line);
                             engine::Director::instance().tellPlayer(line);
                         });

    GameHost::Setup setup;
    setup.dataDir = dataDir_;
    setup.seed = seed;
    // Frames never wait for the disk: each frame's commit is made on the save layer's thread.
    setup.writeInBackground = true;
    setup.services = services ? &*services : nullptr;
    // Before the recovery: another program's save in progress is no stray to tidy away.
    setup.claimFolder = [this](const std::string& folder) {
        engine::FolderLock::Outcome locked;
        std::string lockError;
        folderLock_ = engine::FolderLock::take(folder, locked, lockError);
        if (locked == engine::FolderLock::Outcome::HeldElsewhere) {
            say("Crease is already running on this data folder");
            return false;
        }
        if (locked == engine::FolderLock::Outcome::Failed)
            engine::logLine("crease: cannot lock the data folder " + dataDir_ + " (" + lockError +
                            "); another program may play on it at the same time");
        return true;
    };
    GameHost host(options_, std::move(script_), std::move(setup));
    if (!host.open(*backend)) return GameHost::kExitFailure;
    for (auto& driver : extraDrivers_) host.addDriver(std::move(driver));
    extraDrivers_.clear();
    if (recorder_)
        engine::Director::instance().setInputObserver(
            [this](const engine::InputEvent& e, double frameStart) { recorder_->input(e, frameStart); });
    if (host.launch()) loop(host);

    host.finish();
    if (recorder_) {
        recorder_->quit();
        if (!recorder_->stoppedAt().empty())
            say("--record: the session went past " + recorder_->stoppedAt() + ", as much as a script holds; " +
                *options_.recordFile + " ends there");
        if (recorder_->failed()) {
            say("--record: " + *options_.recordFile + " could not be written whole");
            failed_ = true;
        }
    }
    // A closing program does not wait for its sound device to play out.
    if (auto* sdl = dynamic_cast<engine::SdlBackend*>(backend.get())) sdl->endsWithTheProgram();
    backend.reset();
    return failed_ || host.failed() ? GameHost::kExitFailure : GameHost::kExitOk;
}

void DesktopApp::loop(GameHost& host) {
    auto& director = engine::Director::instance();
    // With no window, or one nobody sees, nobody plays in real time: fixed frames as fast as
    // the machine runs them.
    const bool unseen = !director.backend()->framesSeen();
    if (options_.framePace && !unseen) say("--frame-rate is for frames nobody sees: this window follows real time");
    Clock::time_point last = Clock::now();
    do {
        // A frame nobody sees reads no clock: its length is the run's pace.
        double dt = 0;
        Clock::time_point start;
        if (unseen) {
            dt = host.unseenFrameLength();
        } else {
            start = Clock::now();
            const double took = std::chrono::duration<double>(start - last).count();
            const double interval = director.animationInterval();
            dt = std::abs(took - interval) <= kFrameSnap ? interval : std::min(took, kLongestFrame);
            last = start;
        }
        if (stopRequested) {
            say("stopped before the end");
            failed_ = true;
            break;
        }
        const std::uint64_t ticked = director.frameCount();
        const std::optional<double> length = host.frame(dt);
        if (recorder_ && length && director.frameCount() != ticked) recorder_->frame(float(*length));
        if (!unseen && !host.over())
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Clock::duration>(
                                                      std::chrono::duration<double>(director.animationInterval())));
    } while (!host.over());
}
