#include "screens/GameMenu.h"

#include "engine/scene/Sprite.h"

engine::RefPtr<engine::Scene> GameMenu::scene() { return engine::sceneWithLayer<GameMenu>(); }

bool GameMenu::init() {
    if (!Layer::init()) return false;
    if (auto background = engine::Sprite::create("gamebg.jpg")) {
        background->setAnchorPoint({0.0f, 0.0f});
        background->setPosition(0.0f, 0.0f);
        addChild(background);
    }
    return true;
}
