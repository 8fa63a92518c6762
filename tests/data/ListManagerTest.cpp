#include "DataFixture.h"

#include <fstream>

using engine::PlistDict;
using engine::PlistValue;

using ListManagerTest = DataFixture;

TEST_F(ListManagerTest, CopiesAreIndependentOfTheRegistryUntilPutBack) {
    installAndRegister();
    ListManager* registry = ListManager::getInstance();
    EXPECT_EQ(registry, ListManager::getInstance());

    PlistDict copy = registry->GetPlistData("team");
    PlistDict india = copy["India"].asDict();
    india["NextMatch"] = PlistValue(4);
    copy["India"] = PlistValue(india);
    EXPECT_EQ(at(registry->GetPlistData("team"), {"India", "NextMatch"}).asInt(), 0);

    registry->resetMap(copy, "team");
    copy["India"] = PlistValue(PlistDict());  // the registry keeps its own copy
    EXPECT_EQ(at(registry->GetPlistData("team"), {"India", "NextMatch"}).asInt(), 4);
    EXPECT_EQ(at(onDisk("Team.plist"), {"India", "NextMatch"}).asInt(), 0);  // no file written
    EXPECT_TRUE(registry->GetPlistData("never registered").empty());
}

TEST_F(ListManagerTest, ASecondRegistrationUnderTheSameKeyKeepsTheFirst) {
    installAndRegister();
    ListManager::getInstance()->AddPlistData("Bowling.plist", "team");
    EXPECT_TRUE(ListManager::getInstance()->GetPlistData("team").count("India"));
    EXPECT_FALSE(ListManager::getInstance()->GetPlistData("team").count("Ball Types"));
}

// A working copy the game cannot use is kept aside and the shipped one takes its place, on
// disk and in the registry, instead of an empty document that breaks every screen later.
TEST_F(ListManagerTest, AnUnreadableWorkingCopyIsKeptAsideAndReplacedByTheShippedOne) {
    std::string full = *engine::Files::instance().readText(std::string(CREASE_RESOURCE_DIR) + "/Team.plist");
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"truncated", full.substr(0, full.size() / 2)},
        {"not a property list", "Matches: 42\n"},
        {"array root", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>"},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each repair keeps its own copy: none is written over an earlier one.
        const std::string aside = "Team.plist.corrupt" + (++round == 1 ? std::string() : "." + std::to_string(round));
        ListManager::getInstance()->clearForTests();
        logLines.clear();
        { std::ofstream(folder + "Team.plist", std::ios::binary) << c.bytes; }

        ListManager::getInstance()->AddPlistData("Team.plist", "team");

        EXPECT_EQ(ListManager::getInstance()->GetPlistData("team"), shipped("Team.plist"));
        EXPECT_EQ(onDisk("Team.plist"), shipped("Team.plist"));
        EXPECT_EQ(engine::Files::instance().readText(folder + aside), c.bytes);
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_NE(logLines[0].find(aside), std::string::npos) << logLines[0];
    }
}

TEST_F(ListManagerTest, AMissingWorkingCopyIsInstalledWithNothingKeptAside) {
    ListManager::getInstance()->AddPlistData("MatchList.plist", "matchlist");
    EXPECT_EQ(ListManager::getInstance()->GetPlistData("matchlist"), shipped("MatchList.plist"));
    EXPECT_EQ(onDisk("MatchList.plist"), shipped("MatchList.plist"));
    EXPECT_FALSE(std::filesystem::exists(folder + "MatchList.plist.corrupt"));
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ListManagerTest, AWorkingCopyWithProgressIsLoadedAsItIs) {
    PlistDict saved = shipped("Team.plist");
    PlistDict india = saved["India"].asDict();
    india["NextMatch"] = PlistValue(3);
    saved["India"] = PlistValue(india);
    ASSERT_TRUE(engine::Files::instance().writeDictionary(saved, folder + "Team.plist"));

    ListManager::getInstance()->AddPlistData("Team.plist", "team");
    EXPECT_EQ(ListManager::getInstance()->GetPlistData("team"), saved);
    EXPECT_TRUE(logLines.empty());
}
