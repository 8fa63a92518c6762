#include "app/GameApplication.h"

#include "app/LoadingScene.h"
#include "batting/DeliveryLayer.h"
#include "data/PreferenceKeys.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/platform/Preferences.h"

namespace {

// A stored 0.0 cannot be told from an absent key, so it becomes full volume again.
float volumeWithDefault(const char* key) {
    auto& prefs = engine::Preferences::instance();
    // The default is written back, so other readers of the key find 1.0 too.
    if (prefs.getFloat(key) == 0.0f) prefs.setFloat(key, 1.0f);
    return prefs.getFloat(key);
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    // A title set before launch is kept; this one only fills an empty title.
    if (director.viewTitle().empty()) director.setViewTitle("My Game");
    director.setAnimationInterval(1.0 / 60.0);
    // The notices over every screen: "Progress cannot be saved: ...", a service not there.
    director.setNoticeFont("fonts/Teko-Regular.ttf", 40.0f);
    director.runWithScene(LoadingScene::scene());

    effectsVolume = volumeWithDefault(PreferenceKeys::kSound);
    musicVolume = volumeWithDefault(PreferenceKeys::kMusic);

    auto& audio = engine::Audio::instance();
    audio.playBackgroundMusic("sounds/Gamebgmusic.mp3", true);
    audio.setBackgroundMusicVolume(musicVolume);
    audio.setEffectsVolume(effectsVolume);
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    // A match left in the middle of a ball is found paused on the player's return.
    if (engine::Scene* scene = engine::Director::instance().runningScene())
        for (const auto& child : scene->children())
            if (auto* match = dynamic_cast<DeliveryLayer*>(child.get())) match->pauseForBackground();
    engine::Director::instance().stopAnimation();
    engine::Audio::instance().pauseBackgroundMusic();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::Audio::instance().resumeBackgroundMusic();
}
