#include "screens/SelectOpponent.h"

#include <algorithm>
#include <cstdio>

#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "screens/TossClass.h"
#include "screens/Tournament.h"

namespace {

using engine::RefPtr;
using engine::Sprite;
using engine::Vec2;

const char* const kFont = "fonts/Teko-Regular.ttf";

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

std::string SelectOpponent::myTeam;

engine::RefPtr<engine::Scene> SelectOpponent::scene(const std::string& team) {
    myTeam = team;
    return engine::sceneWithLayer<SelectOpponent>();
}

SelectOpponent::~SelectOpponent() { engine::TextureCache::instance().removeAllTextures(); }

bool SelectOpponent::init() {
    if (!Layer::init()) return false;

    auto& prefs = engine::Preferences::instance();
    prefs.setBool(PreferenceKeys::kLevel0, true);
    prefs.setString(PreferenceKeys::kMyTeam, myTeam);

    fixtures = MatchSchedule::createMatchSchedule(myTeam)->getTeamSchedule();
    if (fixtures.size() != std::size_t(kPageCount))
        engine::logLine("fixture picker: \"" + myTeam + "\" has " + std::to_string(fixtures.size()) +
                        " league fixtures instead of 6");
    // A page per fixture, at most six.
    fixtures.resize(std::min(fixtures.size(), std::size_t(kPageCount)));

    if (RefPtr<Sprite> background = Sprite::create("bg.jpg")) {
        background->setPosition(640, 360);
        background->setScale(1.5f);
        background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        addChild(background, 0);
    }

    unLokedLevel();

    pageView = engine::PageView::create();
    pageView->setAnchorPoint({0.5f, 0.5f});
    pageView->setContentSize({1280, 720});
    pageView->setPosition(640, 360);
    pageView->setScale(0.2f);

    seekBar();
    for (int i = 0; i < int(fixtures.size()); ++i) pageView->addPage(buildPage(i));

    // The pages pop in and open on the furthest fixture won through to.
    pageView->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    lockedCount = int(std::count_if(locks.begin(), locks.end(),
                                    [](const RefPtr<Sprite>& lock) { return lock->isVisible(); }));
    pageView->scrollToPage(std::max(0, int(fixtures.size()) - 1 - lockedCount));

    pageView->setCustomScrollThreshold(40);
    pageView->addEventListener(
        [this](engine::Ref* sender, engine::PageView::EventType type) { pageViewEvent(sender, type); });
    addChild(pageView, 3);

    // On the view, not on a page: they pop in with it and stay put while the pages turn.
    RefPtr<engine::Menu> buttons = engine::Menu::create();
    playButton = button("bringiton.png", "bringiton_touch.png", {1116, 59},
                        [this](engine::Ref* sender) { playClicked(sender); }, buttons.get());
    backButton = button("back_btn.png", "back_touch.png", {165, 59},
                        [this](engine::Ref* sender) { keyBackClicked(sender); }, buttons.get());
    pageView->addChild(buttons);

    RefPtr<Sprite> dots = frameSprite("dot.png");
    dots->setPosition(640, 69);
    addChild(dots, 0);
    marker = frameSprite("simgledot.png");
    marker->setPosition(kMarkerX[0], 69);
    addChild(marker, 0);

    RefPtr<engine::Menu> arrows = engine::Menu::create();
    auto arrowClicked = [this](engine::Ref* sender) { leftButtonClicked(sender); };
    if (auto previous = button("arrow.png", "arrow.png", {150, 350}, arrowClicked, arrows.get())) {
        previous->setTag(kPreviousPage);
        previous->setRotationSkewY(-180.0f);
    }
    if (auto next = button("arrow.png", "arrow.png", {1130, 350}, arrowClicked, arrows.get()))
        next->setTag(kNextPage);
    addChild(arrows, 3);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { keyReleased(key); };
    addEventListener(keys);
    return true;
}

void SelectOpponent::unLokedLevel() {
    engine::PlistDict results = ListManager::getInstance()->GetPlistData("matchlist")["Matches"].asDict();
    auto& prefs = engine::Preferences::instance();
    for (int i = 0; i + 1 < int(fixtures.size()); ++i) {
        const std::string key = std::to_string(fixtures[std::size_t(i)]->getMatchNum());
        auto found = results.find(key);
        if (found == results.end()) engine::logLine("fixture picker: no result entry \"" + key + "\"");
        const std::string winner =
            found == results.end() ? std::string() : found->second.asDict()["Winner"].asString();
        prefs.setBool(PreferenceKeys::levelKey(i + 1), winner == myTeam);
    }
}

void SelectOpponent::seekBar() {
    engine::PlistDict teams = ListManager::getInstance()->GetPlistData("team");
    batting.clear();
    bowling.clear();
    for (const std::shared_ptr<Match>& fixture : fixtures) {
        engine::PlistDict entry = teams[fixture->getTeamB()->getTeamName()].asDict();
        batting.push_back(entry["BattingPower"].asFloat() / 100.0f);
        bowling.push_back(entry["BowlingPower"].asFloat() / 100.0f);
    }
}

RefPtr<engine::Node> SelectOpponent::buildPage(int i) {
    const std::size_t at = std::size_t(i);
    RefPtr<engine::Node> page = engine::Node::create();
    page->setContentSize({1280, 720});
    page->setTag(i);

    RefPtr<Sprite> panel = frameSprite("worldcup_panel.png");
    panel->setPosition(640, 308);
    page->addChild(panel);

    char title[24];
    std::snprintf(title, sizeof title, "Match %02d", i + 1);
    RefPtr<engine::Label> label = engine::Label::createWithTTF(title, kFont, 24);
    label->setPosition(610, 490);
    label->setScale(2.0f);
    page->addChild(label);

    const std::string opponentFlag = fixtures[at]->getTeamB()->getFlag();
    RefPtr<Sprite> picture = frameSprite(opponentFlag + "_team.png");
    picture->setPosition(824.33f, 283.5f);
    picture->setScale(1.5f);
    page->addChild(picture);
    opponentPictures.push_back(picture);

    RefPtr<Sprite> flag = frameSprite(opponentFlag + ".png");
    flag->setPosition(505.24f, 392.22f);
    flag->setScale(1.45f);
    page->addChild(flag);
    opponentFlags.push_back(flag);

    auto bar = [&](float y, int tag, float scale) {
        RefPtr<Sprite> sprite = frameSprite("sickbar.png");
        sprite->setPosition(508.43f, y);
        sprite->setAnchorPoint({0.0f, 0.5f});
        sprite->setTag(tag);
        sprite->setScaleX(scale);
        page->addChild(sprite);
    };
    bar(292.15f, 1, batting[at]);
    bar(245.06f, 2, bowling[at]);

    RefPtr<Sprite> lock = frameSprite("lock.png");
    lock->setPosition(640, 308);
    lock->setVisible(!engine::Preferences::instance().getBool(PreferenceKeys::levelKey(i)));
    page->addChild(lock);
    locks.push_back(lock);
    return page;
}

bool SelectOpponent::isLocked(int page) const {
    return page >= 0 && page < int(locks.size()) && locks[std::size_t(page)]->isVisible();
}

void SelectOpponent::pageViewEvent(engine::Ref*, engine::PageView::EventType type) {
    if (type != engine::PageView::EventType::Turning) return;
    playClick("sounds/click3.mp3");
    const int page = pageView->currentPageIndex();
    if (page >= 0 && page < kPageCount) marker->setPosition(kMarkerX[page], 69);
}

void SelectOpponent::leftButtonClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->tag() == kPreviousPage) pageView->scrollToPage(pageView->currentPageIndex() - 1);
    if (node->tag() == kNextPage) pageView->scrollToPage(pageView->currentPageIndex() + 1);
}

void SelectOpponent::playClicked(engine::Ref*) {
    playClick();
    const int page = pageView->currentPageIndex();
    if (page < 0 || page >= int(fixtures.size())) return;
    const std::shared_ptr<Match>& fixture = fixtures[std::size_t(page)];
    fixture->setIsWcup(true);
    if (isLocked(page)) {
        // Each press adds its own message; the faded ones stay, transparent.
        lockedMessage = engine::Label::createWithTTF("LEVEL LOCKED", kFont, 42);
        lockedMessage->setTextColor(engine::Color::black());
        lockedMessage->setScale(2.0f);
        lockedMessage->setPosition(640, 550);
        lockedMessage->setOpacity(0);
        addChild(lockedMessage, 50);
        lockedMessage->runAction(
            engine::Sequence::create(engine::FadeIn::create(0.2f), engine::FadeOut::create(1.0f)));
        return;
    }
    // Over this screen, so the toss's back returns here.
    engine::Director::instance().pushScene(TossClass::scene(fixture));
}

void SelectOpponent::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}

void SelectOpponent::keyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back) return;
    playClick();
    engine::Director::instance().replaceScene(Tournament::scene());
}
