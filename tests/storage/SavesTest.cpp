// Saving a set of files as one event: a batch commits everything it staged together, a crash
// at any stage of the commit leaves the whole old set or the whole new one once start-up has
// recovered the folder, the previous generation is kept whole, and a folder that cannot be
// written damages nothing and is told once.
#include "engine/storage/Saves.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"
#include "tests/storage/FullDisk.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using engine::CommitJournal;
using engine::Saves;

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kSet{"Team.plist", "MatchList.plist", "preferences.plist"};

class SavesTest : public ::testing::Test {
protected:
    void SetUp() override {
        saves.resetForTesting();
        ASSERT_TRUE(engine::Files::instance().setWritablePath(folder.path()));
        saves.setGeneration(kSet);
    }
    void TearDown() override {
        saves.resetForTesting();
        saves.setGeneration({});
    }

    void writeSet(const std::string& tag) {
        Saves::Batch event;
        for (const std::string& name : kSet) saves.write(folder.file(name), name + " " + tag);
    }
    // Each file of the set holds "<name> <tag>" (or is missing when tag is empty).
    std::map<std::string, std::string> contents(const std::string& where = "") const {
        std::map<std::string, std::string> found;
        for (const std::string& name : kSet)
            if (fs::exists(folder.file(where + name))) found[name] = folder.read(where + name);
        return found;
    }
    static std::map<std::string, std::string> set(const std::string& tag) {
        std::map<std::string, std::string> expected;
        for (const std::string& name : kSet) expected[name] = name + " " + tag;
        return expected;
    }
    std::vector<std::string> strays() const {
        std::vector<std::string> found;
        for (const std::string& name : folder.names())
            if (name != CommitJournal::kPreviousFolder && name[0] == '.') found.push_back(name);
        return found;
    }

    Saves& saves = Saves::instance();
    crease_test::TempFolder folder;
};

TEST_F(SavesTest, ABatchIsSavedWholeWhenItClosesAndReadsSeeItBefore) {
    writeSet("one");
    {
        Saves::Batch event;
        saves.write(folder.file("Team.plist"), "Team.plist two");
        saves.write(folder.file("preferences.plist"), "preferences.plist two");
        EXPECT_EQ(engine::Files::instance().readText(folder.file("Team.plist")), "Team.plist two");
        EXPECT_EQ(folder.read("Team.plist"), "Team.plist one") << "nothing reaches the disk before the batch ends";
    }
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"Team.plist", "Team.plist two"},
                                                              {"MatchList.plist", "MatchList.plist one"},
                                                              {"preferences.plist", "preferences.plist two"}}));
    EXPECT_EQ(contents(".previous/"), set("one")) << "the previous generation is the whole set before";
    EXPECT_TRUE(strays().empty());
    EXPECT_FALSE(saves.hasStaged());
}

TEST_F(SavesTest, TheEditedLiveFileDoesNotReachThePreviousGeneration) {
    writeSet("one");
    writeSet("two");
    writeSet("three");
    folder.write("MatchList.plist", "garbage");  // written in place, as an editor would
    EXPECT_EQ(contents(".previous/"), set("two"));
    ASSERT_TRUE(saves.restorePrevious());
    EXPECT_EQ(contents(), set("two"));
    EXPECT_EQ(contents(".previous/"), set("two"));
}

// A crash at each stage of a commit, then the next start's recovery.
struct CrashCase {
    CommitJournal::Stage stage;
    const char* expected;  // the set found afterwards
};

class SavesCrashTest : public SavesTest, public ::testing::WithParamInterface<CrashCase> {};

struct Crash {};

TEST_P(SavesCrashTest, RecoveryLeavesTheWholeSetFromBeforeOrAfter) {
    crease_test::expectWarning("saves: dropped a save that was interrupted");
    crease_test::expectWarning("saves: finished a save that was interrupted");
    writeSet("one");
    writeSet("two");
    saves.setStageHookForTesting([](int, CommitJournal::Stage stage) {
        if (stage == GetParam().stage) throw Crash{};
    });
    {
        Saves::Batch event;
        for (const std::string& name : kSet) saves.write(folder.file(name), name + " three");
        EXPECT_THROW(saves.commit(), Crash);
        saves.resetForTesting();  // the program is gone: nothing of it is left to save
    }

    CommitJournal::Recovery recovery = saves.recover();
    EXPECT_EQ(contents(), set(GetParam().expected));
    EXPECT_TRUE(strays().empty()) << strays().front();
    const bool after = std::string(GetParam().expected) == "three";
    EXPECT_EQ(contents(".previous/"), set(after ? "two" : "one"));
    EXPECT_EQ(recovery.rolledForward, after && GetParam().stage != CommitJournal::Stage::Done);
}

INSTANTIATE_TEST_SUITE_P(Stages, SavesCrashTest,
                         ::testing::Values(CrashCase{CommitJournal::Stage::Prepared, "two"},
                                           CrashCase{CommitJournal::Stage::Journaled, "three"},
                                           CrashCase{CommitJournal::Stage::Renaming, "three"},
                                           CrashCase{CommitJournal::Stage::Done, "three"}));

// A power cut while a commit's files and its journal were being synced together: the journal
// reached the disk, one of the files it names did not (whole).
TEST_F(SavesTest, RecoveryDropsAJournalWhoseFilesDidNotAllReachTheDisk) {
    crease_test::expectWarning("saves: dropped a save that was interrupted");
    writeSet("one");
    writeSet("two");
    saves.setStageHookForTesting([](int, CommitJournal::Stage stage) {
        if (stage == CommitJournal::Stage::Journaled) throw Crash{};
    });
    {
        Saves::Batch event;
        for (const std::string& name : kSet) saves.write(folder.file(name), name + " three");
        EXPECT_THROW(saves.commit(), Crash);
        saves.resetForTesting();
    }
    folder.write(".MatchList.plist.new", "MatchList.plist thr");
    CommitJournal::Recovery recovery = saves.recover();
    EXPECT_TRUE(recovery.droppedIncompleteJournal);
    EXPECT_FALSE(recovery.rolledForward);
    EXPECT_EQ(contents(), set("two"));
    EXPECT_EQ(contents(".previous/"), set("one"));
    EXPECT_TRUE(strays().empty()) << strays().front();
}

// A journal whose removal was lost comes back beside the temporaries and the half-built
// previous generation of the next commit, cut off before its own journal: none of those are
// its own, so nothing of the later commit is put in place.
TEST_F(SavesTest, AJournalThatComesBackTakesNothingOfALaterCommit) {
    crease_test::expectWarning("saves: finished a save that was interrupted");
    writeSet("one");
    std::string journal;
    saves.setStageHookForTesting([&](int, CommitJournal::Stage stage) {
        if (stage == CommitJournal::Stage::Journaled) journal = folder.read(".commit-journal");
    });
    writeSet("two");
    saves.setStageHookForTesting([](int, CommitJournal::Stage stage) {
        if (stage == CommitJournal::Stage::Prepared) throw Crash{};
    });
    {
        Saves::Batch event;
        for (const std::string& name : kSet) saves.write(folder.file(name), name + " three");
        EXPECT_THROW(saves.commit(), Crash);
        saves.resetForTesting();
    }
    ASSERT_FALSE(journal.empty());
    folder.write(".commit-journal", journal);
    CommitJournal::Recovery recovery = saves.recover();
    EXPECT_FALSE(recovery.droppedIncompleteJournal);
    EXPECT_EQ(contents(), set("two"));
    EXPECT_EQ(contents(".previous/"), set("one"));
    EXPECT_TRUE(strays().empty()) << strays().front();
}

// A commit whose renames failed leaves its journal for start-up; a later commit of the same
// session finishes it before writing its own temporaries over the earlier ones. (The journal
// here is in the form an older build wrote, which start-up still reads.)
TEST_F(SavesTest, AnUnfinishedCommitIsPutInPlaceBeforeTheNextOne) {
    writeSet("one");
    folder.write(".commit-journal", "crease save 1\nfile MatchList.plist\nend\n");
    folder.write(".MatchList.plist.new", "MatchList.plist two");
    saves.write(folder.file("Team.plist"), "Team.plist three");
    EXPECT_EQ(contents(), (std::map<std::string, std::string>{{"Team.plist", "Team.plist three"},
                                                              {"MatchList.plist", "MatchList.plist two"},
                                                              {"preferences.plist", "preferences.plist one"}}));
    EXPECT_TRUE(strays().empty()) << strays().front();
}

TEST_F(SavesTest, AFileStagedWithTheBytesItHoldsMakesNoCommit) {
    writeSet("one");
    const int before = saves.commitCount();
    writeSet("one");
    EXPECT_EQ(saves.commitCount(), before);
    EXPECT_FALSE(saves.hasStaged());
    {
        Saves::Batch event;
        saves.write(folder.file("Team.plist"), "Team.plist one");
        saves.write(folder.file("preferences.plist"), "preferences.plist two");
    }
    EXPECT_EQ(saves.commitCount(), before + 1);
    EXPECT_EQ(folder.read("preferences.plist"), "preferences.plist two");
    EXPECT_EQ(contents(".previous/"), set("one"));
}

TEST_F(SavesTest, RecoveryDropsAJournalCutShortAndEveryStrayTemporary) {
    crease_test::expectWarning("saves: dropped a save that was interrupted");
    writeSet("one");
    folder.write(".commit-journal", "crease save 1\nfile Team.plist\n");  // no "end"
    folder.write(".Team.plist.new", "half");
    folder.write(".MatchList.plist.tmp-a1B2c3", "from a single-file write");
    fs::create_directory(folder.file(".previous.new"));
    CommitJournal::Recovery recovery = saves.recover();
    EXPECT_TRUE(recovery.droppedIncompleteJournal);
    EXPECT_EQ(recovery.straysRemoved, 3);
    EXPECT_EQ(contents(), set("one"));
    EXPECT_TRUE(strays().empty());
}

// A journal planted in the folder, fingerprinted as a commit's would be, that names a file
// outside the set: the whole journal is void, so not even the set's own file it names moves,
// and nothing outside the folder is touched.
std::string fingerprintOf(const std::string& bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

TEST_F(SavesTest, AJournalNamingAFileOutsideTheSetIsVoidAsAWhole) {
    crease_test::expectWarning("which is not one of the saved files");
    const std::string planted = "planted bytes";
    for (const char* foreign : {"../escape", "notes.txt", ".hidden", "sub/Team.plist"}) {
        SCOPED_TRACE(foreign);
        crease_test::TempFolder outside;
        const std::string data = outside.file("data/");
        ASSERT_TRUE(engine::Files::instance().setWritablePath(data));
        for (const std::string& name : kSet) outside.write("data/" + name, name + " one");
        outside.write(".escape.new", planted);
        outside.write("data/.notes.txt.new", planted);
        outside.write("data/..hidden.new", planted);
        fs::create_directory(data + ".sub");
        outside.write("data/.sub/Team.plist.new", planted);
        outside.write("data/.Team.plist.new", "Team.plist two");
        outside.write("data/.commit-journal", "crease save 2\nfile Team.plist " + fingerprintOf("Team.plist two") +
                                                  "\nfile " + foreign + " " + fingerprintOf(planted) + "\nend\n");

        crease_test::LogCapture log;
        CommitJournal::Recovery recovery = saves.recover();
        EXPECT_EQ(recovery.foreignName, foreign);
        EXPECT_FALSE(recovery.rolledForward);
        EXPECT_FALSE(fs::exists(outside.file("escape")));
        EXPECT_EQ(outside.read(".escape.new"), planted);
        EXPECT_FALSE(fs::exists(data + "notes.txt"));
        for (const std::string& name : kSet) EXPECT_EQ(outside.read("data/" + name), name + " one");
        EXPECT_FALSE(fs::exists(data + ".commit-journal"));
        ASSERT_FALSE(log.lines.empty());
        EXPECT_NE(log.lines[0].find(std::string("names \"") + foreign + "\""), std::string::npos) << log.lines[0];
    }
}

TEST_F(SavesTest, AFullDiskSavesNothingOfTheEventTellsOnceAndTriesAgain) {
    crease_test::expectWarning("(the disk is full); what was saved before is kept");
    const std::string small = folder.file("small");
    crease_test::FullDisk disk(small);
    ASSERT_TRUE(engine::Files::instance().setWritablePath(small));
    {
        Saves::Batch event;
        for (const std::string& name : kSet) saves.write(small + "/" + name, name + " one");
    }
    disk.fill();
    crease_test::LogCapture log;
    {
        Saves::Batch event;
        saves.write(small + "/Team.plist", std::string(16384, 't'));
        saves.write(small + "/preferences.plist", "preferences.plist two");
    }
    for (const std::string& name : kSet)
        EXPECT_EQ(folder.read("small/" + name), name + " one")
            << "the small file must not be saved without the big one";
    std::optional<std::string> notice = saves.takeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->rfind("Progress cannot be saved: ", 0), 0u) << *notice;
    EXPECT_FALSE(saves.takeNotice()) << "once a session";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("cannot write Team.plist"), std::string::npos) << log.lines[0];

    // A later event fails again quietly, still holding the first event's files.
    saves.write(small + "/MatchList.plist", "MatchList.plist three");
    EXPECT_TRUE(saves.staged(small + "/preferences.plist"));
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_FALSE(saves.takeNotice());
    for (const std::string& name : folder.names()) EXPECT_FALSE(CommitJournal::isTemporaryName(name)) << name;
}

}  // namespace
