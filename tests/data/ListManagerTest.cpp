/*
 * Checks the registry that holds the game's documents in memory: what it hands out and takes back,
 * which keys it refuses, and how it loads a working copy that is sound, damaged or absent.
 * Documents enter through AddPlistData and are then compared in three places, the registry, the
 * player's folder and the shipped resources. Putting a document back changes the registry alone,
 * so it can be ahead of the file. The registry is one shared instance, so it has to be cleared
 * before a key can be loaded again.
 */
#include "DataFixture.h"

#include <fstream>
#include "tests/support/ExpectedWarnings.h"

using engine::PlistDict;
using engine::PlistValue;

using ListManagerTest = DataFixture;

TEST_F(ListManagerTest, CopiesAreIndependentOfTheRegistryUntilPutBack) {
    crease_test::expectWarning("documents: no document is known as \"never registered\"");
    installAndRegister();
    ListManager* registry = ListManager::getInstance();
    EXPECT_EQ(registry, ListManager::getInstance());

    PlistDict copy = registry->GetPlistData(kTeamDocument.key);
    PlistDict india = copy["India"].asDict();
    india["NextMatch"] = PlistValue(4);
    // India's entry is itself a copy, so it goes back into the outer copy first. The registry
    // still reads 0 until resetMap hands the whole document over.
    copy["India"] = PlistValue(india);
    EXPECT_EQ(at(registry->GetPlistData(kTeamDocument.key), {"India", "NextMatch"}).asInt(), 0);

    registry->resetMap(copy, kTeamDocument.key);
    copy["India"] = PlistValue(PlistDict());  // the registry keeps its own copy
    EXPECT_EQ(at(registry->GetPlistData(kTeamDocument.key), {"India", "NextMatch"}).asInt(), 4);
    EXPECT_EQ(at(onDisk("Team.plist"), {"India", "NextMatch"}).asInt(), 0);  // no file written
    EXPECT_TRUE(registry->GetPlistData("never registered").empty());
}

TEST_F(ListManagerTest, ASecondRegistrationUnderTheSameKeyKeepsTheFirst) {
    installAndRegister();
    // Offers the deliveries under the teams' key. "India" still present and "Ball Types" absent
    // show that the second document neither replaced the first nor was merged into it.
    ListManager::getInstance()->AddPlistData(kBowlingDocument.file, kTeamDocument.key);
    EXPECT_TRUE(ListManager::getInstance()->GetPlistData(kTeamDocument.key).count("India"));
    EXPECT_FALSE(ListManager::getInstance()->GetPlistData(kTeamDocument.key).count("Ball Types"));
}

// A mistyped key would otherwise read an empty document and keep changes nobody reads again.
TEST_F(ListManagerTest, AKeyThatIsNoneOfTheGamesDocumentsIsRefusedAndToldOnce) {
    crease_test::expectWarning("documents: no document is known as \"teams\"");
    installAndRegister();
    ListManager* registry = ListManager::getInstance();
    // Drops what the installation may have logged, so the exact comparison below covers these
    // calls alone.
    logLines.clear();
    // The wrong key is used for a write, a registration and a read; the three together may log
    // only one line.
    registry->resetMap(registry->GetPlistData(kTeamDocument.key), "teams");
    registry->AddPlistData(kTeamDocument.file, "teams");
    EXPECT_TRUE(registry->GetPlistData("teams").empty());
    EXPECT_EQ(logLines, std::vector<std::string>{"documents: no document is known as \"teams\""});

    // One of the game's documents not registered yet reads empty without a word.
    registry->clearForTests();
    logLines.clear();
    // A known key without a document is an ordinary state before loading, unlike a mistyped one,
    // so it stays quiet.
    EXPECT_TRUE(registry->GetPlistData(kBowlingDocument.key).empty());
    EXPECT_TRUE(logLines.empty());
}

// A working copy the game cannot use is kept aside and the shipped one takes its place, on
// disk and in the registry, instead of an empty document that breaks every screen later.
TEST_F(ListManagerTest, AnUnreadableWorkingCopyIsKeptAsideAndReplacedByTheShippedOne) {
    crease_test::expectWarning("; reinstalled the pristine Team.plist");
    // The shipped text itself, so that the truncated case is a real document cut at half its
    // length.
    std::string full = *engine::Files::instance().readText(std::string(CREASE_RESOURCE_DIR) + "/Team.plist");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", full.substr(0, full.size() / 2)},
        {"not a property list", "Matches: 42\n"},
        {"array root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
    };
    // The folder is not emptied between rounds, so the expected names run Team.plist.corrupt,
    // Team.plist.corrupt.2 and Team.plist.corrupt.3.
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each repair keeps its own copy: none is written over an earlier one.
        const std::string aside = "Team.plist.corrupt" + (++round == 1 ? std::string() : "." + std::to_string(round));
        // Without this the key would keep the document of the round before, and the damaged file
        // would not take its place.
        ListManager::getInstance()->clearForTests();
        logLines.clear();
        { std::ofstream(folder + "Team.plist", std::ios::binary) << c.bytes; }

        // The stream above closes with its own block, so the damaged bytes are on disk before they
        // are read here.
        ListManager::getInstance()->AddPlistData(kTeamDocument.file, kTeamDocument.key);

        EXPECT_EQ(ListManager::getInstance()->GetPlistData(kTeamDocument.key), shipped("Team.plist"));
        EXPECT_EQ(onDisk("Team.plist"), shipped("Team.plist"));
        EXPECT_EQ(engine::Files::instance().readText(folder + aside), c.bytes);
        // Asserted, not just expected, because the next line indexes the first entry.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(aside), std::string::npos) << logLines[0];
    }
}

TEST_F(ListManagerTest, AMissingWorkingCopyIsInstalledWithNothingKeptAside) {
    crease_test::expectWarning("MatchList.plist: missing; reinstalled the pristine MatchList.plist");
    // The folder is empty at this point, as installAndRegister is not called. The shipped copy has
    // to reach both the registry and the disk, and there are no old bytes to keep aside.
    ListManager::getInstance()->AddPlistData(kMatchListDocument.file, kMatchListDocument.key);
    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kMatchListDocument.key), shipped("MatchList.plist"));
    EXPECT_EQ(onDisk("MatchList.plist"), shipped("MatchList.plist"));
    EXPECT_FALSE(std::filesystem::exists(folder + "MatchList.plist.corrupt"));
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ListManagerTest, AWorkingCopyWithProgressIsLoadedAsItIs) {
    PlistDict saved = shipped("Team.plist");
    PlistDict india = saved["India"].asDict();
    india["NextMatch"] = PlistValue(3);
    saved["India"] = PlistValue(india);
    // Written before the registration, as a career from an earlier run would be. The load must
    // give back exactly this document and log nothing.
    ASSERT_TRUE(engine::Files::instance().writeDictionary(saved, folder + "Team.plist"));

    ListManager::getInstance()->AddPlistData(kTeamDocument.file, kTeamDocument.key);
    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kTeamDocument.key), saved);
    EXPECT_TRUE(logLines.empty());
}
