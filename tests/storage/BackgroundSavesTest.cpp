// Saves made on the writer's thread, as the desktop program makes them: the frame that saves
// hands its files over and goes on while the disk is busy, reads see the newest bytes, the
// commits are made one after another in the order they were made, and a commit that fails is
// told once it is over and goes again, whole, with the next one.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/storage/Saves.h"
#include "tests/storage/FullDisk.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::CommitJournal;
using engine::Saves;

namespace {

const std::vector<std::string> kSet{"Team.plist", "MatchList.plist", "preferences.plist"};

class BackgroundSavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saves.resetForTesting();
        ASSERT_TRUE(engine::Files::instance().setWritablePath(folder.path()));
        saves.setGeneration(kSet);
        for (const std::string& name : kSet) folder.write(name, name + " zero");
        saves.writeInBackground();
    }
    void TearDown() override {
        saves.finishWriting();
        saves.resetForTesting();
        saves.setGeneration({});
    }
    void save(const std::map<std::string, std::string>& files) {
        Saves::Batch frame;
        for (const auto& [name, bytes] : files) saves.write(folder.file(name), bytes);
    }
    std::string read(const std::string& name) { return engine::Files::instance().readText(folder.file(name)).value(); }

    Saves& saves = Saves::instance();
    crease_test::TempFolder folder;
};

// Holds the writer in its first commit until released (or ten seconds have passed).
struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool open = false;
    bool timedOut = false;
    std::vector<std::pair<int, CommitJournal::Stage>> stages;

    void hold(int commit, CommitJournal::Stage stage) {
        std::unique_lock<std::mutex> lock(mutex);
        stages.push_back({commit, stage});
        if (commit == 1 && stage == CommitJournal::Stage::Prepared)
            timedOut = !changed.wait_for(lock, std::chrono::seconds(10), [this] { return open; });
    }
    void release() {
        std::lock_guard<std::mutex> lock(mutex);
        open = true;
        changed.notify_all();
    }
};

TEST_F(BackgroundSavesTest, FramesGoOnWhileTheDiskIsBusyAndTheCommitsFollowInOrder) {
    Gate gate;
    saves.setStageHookForTesting([&gate](int commit, CommitJournal::Stage stage) { gate.hold(commit, stage); });
    save({{"Team.plist", "Team.plist one"}, {"MatchList.plist", "MatchList.plist one"}});
    save({{"Team.plist", "Team.plist two"}, {"preferences.plist", "preferences.plist two"}});
    // Both frames are over while the first commit is still held.
    EXPECT_EQ(read("Team.plist"), "Team.plist two");
    EXPECT_EQ(read("MatchList.plist"), "MatchList.plist one");
    EXPECT_EQ(folder.read("Team.plist"), "Team.plist zero") << "nothing is in place yet";
    EXPECT_TRUE(saves.hasStaged());

    gate.release();
    saves.finishWriting();
    EXPECT_FALSE(gate.timedOut) << "a frame waited for the disk";
    EXPECT_EQ(folder.read("Team.plist"), "Team.plist two");
    EXPECT_EQ(folder.read("MatchList.plist"), "MatchList.plist one");
    EXPECT_EQ(folder.read("preferences.plist"), "preferences.plist two");
    // The previous generation is the set the second commit replaced: the first one's.
    EXPECT_EQ(folder.read(".previous/Team.plist"), "Team.plist one");
    EXPECT_EQ(folder.read(".previous/preferences.plist"), "preferences.plist zero");
    EXPECT_FALSE(saves.hasStaged());
    // The second commit began once the first was done.
    using Stage = CommitJournal::Stage;
    ASSERT_FALSE(gate.stages.empty());
    EXPECT_EQ(gate.stages.back(), std::make_pair(2, Stage::Done));
    int firstDone = -1, secondStarted = -1;
    for (int i = 0; i < int(gate.stages.size()); ++i) {
        if (gate.stages[i] == std::make_pair(1, Stage::Done)) firstDone = i;
        if (gate.stages[i] == std::make_pair(2, Stage::Prepared)) secondStarted = i;
    }
    EXPECT_GE(firstDone, 0);
    EXPECT_GT(secondStarted, firstDone);
    EXPECT_EQ(saves.commitCount(), 2);
}

TEST_F(BackgroundSavesTest, AFailedCommitIsToldWhenItIsOverAndGoesAgainWithTheNext) {
    crease_test::expectWarning("(the disk is full); what was saved before is kept");
    const std::string small = folder.file("small");
    crease_test::FullDisk disk(small);
    ASSERT_TRUE(engine::Files::instance().setWritablePath(small));
    auto path = [&](const std::string& name) { return small + "/" + name; };
    {
        Saves::Batch frame;
        for (const std::string& name : kSet) saves.write(path(name), name + " one");
    }
    saves.finishWriting();
    saves.writeInBackground();
    disk.fill();
    crease_test::LogCapture log;
    {
        Saves::Batch frame;
        saves.write(path("Team.plist"), std::string(16384, 't'));
        saves.write(path("preferences.plist"), "preferences.plist two");
    }
    saves.finishWriting();  // waits, and tries once more
    saves.writeInBackground();
    std::optional<std::string> notice = saves.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->rfind("Progress cannot be saved: ", 0), 0u) << *notice;
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot write Team.plist"), std::string::npos) << log.lines[0];
    for (const std::string& name : kSet) EXPECT_EQ(folder.read("small/" + name), name + " one");
    EXPECT_EQ(engine::Files::instance().readText(path("preferences.plist")), "preferences.plist two")
        << "the failed frame's files are still what the game reads";

    // Room again: the next frame saves its own file with the failed frame's, in one commit.
    disk.makeRoom();
    {
        Saves::Batch frame;
        saves.write(path("MatchList.plist"), "MatchList.plist three");
    }
    saves.finishWriting();
    EXPECT_EQ(folder.read("small/Team.plist"), std::string(16384, 't'));
    EXPECT_EQ(folder.read("small/preferences.plist"), "preferences.plist two");
    EXPECT_EQ(folder.read("small/MatchList.plist"), "MatchList.plist three");
    EXPECT_EQ(folder.read("small/.previous/preferences.plist"), "preferences.plist one");
    EXPECT_FALSE(saves.hasStaged());
    EXPECT_EQ(saves.lastFailure(), "");
    for (const std::string& name : folder.names()) EXPECT_FALSE(CommitJournal::isTemporaryName(name)) << name;
}

TEST_F(BackgroundSavesTest, PuttingThePreviousSetBackWaitsForTheCommitsHandedOver) {
    save({{"Team.plist", "Team.plist one"}});
    save({{"Team.plist", "Team.plist two"}});
    // The previous generation is the one of the last commit handed over, on disk or not yet.
    ASSERT_TRUE(saves.restorePrevious());
    EXPECT_EQ(folder.read("Team.plist"), "Team.plist one");
    EXPECT_EQ(read("Team.plist"), "Team.plist one");
    EXPECT_EQ(folder.read("MatchList.plist"), "MatchList.plist zero");
}

}  // namespace
