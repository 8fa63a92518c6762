#include "desktop/GameHost.h"

#include <algorithm>
#include <iostream>

#include "bridge/NativeUtils.h"
#include "data/CareerStart.h"
#include "desktop/FrameDrivers.h"
#include "desktop/Printable.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/storage/Saves.h"

GameHost::GameHost(CommandLine options, std::optional<Script> script, Setup setup)
    : options_(std::move(options)), script_(std::move(script)), setup_(std::move(setup)) {}

GameHost::~GameHost() { finish(); }

void GameHost::say(const std::string& line) { std::cerr << "crease: " << printable(line) << '\n'; }

bool GameHost::open(engine::Backend& backend) {
    auto& files = engine::Files::instance();
    if (!files.setWritablePath(setup_.dataDir)) {
        say("cannot create the data folder " + setup_.dataDir);
        return false;
    }
    if (setup_.claimFolder && !setup_.claimFolder(files.writablePath())) return false;
    auto& saves = engine::Saves::instance();
    saves.setGeneration(CareerStart::savedSet());
    saves.recover();
    if (setup_.writeInBackground) saves.writeInBackground();
    engine::Preferences::instance().open(files.writablePath() + "preferences.plist");

    engine::seedRandom(setup_.seed);
    pace_ = options_.framePace.value_or(FramePace());
    pace_.seed(setup_.seed);
    if (!options_.seed) engine::logInfo("crease: random seed " + std::to_string(setup_.seed));
    std::vector<std::unique_ptr<FrameDriver>> drivers = makeFrameDrivers(
        options_, std::move(script_), setup_.seed, [this](const std::string& file) { requestScreenshot(file, false); });
    drivers_.insert(drivers_.begin(), std::make_move_iterator(drivers.begin()), std::make_move_iterator(drivers.end()));

    servicesBefore_ = setup_.services ? NativeUtils::setServices(setup_.services) : nullptr;
    application_ = std::make_unique<GameApplication>();
    auto& director = engine::Director::instance();
    director.setBackend(&backend);
    director.setApplication(application_.get());
    opened_ = true;
    return true;
}

bool GameHost::launch() {
    bool launched = false;
    {
        // The launch (a first start installs the documents) is saved as one event.
        engine::Saves::Batch launch;
        launched = application_->applicationDidFinishLaunching();
    }
    if (!launched) {
        say("the game could not start");
        failed_ = true;
    }
    return launched;
}

void GameHost::requestScreenshot(const std::string& file, bool exitAfter) {
    pendingScreenshots_.push_back(file);
    engine::Director::instance().captureScreen(file, [this, exitAfter](bool ok, const std::string& path) {
        auto pending = std::find(pendingScreenshots_.begin(), pendingScreenshots_.end(), path);
        if (pending != pendingScreenshots_.end()) pendingScreenshots_.erase(pending);
        if (!ok) {
            say("cannot write the screenshot " + path);
            failed_ = true;
        }
        if (exitAfter) screenshotDone_ = true;
    });
}

std::optional<double> GameHost::frame(double length) {
    auto& director = engine::Director::instance();
    director.pollEvents();
    if (director.isEnded()) return std::nullopt;
    if (director.isAnimating()) {
        const double now = director.totalTime();
        length = driveFrame(drivers_, now, length);
        if (options_.screenshotFile && !screenshotRequested_ &&
            now + kTimeTolerance >= options_.screenshotAt.value_or(0.0)) {
            screenshotRequested_ = true;
            requestScreenshot(*options_.screenshotFile, true);
        }
    }
    director.tick(float(length));
    return length;
}

bool GameHost::over() const {
    auto& director = engine::Director::instance();
    if (screenshotDone_ || director.isEnded()) return true;
    if (director.backend()->framesSeen()) return false;
    bool busy = options_.screenshotFile.has_value();
    for (const auto& driver : drivers_) busy = busy || !driver->finished();
    return !busy;
}

bool GameHost::failed() const {
    bool failed = failed_;
    for (const auto& driver : drivers_) failed = failed || driver->failed();
    return failed;
}

void GameHost::finish() {
    if (!opened_ || finished_) return;
    finished_ = true;
    failed_ = failed();
    // The game ended before drawing the frame they were to capture, or before the --screenshot's
    // time came.
    if (options_.screenshotFile && !screenshotRequested_) pendingScreenshots_.push_back(*options_.screenshotFile);
    for (const std::string& file : pendingScreenshots_) {
        say("the screenshot " + file + " was not taken: the game ended first");
        failed_ = true;
    }

    // The last saves first, while everything they come from and go through is still there (the
    // game that staged them, the folder, the writer's thread, whose commits are waited for). No
    // scene saves on its way out, so the disk holds the game as the player last saw it, whatever
    // becomes of the rest of the teardown.
    auto& saves = engine::Saves::instance();
    saves.commit();
    if (setup_.writeInBackground) saves.finishWriting();

    // Then the game, newest first: scenes, caches and sound go before the backend whose
    // textures and device they use, the services once nothing can call them.
    auto& director = engine::Director::instance();
    director.reset();
    engine::TextureCache::instance().reset();
    engine::SpriteFrameCache::instance().reset();
    director.setApplication(nullptr);
    director.setBackend(nullptr);
    drivers_.clear();
    if (setup_.services) NativeUtils::setServices(servicesBefore_);
    application_.reset();
}
