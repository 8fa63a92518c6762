// The built-in player on its own, against the headless game: a screen it has no step for ends
// the run as a failure that names the screen, instead of spinning for ever; and a career played
// without drawing a frame (as --headless plays it) is the very career played drawing every one.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "app/GameApplication.h"
#include "data/ListManager.h"
#include "desktop/Autoplayer.h"
#include "engine/director/Director.h"
#include "engine/storage/DurableIO.h"
#include "testing/HeadlessGame.h"

namespace {

class NoSuchScreen : public engine::Layer {};

TEST(Autoplayer, AScreenWithoutAStepFailsTheRunAndSaysWhich) {
    engine::HeadlessGame game;
    std::ostringstream out;
    bool quit = false;
    Autoplayer player({"quick", 1.0f, 24, 7},
                      {[](const engine::InputEvent& e) { engine::Director::instance().handleInput(e); },
                       [&quit] { quit = true; }, &out});
    game.run(engine::sceneWithLayer<NoSuchScreen>());
    for (int frame = 0; frame < 60 * 30 && !player.finished(); ++frame) {
        player.frame(game.director().totalTime(), engine::HeadlessGame::kFrame);
        game.frame();
    }
    ASSERT_TRUE(player.finished());
    EXPECT_TRUE(player.failed());
    EXPECT_TRUE(quit);
    EXPECT_NE(out.str().find("autoplay failed: the quick player has no step for the screen"), std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find("NoSuchScreen"), std::string::npos) << out.str();
    // It gave up after a while, not at once: the loading scene passes through the same way.
    EXPECT_GT(game.director().totalTime(), 9.0);
}

// What a whole World Cup career printed and logged, and every file it left in its data folder.
struct Career {
    std::string lines;
    std::vector<std::string> log;
    std::map<std::string, std::string> files;
};

Career playWorldCup(std::uint64_t seed, engine::HeadlessBackend::Frames frames) {
    engine::HeadlessGame::Options options;
    options.seed = seed;
    options.frames = frames;
    engine::HeadlessGame game(options);
    ListManager::getInstance()->clearForTests();
    GameApplication application;
    engine::Director& director = game.director();
    director.setApplication(&application);
    std::ostringstream out;
    Autoplayer player(
        {"worldcup", 1.0f, 24, seed},
        {[&director](const engine::InputEvent& e) { director.handleInput(e); }, [&director] { director.end(); }, &out});
    EXPECT_TRUE(application.applicationDidFinishLaunching());
    while (!player.finished() && !director.isEnded()) {
        player.frame(director.totalTime(), engine::HeadlessGame::kFrame);
        game.frame();
    }
    EXPECT_FALSE(player.failed()) << out.str();
    director.setApplication(nullptr);
    Career career{out.str(), game.logLines(), {}};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.writablePath()))
        if (entry.is_regular_file())
            career.files[std::filesystem::relative(entry.path(), game.writablePath()).string()] =
                engine::durable::readWhole(entry.path().string()).value_or("(unreadable)");
    return career;
}

TEST(Autoplayer, ACareerDrawnNowhereIsTheCareerDrawnEveryFrame) {
    using Frames = engine::HeadlessBackend::Frames;
    for (std::uint64_t seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Career drawn = playWorldCup(seed, Frames::Recorded);
        const Career unseen = playWorldCup(seed, Frames::Unseen);
        ASSERT_NE(drawn.lines.find("world cup won by"), std::string::npos) << drawn.lines;
        EXPECT_EQ(unseen.lines, drawn.lines);
        EXPECT_EQ(unseen.log, drawn.log);
        EXPECT_GE(drawn.files.size(), 6u) << "the five documents and the preferences";
        EXPECT_TRUE(unseen.files == drawn.files) << "the data folders differ";
    }
}

}  // namespace
