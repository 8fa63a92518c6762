// A save the folder cannot take is told to the player once, over whatever screen comes next,
// and the log says why; what was saved before stays as it was.
#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/storage/Saves.h"
#include "screens/GameMenu.h"
#include "testing/HeadlessGame.h"
#include "tests/storage/FullDisk.h"
#include "tests/support/ExpectedWarnings.h"

namespace {

// Matches only the start of the text, since the reason after it varies; with no notice the empty
// text gives npos, so the result is false.
bool showsNotice(engine::HeadlessGame& game) {
    return game.director().noticeText().rfind("Progress cannot be saved: ", 0) == 0;
}

TEST(SaveNotice, AFullDiskIsToldOnceOnTheNextScreenAndDamagesNothing) {
    crease_test::expectWarning("(the disk is full); what was saved before is kept");
    engine::HeadlessGame game;
    // Saves is one instance for the whole process and tells its notice once a session, so a notice
    // used up by an earlier test would keep this one silent.
    engine::Saves::instance().resetForTesting();
    const std::string data = game.writablePath() + "small";
    crease_test::FullDisk disk(data, 2 << 20);
    ASSERT_TRUE(engine::Files::instance().setWritablePath(data));
    engine::Preferences::instance().open(data + "/preferences.plist");
    game.run(LoadingScene::scene());
    ASSERT_TRUE(game.advanceUntil([&] { return game.layer<GameMenu>() != nullptr; }, 5.0));
    const auto before = engine::durable::readWhole(data + "/preferences.plist");

    // False takes the last 4096-byte page too; with it left, a small preferences file could still
    // be saved and no notice would come.
    disk.fill(false);
    game.clearLog();
    engine::Preferences::instance().setBool("VIBRATE", false);
    // The notice appears only once a frame has run after the change.
    EXPECT_FALSE(showsNotice(game));
    game.frame();
    EXPECT_TRUE(showsNotice(game));
    EXPECT_TRUE(game.logged("saves: cannot save in " + data + "/"))
        << (game.logLines().empty() ? "" : game.logLines()[0]);
    EXPECT_EQ(engine::durable::readWhole(data + "/preferences.plist"), before);

    game.run(GameMenu::scene());
    game.frames(2);
    EXPECT_TRUE(showsNotice(game)) << "a new screen keeps it";
    game.advance(6.5);
    EXPECT_FALSE(showsNotice(game));
    // The room was never given back, but the session's one notice is spent.
    engine::Preferences::instance().setBool("VIBRATE", true);
    game.frames(2);
    EXPECT_FALSE(showsNotice(game)) << "once a session";
    // Drops what is still staged before the disk goes away, so no later test saves it.
    engine::Saves::instance().resetForTesting();
}

}  // namespace
