#include "screens/Tournament.h"

#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/platform/Preferences.h"
#include "screens/GameMenu.h"
#include "screens/SelectOpponent.h"

namespace {

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

const char* const kFont = "fonts/Teko-Regular.ttf";
// A touch on either half of the panel band steps the carousel; the buttons sit below it.
const engine::Rect kPreviousHalf{0, 109, 640, 469};
const engine::Rect kNextHalf{640, 109, 640, 469};

void playClick(const char* file = "sounds/click.mp3") {
    engine::Audio::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// A sheet frame as a sprite; an empty sprite stands in for a missing frame (already logged).
RefPtr<Sprite> frameSprite(const std::string& name) {
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
}

std::string entryOf(const engine::PlistArray& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[std::size_t(index)].asString() : std::string();
}

RefPtr<engine::MenuItemImage> button(const char* normal, const char* pressed, Vec2 at,
                                     engine::MenuItemImage::Callback callback, engine::Menu* menu) {
    auto item = engine::MenuItemImage::createWithSpriteFrameNames(normal, pressed, std::move(callback));
    if (!item) return item;
    item->setPosition(at);
    menu->addChild(item);
    return item;
}

}  // namespace

engine::RefPtr<engine::Scene> Tournament::scene() { return engine::sceneWithLayer<Tournament>(); }

bool Tournament::init() {
    if (!Layer::init()) return false;
    visibleSize = engine::Director::instance().visibleSize();

    engine::PlistDict about = ListManager::getInstance()->GetPlistData("about");
    names = about["Names"].asArray();
    flags = about["Flags"].asArray();

    if (RefPtr<Sprite> background = Sprite::create("bg.jpg")) {
        background->setPosition(640, 360);
        background->setScale(1.5f);
        background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        addChild(background, 0);
    }

    // The panel and everything on it pops in.
    panel = frameSprite("world_cup.png");
    panel->setPosition(627, 343);
    panel->setScale(0.2f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    addChild(panel, 0);

    const std::string firstFlag = entryOf(flags, 0);
    teamPicture = frameSprite(firstFlag + "_team.png");
    teamPicture->setScale(1.2f);
    teamPicture->setPosition(498, 239);
    panel->addChild(teamPicture);
    flag = frameSprite(firstFlag + ".png");
    flag->setScale(1.6f);
    flag->setPosition(125, 271);
    panel->addChild(flag);

    // Hidden behind the background: it only keeps the choice that begin reads.
    nameLabel = engine::Label::createWithTTF("India", kFont, 42);
    nameLabel->setAnchorPoint({0.0f, 0.0f});
    nameLabel->setPosition(481.08f, 542.21f);
    addChild(nameLabel, -1);

    seekBar();
    battingBar->setScaleX(batting.empty() ? 0.0f : batting[0]);
    bowlingBar->setScaleX(bowling.empty() ? 0.0f : bowling[0]);

    creatImages();

    RefPtr<engine::Menu> menu = engine::Menu::create();
    auto arrowClicked = [this](engine::Ref* sender) { leftRightButtonClicked(sender); };
    if (auto next = button("arrow.png", "arrow.png", {1130, 360}, arrowClicked, menu.get()))
        next->setTag(kNext);
    if (auto previous = button("arrow.png", "arrow.png", {150, 360}, arrowClicked, menu.get())) {
        previous->setTag(kPrevious);
        previous->setRotationSkewY(-180.0f);
    }
    backButton = button("back_btn.png", "back_touch.png", {-300, 59},
                        [this](engine::Ref* sender) { keyBackClicked(sender); }, menu.get());
    if (backButton) backButton->runAction(engine::MoveTo::create(0.2f, {166, 59}));
    beginButton = button("begin.png", "begin.png", {1580, 59},
                         [this](engine::Ref* sender) { playClicked(sender); }, menu.get());
    if (beginButton) beginButton->runAction(engine::MoveTo::create(0.2f, {1115, 59}));
    addChild(menu, 0);

    auto touches = engine::TouchListenerAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { touchesBegan(t); };
    addEventListener(touches);
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { keyReleased(key); };
    addEventListener(keys);
    return true;
}

void Tournament::seekBar() {
    auto bar = [this](Vec2 at) {
        RefPtr<Sprite> sprite = frameSprite("sickbar.png");
        sprite->setPosition(at);
        sprite->setAnchorPoint({0.0f, 0.5f});
        panel->addChild(sprite);
        return sprite;
    };
    battingBar = bar({329, 87});
    bowlingBar = bar({330, 40});

    engine::PlistDict teams = ListManager::getInstance()->GetPlistData("team");
    batting.clear();
    bowling.clear();
    for (const engine::PlistValue& name : names) {
        engine::PlistDict entry = teams[name.asString()].asDict();
        batting.push_back(entry["BattingPower"].asFloat() / 100.0f);
        bowling.push_back(entry["BowlingPower"].asFloat() / 100.0f);
    }
}

void Tournament::creatImages() {
    teamTemplates.clear();
    flagTemplates.clear();
    for (int i = 0; i < kTeamCount; ++i) {
        const std::string stem = entryOf(flags, i);
        teamTemplates.push_back(frameSprite(stem + "_team.png"));
        flagTemplates.push_back(frameSprite(stem + ".png"));
    }
}

void Tournament::teamNameFunction() {
    playClick("sounds/click3.mp3");
    nameLabel->setString(entryOf(names, index));
    teamPicture->setSpriteFrame(teamTemplates[std::size_t(index)]->getSpriteFrame().get());
    flag->setSpriteFrame(flagTemplates[std::size_t(index)]->getSpriteFrame().get());
    // A name the "team" document does not know shows empty bars.
    const bool known = index < int(batting.size());
    bowlingBar->setScaleX(known ? bowling[std::size_t(index)] : 0.0f);
    battingBar->setScaleX(known ? batting[std::size_t(index)] : 0.0f);
}

int Tournament::stepIndex(int index, int direction) {
    if (direction < 0) return index < 1 ? kTeamCount - 1 : index - 1;
    return index > kTeamCount - 2 ? 0 : index + 1;
}

void Tournament::step(int direction) {
    index = stepIndex(index, direction);
    teamNameFunction();
}

void Tournament::leftRightButtonClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->tag() == kPrevious) step(-1);
    if (node->tag() == kNext) step(+1);
}

void Tournament::touchesBegan(const std::vector<engine::Touch*>& touches) {
    for (engine::Touch* touch : touches) {
        touchLocation = touch->location();
        if (kPreviousHalf.contains(touchLocation))
            step(-1);
        else if (kNextHalf.contains(touchLocation))
            step(+1);
    }
}

void Tournament::playClicked(engine::Ref*) {
    playClick();
    engine::Preferences::instance().setInt(PreferenceKeys::kFirstPlay, 1);
    engine::Director::instance().replaceScene(SelectOpponent::scene(nameLabel->getString()));
}

void Tournament::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}

void Tournament::keyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) keyBackClicked(this);
}
