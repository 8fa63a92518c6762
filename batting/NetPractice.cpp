/*
 * Builds the practice menu's layer and carries the player's choice to the nets. The three image
 * buttons share one handler, which tells them apart by tag: back leaves at once, while bat or bowl
 * writes the choice into the shared match record, lights a half and schedules menuMovingCallback.
 * That callback completes the record and passes it to the next scene.
 */
#include "batting/NetPractice.h"

#include "batting/GameNetPractice.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "screens/GameMenu.h"

using engine::RefPtr;

namespace {

// None of these equals -1, which buttonsClicked uses for a sender that is not a node.
enum ButtonTag { kBat = 1, kBowl = 2, kBack = 3 };

void click() { engine::Audio::instance().playEffect("sounds/click.mp3"); }

}  // namespace

RefPtr<engine::Scene> NetPractice::scene() { return engine::sceneWithLayer<NetPractice>(); }

bool NetPractice::init() {
    if (!Layer::init()) return false;
    if (auto background = engine::Sprite::create("Practice.jpg")) {
        background->setPosition(640, 360);
        addChild(background);
    }

    RefPtr<engine::Menu> menu = engine::Menu::create();
    const auto handler = [this](engine::Ref* sender) { buttonsClicked(sender); };
    struct Button {
        const char* normal;
        const char* pressed;
        int tag;
        engine::Vec2 position;
        bool seeThrough;  // the picture underneath is the button
    };
    const Button buttons[] = {
        {"Practicetouch.jpg", "Practicetouch.jpg", kBat, {840, 150}, true},
        {"Practicetouch.jpg", "Practicetouch.jpg", kBowl, {440, 150}, true},
        {"back_btn.png", "back_touch.png", kBack, {130, 40}, false},
    };
    for (const Button& b : buttons) {
        RefPtr<engine::MenuItemImage> item =
            engine::MenuItemImage::createWithSpriteFrameNames(b.normal, b.pressed, handler);
        // A button whose picture is missing is left out and the others still work.
        if (!item) continue;
        item->setTag(b.tag);
        item->setPosition(b.position);
        if (b.seeThrough) item->setOpacity(0);
        menu->addChild(item);
    }
    menu->setPosition(0, 0);
    addChild(menu);

    highlight = engine::Sprite::createWithSpriteFrameName("touch_white.png");
    // The empty sprite keeps highlight non-null, because buttonsClicked uses it without a check.
    if (!highlight) highlight = engine::Sprite::create();
    highlight->setPosition(640, 360);
    highlight->setVisible(false);
    // 500 puts it above the background and menu, which are added without an explicit order.
    addChild(highlight, 500);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [](engine::KeyCode key) {
        if (key != engine::KeyCode::Back) return;
        click();
        engine::Director::instance().replaceScene(GameMenu::scene());
    };
    addEventListener(keys);
    return true;
}

void NetPractice::buttonsClicked(engine::Ref* sender) {
    click();
    auto* node = dynamic_cast<engine::Node*>(sender);
    const int tag = node ? node->tag() : -1;
    if (tag == kBack) {
        engine::Director::instance().replaceScene(GameMenu::scene());
        return;
    }
    if (tag != kBat && tag != kBowl) return;
    // A tap on the right half (kBat) stores true, one on the left (kBowl) stores false.
    match->setFirstbat(tag == kBat);
    highlight->setPosition(tag == kBat ? engine::Vec2{849, 324} : engine::Vec2{429, 324});
    highlight->setScale(10.0f);
    highlight->setVisible(true);
    // The 0.15 s wait lets the highlight be seen before the scene is replaced.
    scheduleOnce([this](float) { menuMovingCallback(); }, 0.15f, "menuMoving");
}

void NetPractice::menuMovingCallback() {
    // These must be set before the scene is created, since it is handed this same record.
    match->setIsPractice(true);
    match->setTeamA("India");
    engine::Director::instance().replaceScene(GameNetPractice::scene(match));
}
