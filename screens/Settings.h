// Settings: the music and sound volumes on two sliders, the vibration switch and the timing
// help switch (TimingHelp.h). Pushed over the screen that opened it (the main menu, the match's
// pause panel) and left by popping. Every change is stored at once and the volumes change
// while the thumb moves.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"

class Settings : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;

    enum SliderTag { kMusicSlider = 1, kSoundSlider = 2 };

    void valueChanged(engine::Ref* sender, engine::Slider::EventType event);
    void keyBackClicked(engine::Ref* sender);

    // What the tests see of the screen: the two switches a person touches. It looks into the
    // layer and lasts as long as the layer.
    struct View {
        engine::Sprite* vibrationSwitch;
        engine::Sprite* timingHelpSwitch;
    };
    View view() const { return {vibration.get(), timingHelp.get()}; }

private:
    engine::RefPtr<engine::Slider> volumeSlider(int tag, engine::Vec2 position, const char* key);
    // An on/off picture at `position` whose touch calls `toggle`.
    engine::RefPtr<engine::Sprite> onOffSwitch(engine::Vec2 position, bool on, std::function<void()> toggle);
    void toggleVibration();
    void toggleTimingHelp();

    engine::RefPtr<engine::Slider> musicSlider;
    engine::RefPtr<engine::Slider> soundSlider;
    engine::RefPtr<engine::Sprite> vibration;
    bool vibrateShownOn = true;
    engine::RefPtr<engine::Sprite> timingHelp;
    bool timingHelpShownOn = true;
    // Set once leaving is asked for: a second request in the same frame would pop the screen
    // underneath as well.
    bool leaving = false;
};
