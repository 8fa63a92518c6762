// Launching the game: documents installed before the first frame, preferences defaults, the
// hand-over to the main menu, and a broken working document repaired on the way.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/GameApplication.h"
#include "app/LoadingScene.h"
#include "data/ListManager.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Preferences.h"
#include "engine/plist/PlistIO.h"
#include "engine/storage/Saves.h"
#include "screens/GameMenu.h"
#include "testing/HeadlessGame.h"
#include "tests/support/ExpectedWarnings.h"

namespace {

// Runs GameApplication against a HeadlessGame, with preferences and files in the writable folder
// set up before launch() where a test needs them. Launching draws no frame by itself; time passes
// only when a test calls frame, frames or advance, which is how the loading scene gets to the
// menu. Results are read from the files, the preferences, the director and the ListManager
// singleton. The array names the documents that are compared or copied one by one.
const char* kDocuments[] = {"Schedule.plist", "Team.plist", "TeamNames.plist", "Bowling.plist", "MatchList.plist"};

// Binary mode keeps the bytes as they are, so two results can be compared exactly. A file that
// cannot be opened gives an empty string.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class StartupTest : public ::testing::Test {
protected:
    // ListManager is a singleton, so documents loaded by one test would still be there in the
    // next.
    void SetUp() override { ListManager::getInstance()->clearForTests(); }
    void TearDown() override { ListManager::getInstance()->clearForTests(); }

    // A failed ASSERT leaves only this helper: the test is marked as failed but its remaining
    // lines still run.
    void launch() { ASSERT_TRUE(app.applicationDidFinishLaunching()); }

    // Declared before `app`, so the headless game is built first and destroyed last.
    engine::HeadlessGame game;
    GameApplication app;
};

TEST_F(StartupTest, FirstLaunchInstallsDocumentsBeforeTheFirstFrame) {
    auto& prefs = engine::Preferences::instance();
    // An absent "isFirst" reads as the default, true. The same default after the launch shows that
    // false was really stored.
    ASSERT_TRUE(prefs.getBool("isFirst", true));
    launch();

    EXPECT_EQ(game.director().frameCount(), 0u);
    EXPECT_EQ(game.director().viewTitle(), "My Game");
    // Parsed roots are compared, not bytes, so a difference in layout alone would not matter.
    for (const char* file : kDocuments)
        EXPECT_EQ(engine::readPlistFile(game.writablePath() + file).root,
                  engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/" + file).root)
            << file;
    for (const auto& [file, key] : kGameDocuments)
        EXPECT_FALSE(ListManager::getInstance()->GetPlistData(key).empty()) << key;
    EXPECT_FALSE(prefs.getBool("isFirst", true));
    EXPECT_EQ(engine::Audio::instance().currentMusic(), "sounds/Gamebgmusic.mp3");
}

TEST_F(StartupTest, SecondLaunchLeavesTheCareerFilesUntouched) {
    launch();
    // The player's career changes the working copy; a second launch must load it as it is.
    std::string teamPath = game.writablePath() + "Team.plist";
    std::string changed = contents(teamPath);
    // The text searched for is 20 characters long (9 + 1 + 10), so exactly one value changes from
    // 0 to 7.
    changed.replace(changed.find("<integer>0</integer>"), 20, "<integer>7</integer>");
    std::ofstream(teamPath, std::ios::binary) << changed;
    // Taken after the edit, so the 7 in Team.plist is part of what must survive.
    std::string before[5];
    for (int i = 0; i < 5; ++i) before[i] = contents(game.writablePath() + kDocuments[i]);

    // Stands in for a new process: the documents in memory and the director are reset, while files
    // and preferences stay.
    ListManager::getInstance()->clearForTests();
    game.director().reset();
    GameApplication secondRun;
    ASSERT_TRUE(secondRun.applicationDidFinishLaunching());

    for (int i = 0; i < 5; ++i) EXPECT_EQ(contents(game.writablePath() + kDocuments[i]), before[i]) << kDocuments[i];
}

TEST_F(StartupTest, VolumesDefaultToFullButKeepAStoredLevel) {
    auto& prefs = engine::Preferences::instance();
    // Stored before the launch, because that is when the defaults are filled in and Audio gets its
    // volumes.
    prefs.setFloat("MUSIC", 0.1f);
    launch();
    EXPECT_FLOAT_EQ(prefs.getFloat("SOUND"), 1.0f);  // absent reads 0.0 and becomes 1.0
    EXPECT_FLOAT_EQ(prefs.getFloat("MUSIC"), 0.1f);
    EXPECT_FLOAT_EQ(engine::Audio::instance().musicVolume(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Audio::instance().effectsVolume(), 1.0f);
}

TEST_F(StartupTest, MainMenuReplacesLoadingAfterThreeSeconds) {
    launch();
    // At 60 frames a second, 179 frames are 2.98 s; the next one completes the three seconds.
    game.frames(179);
    EXPECT_TRUE(game.layer<LoadingScene>());
    game.frame();
    EXPECT_TRUE(game.layer<GameMenu>());
}

TEST_F(StartupTest, BackgroundStopsFramesAndMusicUntilForeground) {
    launch();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(game.director().isAnimating());
    // Longer than the three seconds of loading, so the menu would be up if frames still ran.
    game.advance(5.0);
    EXPECT_TRUE(game.layer<LoadingScene>());  // no frames, so no hand-over
    app.applicationWillEnterForeground();
    EXPECT_TRUE(game.director().isAnimating());
    game.advance(3.1);
    EXPECT_TRUE(game.layer<GameMenu>());
}

TEST_F(StartupTest, TruncatedTeamDocumentIsKeptAsideAndReplaced) {
    crease_test::expectWarning("career: Team.plist: cannot be read");
    crease_test::expectWarning("career: the World Cup starts again");
    // Marks this as a later launch, so the documents have to be put in place by hand below.
    engine::Preferences::instance().setBool("isFirst", false);
    for (const char* file : kDocuments)
        std::filesystem::copy_file(std::string(CREASE_RESOURCE_DIR) + "/" + file, game.writablePath() + file);
    std::string team = contents(game.writablePath() + "Team.plist");
    std::ofstream(game.writablePath() + "Team.plist", std::ios::binary) << team.substr(0, team.size() / 2);

    // Saves is a singleton; notices left from before must be drained or they could be shown
    // instead of this one.
    while (engine::Saves::instance().takeNotice()) {
    }
    launch();
    // The player hears of it on screen from the first frame, once.
    game.advance(1.0 / 60);
    const std::string told =
        "Your career could not be restored from a good save:\nTeam.plist was damaged and kept as "
        "Team.plist.corrupt\nso the World Cup starts again";
    EXPECT_EQ(game.director().noticeText(), told);
    // About 3.1 s in, the menu has replaced the loading scene; 4 s later the notice has gone.
    game.advance(3.1);
    EXPECT_EQ(game.director().noticeText(), told) << "over the menu too";
    game.advance(4.0);
    EXPECT_EQ(game.director().noticeText(), "");

    EXPECT_TRUE(game.layer<GameMenu>());
    EXPECT_TRUE(std::filesystem::exists(game.writablePath() + "Team.plist.corrupt"));
    // The half file is kept byte for byte, while the loaded document is whole again and has its
    // "India" entry.
    EXPECT_EQ(contents(game.writablePath() + "Team.plist.corrupt"), team.substr(0, team.size() / 2));
    EXPECT_TRUE(ListManager::getInstance()->GetPlistData(kTeamDocument.key).count("India"));
    EXPECT_TRUE(game.logged("Team.plist"));
}

}  // namespace
