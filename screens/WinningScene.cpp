/*
 * Builds an animated victory screen and leads from it back to the main menu. init tests the match
 * once to pick the World Cup or T20 pictures, then places the parts, starts their actions and
 * finishes with burnCrackers. The actions run on their own afterwards; continueClicked tests the
 * match again to decide whether the career is reset.
 */
#include "screens/WinningScene.h"

#include <cstdio>

#include "data/CareerReset.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "screens/GameMenu.h"

namespace {

using engine::RefPtr;
using engine::Vec2;

// Where a star burst sits and how many seconds each of its pictures shows. With six pictures, a
// delay of 0.15 gives a loop of 0.9 s and 0.25 one of 1.5 s, so the bursts drift out of step.
struct Burst {
    Vec2 position;
    float frameDelay;
};

constexpr Burst kBursts[] = {
    {{163, 575}, 0.15f},  {{858, 368}, 0.18f}, {{253, 195}, 0.22f},
    {{1148, 120}, 0.25f}, {{538, 413}, 0.20f}, {{1158, 573}, 0.15f},
};

// A sprite of the picture file, or of the sheet frame; an empty sprite when it is missing.
RefPtr<engine::Sprite> picture(const std::string& name, bool isFrame) {
    RefPtr<engine::Sprite> sprite =
        isFrame ? engine::Sprite::createWithSpriteFrameName(name) : engine::Sprite::create(name);
    // The empty sprite lets the callers set positions and run actions without a null check.
    return sprite ? sprite : engine::Sprite::create();
}

}  // namespace

engine::RefPtr<engine::Scene> WinningScene::scene(std::shared_ptr<Match> match) {
    return engine::sceneWithLayer<WinningScene>(std::move(match));
}

bool WinningScene::init() {
    if (!Layer::init()) return false;
    // A null match counts as a T20 win, here and in continueClicked.
    const bool worldCup = match && match->getIsWcup();

    RefPtr<engine::Sprite> background = picture(worldCup ? "bg.jpg" : "iplpanel.jpg", false);
    background->setPosition(640, 360);
    background->setScale(1.5f);
    background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    addChild(background, 0);

    trophy = worldCup ? picture("trophy.png", true) : picture("cup.png", false);
    trophy->setPosition(640, -700);
    addChild(trophy, 14);
    trophy->runAction(engine::MoveTo::create(0.3f, {640, 360}));
    // Runs alongside the move: one action changes the position, the other the scale, so they don't
    // disturb each other.
    trophy->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0.8f), engine::ScaleTo::create(1.0f, 1.0f))));

    RefPtr<engine::Sprite> badge = picture("youwin.png", true);
    badge->setPosition(640, 542);
    addChild(badge, 13);
    badge->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.3f, 12.0f), engine::RotateTo::create(0.3f, -12.0f))));

    RefPtr<engine::Label> glory = engine::Label::createWithTTF("YOU BROUGHT THE GLORY", "fonts/Teko-Regular.ttf", 42);
    glory->setPosition(640, 130);
    glory->setScale(2.0f);
    glory->setTextColor(engine::Color::black());
    addChild(glory, 0);

    RefPtr<engine::Menu> menu = engine::Menu::create();
    continueButton = engine::MenuItemImage::createWithSpriteFrameNames(
        "continue.png", "continue_touch.png", [this](engine::Ref* sender) { continueClicked(sender); });
    // Without its pictures the button stays null: the menu is still added, but empty, and view()
    // reports null.
    if (continueButton) {
        continueButton->setScale(1.5f);
        continueButton->setPosition(640, -300);
        menu->addChild(continueButton);
        continueButton->runAction(engine::MoveTo::create(0.3f, {640, 55}));
    }
    menu->setPosition(0, 0);
    addChild(menu, 0);

    burnCrackers();
    return true;
}

void WinningScene::burnCrackers() {
    for (const Burst& burst : kBursts) {
        RefPtr<engine::Sprite> star = picture("Animation/star_animation/star01.png", false);
        star->setPosition(burst.position);
        // Order 2 puts the stars above the background, text and menu (0) and below the badge (13)
        // and trophy (14).
        addChild(star, 2);
        RefPtr<engine::Animation> animation = engine::Animation::create(burst.frameDelay, 1);
        for (int i = 1; i <= 6; ++i) {
            char file[64];
            std::snprintf(file, sizeof file, "Animation/star_animation/star%02d.png", i);
            animation->addSpriteFrameWithFile(file, engine::Rect(0, 0, 588, 261));
        }
        star->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    }
}

void WinningScene::continueClicked(engine::Ref*) {
    // The reset comes before GameMenu::scene(), so the menu is created after the career data has
    // been put back.
    if (match && match->getIsWcup()) CareerReset::resetData();
    engine::Audio::instance().playBackgroundMusic("sounds/Gamebgmusic.mp3", true);
    engine::Director::instance().replaceScene(GameMenu::scene());
}
