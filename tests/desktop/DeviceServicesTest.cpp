// The crease program's device services: where the player's pictures folder is, share keeping
// the screenshot there under a name of its own, and the buttons for services a desktop lacks
// saying so on screen, through the main menu as a player presses them.
#include "desktop/DeviceServices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bridge/NativeUtils.h"
#include "screens/GameMenu.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Runs the lookup against a made-up environment and two real user-dirs.dirs files, each naming a
// different folder, so the answer shows which source was used.
TEST(DeviceServices, ThePicturesFolderIsTheXdgOneElseUserDirsElseHomePictures) {
    crease_test::TempFolder folder;
    const std::string home = folder.path() + "home";
    fs::create_directories(home + "/.config");
    fs::create_directories(folder.path() + "config");
    std::ofstream(folder.path() + "config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                           << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                           << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    // An absolute path here, against $HOME/Bilder in the other file, tells the two apart:
    // /srv/pictures can only come from the .config folder under HOME.
    std::ofstream(home + "/.config/user-dirs.dirs") << "XDG_PICTURES_DIR=\"/srv/pictures\"\n";
    struct Case {
        std::map<std::string, std::string> environment;
        std::string folder;
    };
    // In the fourth case XDG_CONFIG_HOME names a missing folder. The answer is home/Pictures, not
    // /srv/pictures, so the file under .config is not a second try once that variable is set. With
    // no HOME either, the answer is empty.
    const Case cases[] = {
        {{{"XDG_PICTURES_DIR", "/data/shots"}, {"HOME", home}}, "/data/shots"},
        // A relative one is no folder to trust; user-dirs.dirs then names it, with $HOME read.
        {{{"XDG_PICTURES_DIR", "shots"}, {"HOME", home}, {"XDG_CONFIG_HOME", folder.path() + "config"}},
         home + "/Bilder"},
        {{{"HOME", home}}, "/srv/pictures"},
        {{{"HOME", home}, {"XDG_CONFIG_HOME", folder.path() + "nowhere"}}, home + "/Pictures"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // Stands in for getenv: nullptr means unset. The pointers lead into the case's own map,
        // which outlives the call.
        const std::string got = DeviceServices::picturesFolder([&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        });
        EXPECT_EQ(got, c.folder);
    }
}

class DeviceServicesOnTheMenu : public ScreenFixture {
protected:
    DeviceServicesOnTheMenu() { before = NativeUtils::setServices(&device); }
    // Runs before the members are destroyed, so NativeUtils is not left pointing at a dead device.
    ~DeviceServicesOnTheMenu() override { NativeUtils::setServices(before); }

    void openMenu() {
        game.run(GameMenu::scene());
        game.frame();
    }
    // What the player is told, and that the call still reached the recorded services.
    std::string toldAfterPressing(engine::Vec2 button) {
        // Clearing first means the line returned belongs to this press, not to an earlier one.
        told.clear();
        game.tap(button.x, button.y);
        game.advance(0.1);
        // A button that says nothing gives an empty string, which fails the comparison; back() on
        // an empty vector would be undefined.
        return told.empty() ? std::string() : told.back();
    }

    // Must stay declared above device, whose initializer reads pictures.path().
    crease_test::TempFolder pictures;
    std::vector<std::string> told;
    // Each line is both recorded for the test and passed to the Director, so noticeText can be
    // checked against it.
    DeviceServices device{pictures.path() + "Pictures", [this](const std::string& line) {
                              told.push_back(line);
                              engine::Director::instance().tellPlayer(line);
                          }};
    NativeServices* before = nullptr;
};

TEST_F(DeviceServicesOnTheMenu, TheLeaderboardAndMoreGamesSayOnScreenThatTheDesktopHasNone) {
    openMenu();
    EXPECT_EQ(toldAfterPressing({68, 508}), DeviceServices::kNoLeaderboard);
    EXPECT_EQ(game.director().noticeText(), DeviceServices::kNoLeaderboard);
    EXPECT_EQ(nativeCalls("signIn"), 1);
    EXPECT_EQ(toldAfterPressing({1208, 633}), DeviceServices::kNoStore);
    EXPECT_EQ(nativeCalls("moreApps"), 1);
    // The adverts and the tracking no button asks for say nothing.
    told.clear();
    NativeUtils::showInterstitialAD();
    NativeUtils::appTracker("a label");
    NativeUtils::vibrate();
    EXPECT_TRUE(told.empty());
}

TEST_F(DeviceServicesOnTheMenu, ShareKeepsEachScreenshotInThePicturesFolderAndSaysWhere) {
    openMenu();
    auto bytes = [](const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The folder is made when missing; an earlier "Crease 2.png" is kept as it is.
    const fs::path folder = pictures.path() + "Pictures";
    for (const char* kept : {"Crease 1.png", "Crease 3.png"}) {
        // Planted only on the second pass, because the folder does not exist until the first share
        // makes it. With 1 and 2 then taken, the second share must land on 3.
        if (std::string(kept) == "Crease 3.png") std::ofstream(folder / "Crease 2.png") << "an older one";
        EXPECT_EQ(toldAfterPressing({1208, 383}), "Screenshot saved to " + (folder / kept).string());
        ASSERT_TRUE(fs::exists(folder / kept));
        EXPECT_EQ(bytes(folder / kept), bytes(game.writablePath() + "screenshot.png"));
    }
    EXPECT_EQ(bytes(folder / "Crease 2.png"), "an older one");
    EXPECT_EQ(nativeCalls("share"), 2);
}

TEST(DeviceServices, AShareThatCannotBeKeptSaysSo) {
    crease_test::TempFolder folder;
    std::vector<std::string> told;
    auto tell = [&](const std::string& line) { told.push_back(line); };
    std::ofstream(folder.path() + "shot.png") << "picture";
    // A plain file where the folder should be, so no folder can be made there.
    std::ofstream(folder.path() + "a-file") << "not a folder";
    DeviceServices(folder.path() + "a-file", tell)
        .callVoid({"share", "share", "(Ljava/lang/String;)V"}, {std::string(folder.path() + "shot.png")});
    // The empty path is what picturesFolder gives when the environment names nothing.
    DeviceServices("", tell).callVoid({"share", "share", "(Ljava/lang/String;)V"},
                                      {std::string(folder.path() + "shot.png")});
    // Stops the test here on a wrong count, since both entries are indexed below.
    ASSERT_EQ(told.size(), 2u);
    // rfind from position 0 is a prefix check, leaving the rest of the message free.
    EXPECT_EQ(told[0].rfind("The screenshot could not be saved in " + folder.path() + "a-file", 0), 0u) << told[0];
    EXPECT_EQ(told[1], "The screenshot cannot be kept: there is no home folder for pictures");
}

}  // namespace
