// The built-in player on its own, against the headless game: a screen it has no step for ends
// the run as a failure that names the screen, instead of spinning for ever.

#include <gtest/gtest.h>

#include <sstream>

#include "desktop/Autoplayer.h"
#include "engine/director/Director.h"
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
        player.frame(game.director().totalTime());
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

}  // namespace
