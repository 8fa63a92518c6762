#include "app/LoadingScene.h"

#include <iterator>

#include "app/LoadingBar.h"
#include "data/CareerStart.h"
#include "data/GameSheets.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"

namespace {

constexpr const char* kMusic[] = {"sounds/crowdcheer.mp3", "sounds/Gamebgmusic.mp3"};
constexpr const char* kEffects[] = {
    "sounds/click.mp3",  "sounds/click3.mp3", "sounds/coin toss.mp3", "sounds/dotball.mp3",
    "sounds/quack1.mp3", "sounds/six.mp3",    "sounds/applause.mp3",  "sounds/runsound.mp3",
    "sounds/ohh.mp3",    "sounds/catch.mp3",  "sounds/bowled.mp3",    "sounds/bat_shot1.mp3",
};

constexpr const char* kBackdrop = "loading.jpg";

// The list needs one flag for each entry of kGameSheets, as the same index is used for both. The
// flag is set before the frames are added, so a second call for this sheet made meanwhile returns
// at once.
void registerSheet(std::vector<bool>& registered, std::size_t sheet) {
    if (registered[sheet]) return;
    registered[sheet] = true;
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kGameSheets[sheet].frames, kGameSheets[sheet].picture);
}

}  // namespace

engine::RefPtr<engine::Scene> LoadingScene::scene() { return engine::sceneWithLayer<LoadingScene>(); }

std::vector<std::string> LoadingScene::pictures() {
    std::vector<std::string> names{kBackdrop};
    // Uses the same table as init, so a sheet added there is in both lists.
    for (const GameSheet& sheet : kGameSheets) names.push_back(sheet.picture);
    return names;
}

bool LoadingScene::init() {
    if (!Layer::init()) return false;

    // The sounds and documents come first: the pictures may still be decoding.
    LoadingParticle();

    engine::Size visible = engine::Director::instance().visibleSize();
    if (auto picture = engine::Sprite::create(kBackdrop)) {
        picture->setPosition(visible.width * 0.5f, visible.height * 0.5f);
        addChild(picture);
    }
    // Under the art's "LOADING...".
    engine::RefPtr<LoadingBar> bar = LoadingBar::create();
    bar->setPosition(visible.width * 0.5f - LoadingBar::kWidth * 0.5f, 30.0f);
    addChild(bar);

    // The biggest sheet takes longer to decode than the window takes to open: the first frame
    // does not wait for a sheet still decoding, which registers once it is done.
    sheetsRegistered_ = std::make_shared<std::vector<bool>>(std::size(kGameSheets), false);
    auto& textures = engine::TextureCache::instance();
    for (std::size_t i = 0; i < std::size(kGameSheets); ++i) {
        if (!textures.isDecoding(kGameSheets[i].picture)) {
            registerSheet(*sheetsRegistered_, i);
            continue;
        }
        textures.addImageAsync(kGameSheets[i].picture, [registered = sheetsRegistered_, i](engine::Texture*) {
            registerSheet(*registered, i);
        });
    }

    // The menu's own pictures decode while the loading screen stands, and are made into
    // textures a few a frame, so the menu's first frame has only to build it and draw.
    for (const std::string& picture : GameMenu::pictures()) textures.addImageAsync(picture, nullptr);

    scheduleOnce([this](float elapsed) { LoadNextScene(elapsed); }, 3.0f, "LoadNextScene");
    return true;
}

void LoadingScene::LoadingParticle() {
    auto& audio = engine::Audio::instance();
    for (const char* music : kMusic) audio.preloadBackgroundMusic(music);
    for (const char* effect : kEffects) audio.preloadEffect(effect);

    CareerStart::prepare();
}

void LoadingScene::LoadNextScene(float) {
    // The menu draws from the sheets: any still decoding is waited for.
    for (std::size_t i = 0; i < std::size(kGameSheets); ++i) registerSheet(*sheetsRegistered_, i);
    // GameMenu::scene() is called only after the loop, so the frames are registered before the
    // menu is built.
    engine::Director::instance().replaceScene(GameMenu::scene());
}
