// The screens beside the main menu: settings (volume sliders, the vibration and timing help
// switches, leaving), statistics and help, through real taps, drags and key presses.

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/director/Transition.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/Slider.h"
#include "screens/GameMenu.h"
#include "screens/HelpScreen.h"
#include "screens/Settings.h"
#include "screens/StatsClass.h"
#include "tests/support/ScreenFixture.h"

namespace {

using engine::Vec2;

// Each test opens its screen from a real menu and remembers that menu's address. Finding the same
// address afterwards proves that the side screen was popped, because a newly built menu would be
// another object.
class SideScreensTest : public ScreenFixture {
protected:
    // The main menu with a side screen pushed over it through its own button, the slide over.
    void openFromMenu(Vec2 button) {
        game.run(GameMenu::scene());
        game.frame();
        // Taken before the tap, while the menu is still the screen showing.
        menu = game.layer<GameMenu>();
        game.tap(button.x, button.y);
        game.advance(0.25);
        // Drops the sounds of the way in, so that effectsPlayed() holds only what the side screen
        // itself causes.
        game.clearAudio();
    }
    void openSettings() { openFromMenu({68, 383}); }

    // Gives the file name alone, so a folder ending in "/on_vibrate.png" yields "on_vibrate.png".
    // A path without a slash comes back whole, since npos + 1 wraps to 0.
    static std::string pictureShown(engine::Sprite* picture) {
        const std::string& path = picture->getTexture()->path();
        return path.substr(path.rfind('/') + 1);
    }

    // One shared instance: what one pass of a loop stores is still there in the next, so the
    // looping tests set their keys back themselves.
    engine::Preferences& prefs = engine::Preferences::instance();
    // Not owned, and set anew by each openFromMenu; the tests only compare it with the layer
    // showing.
    GameMenu* menu = nullptr;
};

TEST_F(SideScreensTest, SlidersStoreTheLeastVolumeAtTheLeftEndAndChangeTheVolumeAtOnce) {
    struct Case {
        int tag;
        const char* key;
        // A function and not a number, so that the volume is read afresh at each check during the
        // drag.
        std::function<float()> volume;
    };
    const Case cases[] = {
        {Settings::kMusicSlider, "MUSIC", [] { return engine::Audio::instance().musicVolume(); }},
        {Settings::kSoundSlider, "SOUND", [] { return engine::Audio::instance().effectsVolume(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Both keys are set on each pass and before the screen opens. The first pass leaves MUSIC
        // at 1.0, which would fail the second pass's check that the other slider still stands at
        // 0.5.
        prefs.setFloat("MUSIC", 0.5f);
        prefs.setFloat("SOUND", 0.5f);
        openSettings();
        auto* slider = dynamic_cast<engine::Slider*>(game.findByTag(c.tag, game.layer<Settings>()));
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->value(), 0.5f);

        Vec2 thumb = centreOf(slider->thumbSprite());
        // Both targets lie 40 points beyond the slider's ends, so the drag overshoots and the
        // value has to be held to its range.
        float left = slider->convertToWorldSpace({0, 0}).x - 40.0f;
        float right = slider->convertToWorldSpace({slider->contentSize().width, 0}).x + 40.0f;
        game.touchDown(thumb.x, thumb.y);
        game.touchMove(left, thumb.y);
        // The left end stores 0.001 and not 0, the least volume the slider gives.
        EXPECT_FLOAT_EQ(prefs.getFloat(c.key), 0.001f);
        EXPECT_FLOAT_EQ(c.volume(), 0.001f);  // while the thumb is still held
        game.touchMove(right, thumb.y);
        EXPECT_FLOAT_EQ(prefs.getFloat(c.key), 1.0f);
        EXPECT_FLOAT_EQ(c.volume(), 1.0f);
        game.touchUp(right, thumb.y);
        // The other slider and its volume were not touched.
        EXPECT_FLOAT_EQ(prefs.getFloat(c.tag == Settings::kMusicSlider ? "SOUND" : "MUSIC"), 0.5f);
        game.director().reset();
    }
}

TEST_F(SideScreensTest, EachSwitchShowsTheStoredChoiceAndTogglesIt) {
    struct Case {
        const char* key;
        // A pointer to a member of the view, so that one loop can serve both switches.
        engine::Sprite* Settings::View::*picture;
        const char* stored;  // null: never set
        bool on;
    };
    // The row without a stored value must come first for its key: later rows and the clean-up
    // store one, and the key is then no longer absent. An absent key counts as on.
    const Case cases[] = {
        {"VIBRATE", &Settings::View::vibrationSwitch, nullptr, true},
        {"VIBRATE", &Settings::View::vibrationSwitch, "on", true},
        {"VIBRATE", &Settings::View::vibrationSwitch, "off", false},
        {"TIMINGHELP", &Settings::View::timingHelpSwitch, nullptr, true},
        {"TIMINGHELP", &Settings::View::timingHelpSwitch, "on", true},
        {"TIMINGHELP", &Settings::View::timingHelpSwitch, "off", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.stored ? c.stored : "absent"));
        if (c.stored) prefs.setBool(c.key, c.on);
        openSettings();
        engine::Sprite* picture = game.layer<Settings>()->view().*c.picture;
        ASSERT_NE(picture, nullptr);
        // Both switches are drawn alike.
        const char* shown = c.on ? "on_vibrate.png" : "off_vibrate.png";
        const char* flipped = c.on ? "off_vibrate.png" : "on_vibrate.png";
        EXPECT_EQ(pictureShown(picture), shown);

        tapNode(picture);
        EXPECT_EQ(pictureShown(picture), flipped);
        // For a switch that was on, the default is the opposite of the expected value, so a tap
        // that stored nothing would fail here.
        EXPECT_EQ(prefs.getBool(c.key, true), !c.on);

        // A touch beside the picture is not the switch.
        engine::Rect box = picture->boundingBox();
        // Level with the picture's middle but 5 points past its right edge.
        game.tap(box.maxX() + 5.0f, box.origin.y + box.size.height * 0.5f);
        EXPECT_EQ(pictureShown(picture), flipped);

        tapNode(picture);
        EXPECT_EQ(pictureShown(picture), shown);
        // The default is again the wrong answer, so the check passes only if the second tap really
        // stored the choice.
        EXPECT_EQ(prefs.getBool(c.key, !c.on), c.on);
        // The timing help switch, once used, holds past the first won match.
        EXPECT_EQ(prefs.getBool("TIMINGHELPCHOSEN", false), std::string(c.key) == "TIMINGHELP");
        game.director().reset();
        prefs.setBool(c.key, true);
        // Left set, the flag would let the later TIMINGHELP rows pass even if their taps no longer
        // set it.
        prefs.setBool("TIMINGHELPCHOSEN", false);
    }
}

TEST_F(SideScreensTest, SettingsLeaveByPoppingBackToTheMenuUnderneath) {
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "back key" : "back button");
        openSettings();
        ASSERT_TRUE(game.layer<Settings>());
        if (byKey) {
            game.back();
        } else {
            game.tap(131, 39);
        }
        game.frame();
        // The very menu from before, not a new one: leaving pops the screen and does not replace
        // it.
        EXPECT_EQ(game.layer<GameMenu>(), menu);
        EXPECT_EQ(game.director().sceneStackSize(), 1u);
        // Exactly one click, as the one that opened the screen was cleared in openFromMenu.
        EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
        game.director().reset();
    }
}

TEST_F(SideScreensTest, TwoBackPressesInOneFrameLeaveSettingsOnce) {
    openSettings();
    // Both releases are queued before any frame runs, so the second is handled when the first has
    // already asked to leave. Acting on it too would reach past settings to the menu underneath,
    // hence the checks on the director and on the menu's address.
    for (int i = 0; i < 2; ++i) game.queueKey(engine::WindowEvent::Type::KeyReleased, engine::KeyCode::Back);
    game.frame();
    game.frame();
    EXPECT_FALSE(game.director().isEnded());
    EXPECT_EQ(game.layer<GameMenu>(), menu);
}

TEST_F(SideScreensTest, TwoContinuePressesInOneFrameLeaveHelpOnce) {
    openFromMenu({1208, 508});
    ASSERT_TRUE(game.layer<HelpScreen>());
    // The same rule for touches: the second tap must not pop the menu as well.
    tapsInOneFrame({640, 35}, 2);
    game.frame();
    EXPECT_FALSE(game.director().isEnded());
    EXPECT_EQ(game.layer<GameMenu>(), menu);
    EXPECT_EQ(game.director().sceneStackSize(), 1u);
}

TEST_F(SideScreensTest, StatisticsShowTheCurrentPreferences) {
    // Labels are recognised by their exact position, so moving one on the screen means changing it
    // here too.
    const std::map<std::pair<float, float>, const char*> places = {
        {{316, 130}, "TOTALRUNS"}, {{316, 370}, "SIXES"}, {{955, 370}, "FOURS"}, {{955, 130}, "BOWLING"}};
    // Labels elsewhere are passed over, and a missing number leaves its key out, which makes the
    // comparison of the maps fail.
    auto shown = [&] {
        std::map<std::string, std::string> byKey;
        for (engine::Label* label : game.findAllOf<engine::Label>(game.layer<StatsClass>())) {
            auto place = places.find({label->position().x, label->position().y});
            if (place != places.end()) byKey[place->second] = label->getString();
        }
        return byKey;
    };
    using Shown = std::map<std::string, std::string>;

    game.run(StatsClass::scene(AllTimeStatistics::read()));
    game.frame();
    EXPECT_EQ(shown(), (Shown{{"TOTALRUNS", "0"}, {"SIXES", "0"}, {"FOURS", "0"}, {"BOWLING", "0"}}));

    // Four different numbers, so that two swapped labels would show. The figures are read when the
    // scene is made, which is why a second scene is built after storing them.
    prefs.setInt("TOTALRUNS", 1234);
    prefs.setInt("SIXES", 56);
    prefs.setInt("FOURS", 78);
    prefs.setInt("BOWLING", 9);
    game.run(StatsClass::scene(AllTimeStatistics::read()));
    game.frame();
    EXPECT_EQ(shown(), (Shown{{"TOTALRUNS", "1234"}, {"SIXES", "56"}, {"FOURS", "78"}, {"BOWLING", "9"}}));
}

TEST_F(SideScreensTest, StatisticsGrowIntoPlaceAndGoBackToANewMenu) {
    openFromMenu({68, 633});
    auto* stats = game.layer<StatsClass>();
    ASSERT_NE(stats, nullptr);
    // The quarter second spent in openFromMenu is enough for the screen to reach full size.
    EXPECT_FLOAT_EQ(stats->scale(), 1.0f);
    EXPECT_TRUE(game.hasVisibleLabel("0"));

    // The back button fades up to a new menu...
    game.tap(211, 57);
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    // While the fade lasts, the running scene is the transition itself.
    auto* fade = dynamic_cast<engine::Transition*>(game.runningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->kind(), engine::Transition::Kind::FadeUp);
    EXPECT_FLOAT_EQ(fade->duration(), 0.5f);
    game.advance(0.5);
    EXPECT_TRUE(game.layer<GameMenu>());

    // ...the back key goes at once.
    game.run(StatsClass::scene(AllTimeStatistics::read()));
    // One frame only: the screen is still at 0.2 of its size, so the back key is tried before it
    // has grown.
    game.frame();
    EXPECT_FLOAT_EQ(game.layer<StatsClass>()->scale(), 0.2f);
    // Forgets the back button's click, so that the last check counts the key's alone.
    game.clearAudio();
    game.back();
    game.frame();
    EXPECT_TRUE(game.layer<GameMenu>());
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
}

TEST_F(SideScreensTest, HelpNamesTheKeysAndEscapeOrContinueGoBackToTheMenu) {
    openFromMenu({1208, 508});
    ASSERT_TRUE(game.layer<HelpScreen>());
    EXPECT_TRUE(game.hasVisibleLabel("OR PRESS SPACE OR ENTER"));
    const std::vector<std::string> shown = game.visibleLabels();
    // One and the same label has to name both keys.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& text) {
        return text.find("P PAUSES") != std::string::npos && text.find("ESC") != std::string::npos;
    }));
    game.back();
    game.frame();
    EXPECT_EQ(game.layer<GameMenu>(), menu);
    EXPECT_EQ(game.director().sceneStackSize(), 1u);

    // Starts over with a new menu and updates the pointer that the checks below compare.
    openFromMenu({1208, 508});
    ASSERT_TRUE(game.layer<HelpScreen>());
    tapNode(game.find([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n) != nullptr; },
                      game.layer<HelpScreen>()));
    game.frame();
    EXPECT_EQ(game.layer<GameMenu>(), menu);
    // Leaving help makes no sound, unlike settings and statistics, which click.
    EXPECT_TRUE(game.effectsPlayed().empty());
    EXPECT_EQ(engine::TextureCache::instance().size(), 0u);
}

}  // namespace
