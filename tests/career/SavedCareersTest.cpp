// T20 careers saved by the game before its league and statistics were types (main at
// a878044: a league under way two wins in, one lost at its first fixture, and two won, one of
// them after resumed runs) load into the model as they were saved, pass the start-up check
// untouched, and written back from the model leave their files byte for byte as they were.
// Each fixture folder holds the files that run saved; a Team.plist it lacks was saved as the
// shipped one, byte for byte, and the World Cup's documents are the shipped ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "career/AllTimeStatistics.h"
#include "career/T20Career.h"
#include "data/CareerStart.h"
#include "data/GameDocuments.h"
#include "data/ListManager.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/storage/Saves.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct SavedCareer {
    const char* folder;
    bool underWay;
    const char* franchise;
    int nextMatch;
    AllTimeStatistics statistics;
};

const SavedCareer kSaved[] = {
    {"mid-league", true, "Lotus Kings", 2, {31, 2, 3, 2}},
    {"lost-first", true, "Jade Mavericks", 0, {7, 1, 0, 1}},
    {"won", false, "", 0, {149, 9, 19, 2}},
    {"resumed-won", false, "", 0, {129, 6, 18, 8}},
};

class SavedCareersTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Files::instance().setResourceRoot(CREASE_RESOURCE_DIR); }
    void TearDown() override { ListManager::getInstance()->clearForTests(); }

    // The saved folder as the player's data folder, then the game's start on it.
    void start(const crease_test::TempFolder& data, const std::string& saved) {
        for (const GameDocument& doc : kGameDocuments)
            fs::copy_file(std::string(CREASE_RESOURCE_DIR) + "/" + doc.file, data.file(doc.file));
        for (const auto& file : fs::directory_iterator(saved))
            fs::copy_file(file.path(), data.file(file.path().filename().string()),
                          fs::copy_options::overwrite_existing);
        ASSERT_TRUE(engine::Files::instance().setWritablePath(data.path()));
        engine::Preferences::instance().open(data.file("preferences.plist"));
        ListManager::getInstance()->clearForTests();
        engine::Saves::Batch launch;
        CareerStart::prepare();
    }
};

TEST_F(SavedCareersTest, ASavedLeagueAndItsStatisticsLoadAsSavedAndGoBackUnchanged) {
    for (const SavedCareer& career : kSaved) {
        SCOPED_TRACE(career.folder);
        const std::string saved = std::string(CREASE_TEST_DATA) + "/saved-a878044/" + career.folder + "/";
        crease_test::TempFolder data("crease-saved-career");
        crease_test::LogCapture log;
        start(data, saved);
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        EXPECT_FALSE(engine::Saves::instance().takeNotice());

        const T20Career league = T20Career::read();
        EXPECT_EQ(league.underWay(), career.underWay);
        EXPECT_EQ(league.franchise(), career.franchise);
        EXPECT_EQ(league.franchiseKnown(), career.underWay);
        EXPECT_EQ(league.nextMatch(), career.nextMatch);
        const T20Career shown = league.withFranchises();
        const std::vector<T20Career::Franchise>& franchises = shown.franchises();
        ASSERT_EQ(franchises.size(), 8u);
        EXPECT_EQ(franchises[5].name, "Lotus Kings");
        EXPECT_EQ(franchises[5].kit, "lotuskings");
        EXPECT_EQ(franchises[5].badge, "lotuskings");
        EXPECT_EQ(shown.fixtures().size(), career.underWay ? 7u : 8u);
        EXPECT_EQ(AllTimeStatistics::read(), career.statistics);

        const std::string teamsBefore = data.read("Team.plist");
        const std::string preferencesBefore = data.read("preferences.plist");
        EXPECT_EQ(preferencesBefore, bytesOf(saved + "preferences.plist"));
        if (fs::exists(saved + "Team.plist")) {
            EXPECT_EQ(teamsBefore, bytesOf(saved + "Team.plist"));
        }
        {
            engine::Saves::Batch event;
            T20Career written = league;
            written.setNextMatch(league.nextMatch());
            T20Career::saveTeams();
            AllTimeStatistics::read().write();
            if (league.underWay()) written.begin(league.franchise());
        }
        EXPECT_EQ(data.read("Team.plist"), teamsBefore);
        EXPECT_EQ(data.read("preferences.plist"), preferencesBefore);
    }
}

}  // namespace
