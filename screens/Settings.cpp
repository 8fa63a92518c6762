/*
 * Builds a layer of two volume sliders and two on/off pictures whose starting state comes from the
 * stored preferences. A drag or touch runs a callback that writes the new value back, and a volume
 * also goes on to the audio engine, so leaving has nothing left to save. For each switch a bool,
 * the picture and the stored setting change together in one toggle method. The back button and the
 * device back key share one exit.
 */
#include "screens/Settings.h"

#include "data/PreferenceKeys.h"
#include "data/TimingHelp.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"

using engine::Preferences;
using engine::RefPtr;

namespace {

// The sliders bottom out just above zero, so a thumb dragged fully down stores 0.001, not 0.
constexpr float kLeastVolume = 0.001f;
constexpr float kFullVolume = 1.0f;
// Both switches are drawn alike.
constexpr const char* kSwitchOn = "on_vibrate.png";
constexpr const char* kSwitchOff = "off_vibrate.png";
const char* switchPicture(bool on) { return on ? kSwitchOn : kSwitchOff; }

}  // namespace

RefPtr<engine::Scene> Settings::scene() { return engine::sceneWithLayer<Settings>(); }

bool Settings::init() {
    if (!Layer::init()) return false;

    if (RefPtr<engine::Sprite> background = engine::Sprite::create("settings.jpg")) {
        background->setPosition(640.0f, 360.0f);
        addChild(background);
    }

    musicSlider = volumeSlider(kMusicSlider, {781.0f, 420.0f}, PreferenceKeys::kMusic);
    soundSlider = volumeSlider(kSoundSlider, {781.0f, 308.0f}, PreferenceKeys::kSound);
    vibrateShownOn = Preferences::instance().getBool(PreferenceKeys::kVibrate, true);
    vibration = onOffSwitch({784.0f, 188.0f}, vibrateShownOn, [this] { toggleVibration(); });
    timingHelpShownOn = TimingHelp::isOn();
    timingHelp = onOffSwitch({784.0f, 68.0f}, timingHelpShownOn, [this] { toggleTimingHelp(); });

    auto back = engine::MenuItemImage::createWithSpriteFrameNames(
        "back_btn.png", "back_touch.png", [this](engine::Ref* sender) { keyBackClicked(sender); });
    RefPtr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    if (back) {
        back->setPosition(131.0f, 39.0f);
        menu->addChild(back);
    }
    addChild(menu);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) keyBackClicked(this);
    };
    addEventListener(keys);
    return true;
}

RefPtr<engine::Slider> Settings::volumeSlider(int tag, engine::Vec2 position, const char* key) {
    RefPtr<engine::Slider> slider = engine::Slider::create("bg_music.png", "music_01.png", "slide.png");
    slider->setAnchorPoint({0.5f, 0.5f});
    slider->setMinimumValue(kLeastVolume);
    slider->setMaximumValue(kFullVolume);
    // The value is set before the callback is attached, so placing the thumb cannot reach
    // valueChanged(). That method reads musicSlider and soundSlider, which init() assigns only
    // after this function has returned.
    slider->setValue(Preferences::instance().getFloat(key));
    slider->setPosition(position);
    slider->setTag(tag);
    slider->setValueChangedCallback(
        [this](engine::Ref* sender, engine::Slider::EventType event) { valueChanged(sender, event); });
    addChild(slider);
    return slider;
}

RefPtr<engine::Sprite> Settings::onOffSwitch(engine::Vec2 position, bool on, std::function<void()> toggle) {
    RefPtr<engine::Sprite> picture = engine::Sprite::create(switchPicture(on));
    // A missing picture file gives an empty sprite instead of null, because the lines below and
    // the toggle methods use the sprite without a check.
    if (!picture) picture = engine::Sprite::create();
    picture->setPosition(position);
    addChild(picture);

    auto touches = engine::TouchListenerOneByOne::create();
    touches->swallowTouches = true;
    // The closure holds a plain pointer: it belongs to a listener attached to this same picture,
    // and a counted one would make the picture keep itself alive.
    engine::Sprite* shown = picture.get();
    touches->onTouchBegan = [this, shown, toggle = std::move(toggle)](engine::Touch* touch) {
        // The bounding box is in the layer's coordinates, so the touch is converted to them first.
        // A miss returns false and leaves the touch to other listeners; a hit toggles as the
        // finger lands, not when it lifts.
        if (!shown->boundingBox().contains(convertToNodeSpace(touch->location()))) return false;
        toggle();
        return true;
    };
    picture->addEventListener(touches);
    return picture;
}

void Settings::toggleVibration() {
    vibrateShownOn = !vibrateShownOn;
    vibration->setTexture(switchPicture(vibrateShownOn));
    Preferences::instance().setBool(PreferenceKeys::kVibrate, vibrateShownOn);
}

void Settings::toggleTimingHelp() {
    timingHelpShownOn = !timingHelpShownOn;
    timingHelp->setTexture(switchPicture(timingHelpShownOn));
    TimingHelp::choose(timingHelpShownOn);
}

void Settings::valueChanged(engine::Ref* sender, engine::Slider::EventType) {
    auto& prefs = Preferences::instance();
    auto& audio = engine::Audio::instance();
    // Both sliders share this callback, so the tag given in volumeSlider() picks the preference
    // and the audio channel. The volume is read back from the preferences, so what is heard is
    // what was stored.
    const int tag = static_cast<engine::Node*>(sender)->tag();
    if (tag == kMusicSlider) {
        prefs.setFloat(PreferenceKeys::kMusic, musicSlider->value());
        audio.setBackgroundMusicVolume(prefs.getFloat(PreferenceKeys::kMusic));
    } else if (tag == kSoundSlider) {
        prefs.setFloat(PreferenceKeys::kSound, soundSlider->value());
        audio.setEffectsVolume(prefs.getFloat(PreferenceKeys::kSound));
    }
}

void Settings::keyBackClicked(engine::Ref*) {
    if (leaving) return;
    leaving = true;
    engine::Audio::instance().playEffect("sounds/click.mp3", false, 1.0f, 0.0f, 1.0f);
    engine::Director::instance().popScene();
}
