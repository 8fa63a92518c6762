/*
 * Shows four totals over a background picture and leads back to a new main menu. The numbers are
 * copied when the layer is constructed, so init() lays them out once and nothing refreshes them.
 * The layer itself is scaled, so what is added to it grows along with it. The button and the
 * device key both leave by replacing the scene.
 */
#include "screens/StatsClass.h"

#include <string>

#include "engine/actions/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/director/Transition.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "screens/GameMenu.h"
#include "screens/ScreenParts.h"

using engine::RefPtr;
using engine::Vec2;
using ScreenParts::playClick;

RefPtr<engine::Scene> StatsClass::scene(const AllTimeStatistics& statistics) {
    return engine::sceneWithLayer<StatsClass>(statistics);
}

bool StatsClass::init() {
    if (!Layer::init()) return false;

    if (RefPtr<engine::Sprite> background = engine::Sprite::create("statistics.jpg")) {
        background->setPosition(640.0f, 360.0f);
        addChild(background);
    }
    // The screen grows out of its centre.
    setAnchorPoint({0.5f, 0.5f});
    setPosition(640.0f, 360.0f);
    setScale(0.2f);
    runAction(engine::ScaleTo::create(0.2f, 1.0f));

    // Each total further down stands a little under its plate's centre: the sixes at (316, 370) go
    // with the plate at (316, 388), 18 lower, and the runs at (316, 130) with (316, 149), 19
    // lower. Move a plate and its number together.
    for (Vec2 plate : {Vec2(316.0f, 388.0f), Vec2(955.0f, 388.0f), Vec2(316.0f, 149.0f), Vec2(955.0f, 149.0f)}) {
        if (RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName("btn.png")) {
            sprite->setPosition(plate);
            addChild(sprite);
        }
    }
    showStatistic(statistics.runs, {316.0f, 130.0f});
    showStatistic(statistics.sixes, {316.0f, 370.0f});
    showStatistic(statistics.fours, {955.0f, 370.0f});
    showStatistic(statistics.wickets, {955.0f, 130.0f});

    // The back button goes home with a fade; the device back key goes at once.
    auto back = engine::MenuItemImage::createWithSpriteFrameNames(
        "back_btn.png", "back_touch.png", [this](engine::Ref* sender) { keyBackClicked(sender); });
    RefPtr<engine::Menu> menu = engine::Menu::create();
    if (back) {
        back->setPosition(211.0f, 57.0f);
        menu->addChild(back);
    }
    // Order 1 keeps the menu in front of the plates and numbers, which are added at the default
    // order.
    addChild(menu, 1);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [](engine::KeyCode key) {
        if (key != engine::KeyCode::Back) return;
        playClick();
        engine::Director::instance().replaceScene(GameMenu::scene());
    };
    addEventListener(keys);
    return true;
}

void StatsClass::showStatistic(int value, Vec2 position) {
    RefPtr<engine::Label> label = engine::Label::createWithTTF(std::to_string(value), "fonts/Teko-Regular.ttf", 60.0f);
    label->setPosition(position);
    addChild(label);
}

void StatsClass::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(engine::Transition::fadeUp(0.5f, GameMenu::scene()));
}
