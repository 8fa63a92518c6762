/*
 * Checks how a Slider turns touches into values, keeps them in range and reports them. The fixture
 * gives it a range of 0.001 to 1 and records the sender of each callback, so a test can tell
 * changes made by touch, which call back, from those made by setValue or a new maximum, which do
 * not. The filled part's width and the thumb's position are checked against the same fraction of
 * the range.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"

using namespace engine;

namespace {

// A 200 x 20 track centred on (640, 360) whose 180-wide filled part runs from x 550 to 730.
struct SliderScreen {
    HeadlessGame game;
    RefPtr<Slider> slider;
    std::vector<Ref*> senders;

    SliderScreen() {
        std::string dir = game.writablePath();
        enginetest::writePng(dir + "track.png", 200, 20);
        enginetest::writePng(dir + "fill.png", 180, 16);
        enginetest::writePng(dir + "thumb.png", 30, 30);
        slider = Slider::create(dir + "track.png", dir + "fill.png", dir + "thumb.png");
        slider->setMinimumValue(0.001f);
        slider->setMaximumValue(1.0f);
        slider->setValue(0.5f);
        slider->setPosition(640, 360);
        slider->setValueChangedCallback([this](Ref* sender, Slider::EventType type) {
            EXPECT_EQ(type, Slider::EventType::ValueChanged);
            senders.push_back(sender);
        });
        auto scene = Scene::create();
        scene->addChild(slider);
        game.run(scene);
        game.frame();
    }
};

TEST(Slider, TheTouchXSetsTheValueAndTheEndsAreExact) {
    SliderScreen s;
    // The fraction is (x - 550) / 180, held to 0 to 1: x 640 gives 90 / 180 = 0.5 and so the value
    // 0.5005.
    struct Case {
        float x;
        float value;
    } cases[] = {
        {300, 0.001f},  // dragged far past the left end: exactly the minimum, never 0
        {550, 0.001f}, {640, 0.001f + 0.999f * 0.5f}, {730, 1.0f}, {1000, 1.0f},
    };
    for (const Case& c : cases) {
        s.game.drag(640, 360, c.x, 362, 0.1);
        // The middle value goes through float arithmetic and gets a tolerance; the ends must match
        // exactly.
        if (c.x == 640) {
            EXPECT_FLOAT_EQ(s.slider->value(), c.value);
        } else {
            EXPECT_EQ(s.slider->value(), c.value) << "dragged to " << c.x;
        }
        float fraction = (c.value - 0.001f) / 0.999f;
        EXPECT_NEAR(s.slider->fillSprite()->textureRect().size.width, 180 * fraction, 1e-3);
        // The 180-wide fill is centred on the 200-wide track, which leaves 10 points on each side.
        // At half the range the thumb stands at 10 + 90 = 100.
        EXPECT_NEAR(s.slider->thumbSprite()->position().x, 10 + 180 * fraction, 1e-3);
    }
    ASSERT_FALSE(s.senders.empty());
    for (Ref* sender : s.senders) EXPECT_EQ(sender, s.slider.get());
}

TEST(Slider, OnlyTouchesOnTheShownSliderCount) {
    SliderScreen s;
    s.game.drag(640, 420, 300, 420, 0.1);  // begins above the track and thumb
    EXPECT_EQ(s.slider->value(), 0.5f);
    s.slider->setVisible(false);
    s.game.drag(640, 360, 300, 360, 0.1);
    EXPECT_EQ(s.slider->value(), 0.5f);
    EXPECT_TRUE(s.senders.empty());

    s.slider->setVisible(true);
    // The track starts at x 540, and the thumb is still near the middle, so this point counts only
    // because a 30-wide thumb at the left end would reach 535.
    s.game.tap(535, 372);  // on the thumb's overhang left of the track
    EXPECT_EQ(s.slider->value(), 0.001f);
    EXPECT_EQ(s.senders.size(), 1u);
}

TEST(Slider, SetValueClampsWithoutCallingBack) {
    SliderScreen s;
    s.slider->setValue(-3);
    EXPECT_EQ(s.slider->value(), 0.001f);
    s.slider->setValue(7);
    EXPECT_EQ(s.slider->value(), 1.0f);
    // Lowering the maximum below the current value pulls the value down with it, from 1 to 0.5.
    s.slider->setMaximumValue(0.5f);
    EXPECT_EQ(s.slider->value(), 0.5f);
    EXPECT_TRUE(s.senders.empty());
}

}  // namespace
