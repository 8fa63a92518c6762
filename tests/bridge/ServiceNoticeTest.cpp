// A button that asks for a device service the build does not have says so on the screen; what
// the game calls on its own says nothing.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LoadingScene.h"
#include "bridge/NativeUtils.h"
#include "bridge/ServiceNotice.h"
#include "engine/director/Director.h"
#include "screens/GameMenu.h"
#include "testing/HeadlessGame.h"

namespace {

// Services that have nothing, as a browser lacks the games service and the store.
class NoServices final : public NativeServices {
public:
    void callVoid(const NativeMethod& method, const std::vector<NativeArgument>&) override {
        if (std::optional<std::string> line = ServiceNotice::lineFor(method, "here"))
            engine::Director::instance().tellPlayer(*line);
    }
    bool callBool(const NativeMethod&) override { return false; }
    std::string callString(const NativeMethod&) override { return "false"; }
};

TEST(ServiceNotice, TheMenusServiceButtonsSaySoAndTheGamesOwnCallsStayQuiet) {
    engine::HeadlessGame game;
    NoServices none;
    NativeServices* before = NativeUtils::setServices(&none);
    game.run(LoadingScene::scene());
    ASSERT_TRUE(game.advanceUntil([&] { return game.layer<GameMenu>() != nullptr; }, 5.0));
    game.advance(1.0);
    NativeUtils::appTracker("Quick Match clicked");
    NativeUtils::showInterstitialAD();
    NativeUtils::vibrate();
    NativeUtils::submitScore("board", 10);
    EXPECT_EQ(game.director().noticeText(), "");

    struct Case {
        const char* button;
        float x, y;
        const char* notice;
    };
    const Case cases[] = {
        {"leaderboard, not signed in", 68, 508, "Leaderboards are not available here"},
        {"more games", 1208, 633, "The app store is not available here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        game.tap(c.x, c.y);
        // In turn: the line before it is shown out first.
        EXPECT_TRUE(game.advanceUntil([&] { return game.director().noticeText() == c.notice; }, 8.0));
    }

    NativeUtils::setServices(before);
}

}  // namespace
