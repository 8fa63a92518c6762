/*
 * Shows a single help picture and pops itself off the scene stack; the button and the back key
 * both end in buttonsClicked(), which lets only the first press through.
 */
#include "screens/HelpScreen.h"

#include "engine/director/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "screens/ScreenParts.h"

using engine::RefPtr;

RefPtr<engine::Scene> HelpScreen::scene() { return engine::sceneWithLayer<HelpScreen>(); }

HelpScreen::~HelpScreen() { engine::TextureCache::instance().removeAllTextures(); }

bool HelpScreen::init() {
    if (!Layer::init()) return false;

    if (RefPtr<engine::Sprite> background = engine::Sprite::create("helpscreen.jpg")) {
        background->setPosition(640.0f, 360.0f);
        // The keys' help hangs on the picture, so it is missing when the picture is.
        ScreenParts::addKeysHelp(background.get());
        addChild(background);
    }

    auto next = engine::MenuItemImage::createWithSpriteFrameNames(
        "continue.png", "continue_touch.png", [this](engine::Ref* sender) { buttonsClicked(sender); });
    RefPtr<engine::Menu> menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    // Without the button the back key still leaves the screen.
    if (next) {
        next->setPosition(640.0f, 35.0f);
        menu->addChild(next);
    }
    addChild(menu);
    ScreenParts::listenForBackKey(this, [this] { buttonsClicked(this); });
    return true;
}

// The sender is ignored: the back key passes the layer itself.
void HelpScreen::buttonsClicked(engine::Ref*) {
    if (leaving) return;
    leaving = true;
    engine::Director::instance().popScene();
}
