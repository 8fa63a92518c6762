// Careers saved by the game before the career had a model of its own (a878044): a World Cup
// under way after three wins and a loss, one lost at its first fixture, and one won and so
// begun again. Each loads through start-up with nothing repaired and nothing rewritten, and
// reads into the model as the game played it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "career/WorldCupCareer.h"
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

const std::string kSaved = std::string(CREASE_TEST_DATA) + "/saved-a878044/worldcup/";
// What each saved folder holds of its own; the schedule was the same in all three, and the
// team names and deliveries are the shipped data start-up keeps as shipped.
const char* const kCareerFiles[] = {"Team.plist", "MatchList.plist", "preferences.plist"};

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class SavedWorldCupTest : public ::testing::Test {
protected:
    void SetUp() override { ListManager::getInstance()->clearForTests(); }
    void TearDown() override { ListManager::getInstance()->clearForTests(); }

    // The saved folder copied into a fresh writable folder and started as the game starts.
    WorldCupCareer load(const std::string& name) {
        engine::Files& files = engine::Files::instance();
        files.setResourceRoot(CREASE_RESOURCE_DIR);
        for (const char* file : kCareerFiles) fs::copy_file(kSaved + name + "/" + file, folder.file(file));
        fs::copy_file(kSaved + "Schedule.plist", folder.file("Schedule.plist"));
        for (const GameDocument& shipped : kShippedDataDocuments)
            fs::copy_file(std::string(CREASE_RESOURCE_DIR) + "/" + shipped.file, folder.file(shipped.file));
        EXPECT_TRUE(files.setWritablePath(folder.path()));
        engine::Preferences::instance().open(folder.file("preferences.plist"));
        {
            engine::Saves::Batch launch;
            CareerStart::prepare();
        }
        EXPECT_TRUE(log.lines.empty()) << log.lines.front();
        for (const char* file : kCareerFiles)
            EXPECT_EQ(bytesOf(folder.file(file)), bytesOf(kSaved + name + "/" + file)) << name << ": " << file;
        EXPECT_EQ(bytesOf(folder.file("Schedule.plist")), bytesOf(kSaved + "Schedule.plist")) << name;
        return WorldCupCareer::read();
    }

    static std::vector<bool> openFixtures(const WorldCupCareer& career) {
        std::vector<bool> open;
        for (int i = 0; i < 6; ++i) open.push_back(career.isOpen(i));
        return open;
    }

    crease_test::TempFolder folder{"crease-saved"};
    crease_test::LogCapture log;
};

TEST_F(SavedWorldCupTest, ACareerUnderWayReadsAsItWasPlayed) {
    const WorldCupCareer career = load("mid-career");
    EXPECT_TRUE(career.underWay());
    EXPECT_EQ(career.myTeam(), "Scotland");
    EXPECT_EQ(career.stage(), WorldCupStage::League);
    EXPECT_EQ(openFixtures(career), (std::vector<bool>{true, true, true, true, false, false}));

    const std::vector<LeagueFixture> fixtures = career.leagueFixtures();
    ASSERT_EQ(fixtures.size(), 6u);
    const char* const opponents[] = {"England", "New Zealand", "Australia", "India", "Pakistan", "Sri Lanka"};
    const int numbers[] = {4, 8, 20, 28, 36, 42};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(fixtures[i].opponent, opponents[i]);
        EXPECT_EQ(fixtures[i].number, numbers[i]);
    }
    EXPECT_EQ(fixtures[1].venue, "Sher-e-Bangla Stadium, Dhaka");
    EXPECT_EQ(fixtures[1].date, "Thu 25 Feb 2027");
    EXPECT_FLOAT_EQ(fixtures[1].time, 10.5f);
    EXPECT_EQ(fixtures[1].dayNight(), "Day");
    EXPECT_EQ(fixtures[0].dayNight(), "Night");
    EXPECT_EQ(career.draw().entryOf("Scotland")->pool, "B");

    // Three won, the fourth lost to India, whose record is unbeaten; the fixtures after it wait.
    for (int n : {4, 8, 20}) EXPECT_TRUE(career.results().league(n).wonBy("Scotland")) << n;
    EXPECT_TRUE(career.results().league(28).wonBy("India"));
    EXPECT_FALSE(career.results().league(36).played);
    const WorldCupRecord scotland = career.record("Scotland");
    EXPECT_EQ(std::vector<int>({scotland.matches, scotland.won, scotland.lost, scotland.tie, scotland.points}),
              std::vector<int>({4, 3, 1, 0, 9}));
    EXPECT_EQ(career.record("India").points, 15);

    // Nothing is drawn for the knockouts yet.
    for (const KnockoutRound& round : KnockoutRounds::kRounds) {
        EXPECT_FALSE(career.reached(round));
        ASSERT_EQ(career.draw().round(round).size(), round.matches());
        EXPECT_EQ(career.draw().round(round).back().resultKey, round.resultKeys.back());
        EXPECT_EQ(career.draw().round(round).back().teamA, "");
    }
}

TEST_F(SavedWorldCupTest, ACareerLostAtItsFirstFixture) {
    const WorldCupCareer lost = load("lost");
    EXPECT_TRUE(lost.underWay());
    EXPECT_EQ(lost.myTeam(), "Scotland");
    EXPECT_EQ(openFixtures(lost), (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_TRUE(lost.results().league(4).wonBy("England"));
    // A simulated tie names both teams and carries the tie's mark.
    const WorldCupResults::Result& tie = lost.results().league(1);
    EXPECT_EQ(tie.winner, "Zimbabwe&South Africa");
    EXPECT_TRUE(tie.tie);
    EXPECT_FALSE(tie.status);
    EXPECT_EQ(lost.record("Zimbabwe").points, 1);
}

// A won World Cup ends in the trophy scene, which begins the career again.
TEST_F(SavedWorldCupTest, ATitleWonAndBegunAgain) {
    const WorldCupCareer won = load("won");
    EXPECT_FALSE(won.underWay());
    EXPECT_EQ(won.myTeam(), "");
    EXPECT_EQ(won.stage(), WorldCupStage::League);
    EXPECT_TRUE(won.leagueFixtures().empty());
    EXPECT_FALSE(won.results().league(1).played);
    EXPECT_EQ(won.record("Scotland").matches, 0);
    ASSERT_EQ(won.nations().names().size(), 14u);
    EXPECT_EQ(won.nations().flags().size(), 14u);
}

// What the model writes back, with nothing changed, is what was saved, byte for byte.
TEST_F(SavedWorldCupTest, WrittenBackFromTheModelEachFileStaysAsSaved) {
    for (const char* name : {"mid-career", "lost", "won"}) {
        SCOPED_TRACE(name);
        ListManager::getInstance()->clearForTests();
        fs::remove_all(folder.path());
        fs::create_directory(folder.path());
        WorldCupCareer career = load(name);
        {
            engine::Saves::Batch event;
            WorldCupResults results = career.results();
            results.store();
            WorldCupResults::save();
            WorldCupDraw draw = career.draw();
            draw.store();
            WorldCupDraw::save();
            career.enter(career.myTeam());
            for (int i = 0; i < 6; ++i) career.setOpen(i, career.isOpen(i));
        }
        EXPECT_EQ(bytesOf(folder.file("MatchList.plist")), bytesOf(kSaved + name + "/MatchList.plist"));
        EXPECT_EQ(bytesOf(folder.file("Schedule.plist")), bytesOf(kSaved + "Schedule.plist"));
        EXPECT_EQ(bytesOf(folder.file("preferences.plist")), bytesOf(kSaved + name + "/preferences.plist"));
    }
}

}  // namespace
