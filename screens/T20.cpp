#include "screens/T20.h"

#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "screens/GameMenu.h"
#include "screens/SelectT20Opponent.h"

namespace {

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

void playClick(const char* file = "sounds/click.mp3") {
    engine::Audio::instance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

RefPtr<Sprite> frameSprite(const std::string& name) {
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrameName(name);
    return sprite ? sprite : Sprite::create();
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

engine::RefPtr<engine::Scene> T20::scene() { return engine::sceneWithLayer<T20>(); }

std::string T20::entryOf(int i, const char* key) {
    if (i < 0 || i >= int(names.size())) return {};
    return teams[names[std::size_t(i)].asString()].asDict()[key].asString();
}

bool T20::init() {
    if (!Layer::init()) return false;
    visibleSize = engine::Director::instance().visibleSize();
    const float w = visibleSize.width;
    const float h = visibleSize.height;

    names = engine::Files::instance().readArray("TeamName.plist");
    if (names.size() < std::size_t(kTeamCount))
        engine::logLine("T20: \"TeamName.plist\" lists " + std::to_string(names.size()) +
                        " franchises instead of at least 8");
    teams = ListManager::getInstance()->GetPlistData("team");

    if (RefPtr<Sprite> background = Sprite::create("iplpanel.jpg")) {
        background->setPosition(w * 0.5f, h * 0.5f);
        background->setScale(1.5f);
        background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        addChild(background, 0);
    }

    panel = Sprite::create("world_cup.png");
    if (!panel) panel = Sprite::create();
    panel->setPosition(w * 0.489f, h * 0.476f);
    panel->setScale(0.2f);
    panel->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    addChild(panel, 0);

    teamPicture = frameSprite(entryOf(0, "Dress") + "_team.png");
    teamPicture->setScale(1.2f);
    teamPicture->setPosition(w * 0.389f, h * 0.331f);
    panel->addChild(teamPicture);
    flag = frameSprite(entryOf(0, "Flag") + ".png");
    flag->setScale(1.6f);
    flag->setPosition(w * 0.0976f, h * 0.376f);
    panel->addChild(flag);

    seekBar();
    bowlingBar->setScaleX(bowling.empty() ? 0.0f : bowling[0]);
    battingBar->setScaleX(batting.empty() ? 0.0f : batting[0]);

    creatImages();

    // Hidden behind the background: it only keeps the choice that begin reads.
    const std::string first = names.empty() ? std::string() : names[0].asString();
    nameLabel = engine::Label::createWithTTF(first, "fonts/Marker Felt.ttf", 42);
    nameLabel->setAnchorPoint({0.0f, 0.0f});
    nameLabel->setPosition(w * 0.375f, h * 0.753f);
    addChild(nameLabel, -1);

    RefPtr<engine::Menu> menu = engine::Menu::create();
    auto arrowClicked = [this](engine::Ref* sender) { leftRightButtonClicked(sender); };
    if (auto next = button("arrow.png", "arrow.png", {w * 0.882f, h * 0.5f}, arrowClicked, menu.get()))
        next->setTag(kNext);
    if (auto previous = button("arrow.png", "arrow.png", {w * 0.117f, h * 0.5f}, arrowClicked, menu.get())) {
        previous->setTag(kPrevious);
        previous->setRotationSkewY(-180.0f);
    }
    backButton = button("back_btn.png", "back_touch.png", {w * -0.234f, h * 0.0819f},
                        [this](engine::Ref* sender) { keyBackClicked(sender); }, menu.get());
    if (backButton) backButton->runAction(engine::MoveTo::create(0.2f, {w * 0.129f, h * 0.081f}));
    beginButton = button("begin.png", "begin.png", {w * 1.234f, h * 0.081f},
                         [this](engine::Ref* sender) { playClicked(sender); }, menu.get());
    if (beginButton) beginButton->runAction(engine::MoveTo::create(0.2f, {w * 0.871f, h * 0.081f}));
    addChild(menu, 0);

    auto touches = engine::TouchListenerAllAtOnce::create();
    touches->onTouchesBegan = [this](const std::vector<engine::Touch*>& t) { touchesBegan(t); };
    addEventListener(touches);
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { keyReleased(key); };
    addEventListener(keys);
    return true;
}

void T20::seekBar() {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    auto bar = [this](Vec2 at) {
        RefPtr<Sprite> sprite = frameSprite("sickbar.png");
        sprite->setPosition(at);
        sprite->setAnchorPoint({0.0f, 0.5f});
        panel->addChild(sprite);
        return sprite;
    };
    battingBar = bar({w * 0.257f, h * 0.1208f});
    bowlingBar = bar({w * 0.257f, h * 0.0555f});

    batting.clear();
    bowling.clear();
    for (const engine::PlistValue& name : names) {
        engine::PlistDict entry = teams[name.asString()].asDict();
        batting.push_back(entry["BattingPower"].asFloat() / 100.0f);
        bowling.push_back(entry["BowlingPower"].asFloat() / 100.0f);
    }
}

void T20::creatImages() {
    teamTemplates.clear();
    flagTemplates.clear();
    for (int i = 0; i < kTeamCount; ++i) {
        teamTemplates.push_back(frameSprite(entryOf(i, "Dress") + "_team.png"));
        flagTemplates.push_back(frameSprite(entryOf(i, "Flag") + ".png"));
    }
}

void T20::teamNameFunction() {
    playClick("sounds/click3.mp3");
    const std::size_t at = std::size_t(index);
    nameLabel->setString(at < names.size() ? names[at].asString() : std::string());
    teamPicture->setSpriteFrame(teamTemplates[at]->getSpriteFrame().get());
    flag->setSpriteFrame(flagTemplates[at]->getSpriteFrame().get());
    const bool known = at < batting.size();
    battingBar->setScaleX(known ? batting[at] : 0.0f);
    bowlingBar->setScaleX(known ? bowling[at] : 0.0f);
}

int T20::stepIndex(int index, int direction) {
    if (direction < 0) return index < 1 ? kTeamCount - 1 : index - 1;
    return index > kTeamCount - 2 ? 0 : index + 1;
}

void T20::step(int direction) {
    index = stepIndex(index, direction);
    teamNameFunction();
}

void T20::leftRightButtonClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->tag() == kPrevious) step(-1);
    if (node->tag() == kNext) step(+1);
}

void T20::touchesBegan(const std::vector<engine::Touch*>& touches) {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const engine::Rect previousHalf{0, h * 0.151f, w * 0.5f, h * 0.651f};
    const engine::Rect nextHalf{w * 0.5f, h * 0.151f, w * 0.5f, h * 0.651f};
    for (engine::Touch* touch : touches) {
        if (previousHalf.contains(touch->location()))
            step(-1);
        else if (nextHalf.contains(touch->location()))
            step(+1);
    }
}

void T20::playClicked(engine::Ref*) {
    playClick();
    const std::string team = nameLabel->getString();
    auto& prefs = engine::Preferences::instance();
    prefs.setBool(PreferenceKeys::kFirstPlayT20, false);
    prefs.setString(PreferenceKeys::kMyTeamT20, team);
    engine::Director::instance().replaceScene(SelectT20Opponent::scene(team));
}

void T20::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}

void T20::keyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) keyBackClicked(this);
}
