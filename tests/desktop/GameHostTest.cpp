// The host both programs run the game with, on the headless backend: the order of its start-up
// and of its teardown, and the end of a run nobody sees.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>

#include "data/ListManager.h"
#include "desktop/GameHost.h"
#include "engine/director/Director.h"
#include "engine/platform/Preferences.h"
#include "engine/storage/Saves.h"
#include "testing/HeadlessGame.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Director;
using engine::Saves;

constexpr const char* kChanged = "changedAtTheEnd";

engine::HeadlessGame::Options unseen() {
    engine::HeadlessGame::Options options;
    options.frames = engine::HeadlessBackend::Frames::Unseen;
    return options;
}

// Plays for a number of frames, then ends the game or just stops (a built-in player's run is
// over). With `holdSaves` it keeps a batch open from its first frame and changes a preference,
// so what the game saves is still staged when the run ends, as in a frame the end cuts short:
// only the host's last commit puts it on disk.
class Player : public FrameDriver {
public:
    Player(int frames, bool endsTheGame, bool holdSaves = false)
        : frames_(frames), endsTheGame_(endsTheGame), holdSaves_(holdSaves) {}

    void frame(double, double) override {
        if (holdSaves_ && !batch_) {
            batch_.emplace();
            engine::Preferences::instance().setBool(kChanged, true);
        }
        if (++played_ == frames_ && endsTheGame_) Director::instance().end();
    }
    bool finished() const override { return played_ >= frames_; }

private:
    int frames_;
    bool endsTheGame_;
    bool holdSaves_;
    int played_ = 0;
    std::optional<Saves::Batch> batch_;
};

class GameHostTest : public ::testing::Test {
protected:
    GameHostTest() : game(unseen()) {}
    void SetUp() override { ListManager::getInstance()->clearForTests(); }
    void TearDown() override {
        Saves::instance().setStageHookForTesting({});
        ListManager::getInstance()->clearForTests();
    }

    GameHost::Setup setup(bool writeInBackground = false) const {
        GameHost::Setup s;
        s.dataDir = folder.path();
        s.seed = 7;
        s.writeInBackground = writeInBackground;
        return s;
    }
    static CommandLine seeded() {
        CommandLine options;
        options.seed = 7;
        return options;
    }
    static void play(GameHost& host) {
        do host.frame(host.unseenFrameLength());
        while (!host.over());
    }

    engine::HeadlessGame game;
    crease_test::TempFolder folder{"crease-host"};
};

// The page commits with no thread of its own, the desktop on the save layer's thread: either
// way the last commit is made while the scenes that staged it and the backend are still there.
class GameHostTeardownTest : public GameHostTest, public ::testing::WithParamInterface<bool> {};

TEST_P(GameHostTeardownTest, TheLastSaveIsCommittedWhileTheGameIsWhole) {
    GameHost host(seeded(), std::nullopt, setup(GetParam()));
    ASSERT_TRUE(host.open(game.backend()));
    host.addDriver(std::make_unique<Player>(30, false, true));
    ASSERT_TRUE(host.launch());
    play(host);

    std::atomic<int> stages{0}, stagesWithoutTheGame{0};
    Saves::instance().setStageHookForTesting([&](int, engine::CommitJournal::Stage) {
        ++stages;
        if (!Director::instance().runningScene() || !Director::instance().backend()) ++stagesWithoutTheGame;
    });
    host.finish();

    EXPECT_GT(stages, 0) << "the run ended with a save staged: the teardown commits it";
    EXPECT_EQ(stagesWithoutTheGame, 0);
    EXPECT_NE(folder.read("preferences.plist").find(kChanged), std::string::npos);
    EXPECT_FALSE(Saves::instance().hasStaged());
    EXPECT_EQ(Director::instance().runningScene(), nullptr) << "then the game goes";
    EXPECT_EQ(Director::instance().backend(), nullptr);
    EXPECT_FALSE(host.failed());
}

INSTANTIATE_TEST_SUITE_P(Programs, GameHostTeardownTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SavesInTheBackground" : "SavesInTheFrame"; });

// The desktop takes its lock on the folder before a save cut short is finished or dropped:
// another program's save in progress is no stray to tidy away.
TEST_F(GameHostTest, TheFolderIsClaimedBeforeAnythingInItIsTidied) {
    const std::string stray = ".Team.plist.new";
    folder.write(stray, "half a save");
    std::vector<std::string> seenByTheClaim;

    GameHost::Setup refusing = setup();
    refusing.claimFolder = [&](const std::string&) {
        seenByTheClaim = folder.names();
        return false;
    };
    GameHost refused(seeded(), std::nullopt, refusing);
    EXPECT_FALSE(refused.open(game.backend()));
    refused.finish();
    EXPECT_EQ(seenByTheClaim, std::vector<std::string>{stray});
    EXPECT_EQ(folder.names(), std::vector<std::string>{stray}) << "a refused start leaves the folder as it was";

    crease_test::expectWarning("saves: dropped a save that was interrupted");
    GameHost::Setup claiming = setup();
    claiming.claimFolder = [&](const std::string&) {
        seenByTheClaim = folder.names();
        return true;
    };
    GameHost host(seeded(), std::nullopt, claiming);
    ASSERT_TRUE(host.open(game.backend()));
    EXPECT_EQ(seenByTheClaim, std::vector<std::string>{stray});
    const std::vector<std::string> after = folder.names();
    EXPECT_EQ(std::count(after.begin(), after.end(), stray), 0) << "tidied once claimed";
}

// A run nobody sees ends when its drivers are done; a --screenshot whose time never came is
// then a failure, said as such, not a run that did what it was asked.
TEST_F(GameHostTest, AScreenshotTheGameEndedBeforeFailsTheRun) {
    struct Case {
        const char* name;
        bool endsTheGame;
    } cases[] = {{"the game ends", true}, {"the player stops", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CommandLine options = seeded();
        options.screenshotFile = folder.file("late.png");
        options.screenshotAt = 600.0;
        GameHost host(options, std::nullopt, setup());
        ASSERT_TRUE(host.open(game.backend()));
        host.addDriver(std::make_unique<Player>(20, c.endsTheGame));
        ASSERT_TRUE(host.launch());
        int frames = 0;
        do ++frames, host.frame(host.unseenFrameLength());
        while (!host.over() && frames < 100);
        // A screenshot still to take keeps a run going after its drivers are done, until the game ends.
        EXPECT_EQ(host.over(), c.endsTheGame);
        EXPECT_EQ(frames, c.endsTheGame ? 20 : 100);

        ::testing::internal::CaptureStderr();
        host.finish();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("the screenshot " + folder.file("late.png") + " was not taken: the game ended first"),
                  std::string::npos)
            << said;
        EXPECT_TRUE(host.failed());
        ListManager::getInstance()->clearForTests();
    }
}

}  // namespace
