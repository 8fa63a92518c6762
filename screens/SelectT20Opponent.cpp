#include "screens/SelectT20Opponent.h"

#include <algorithm>

#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "screens/T20.h"
#include "screens/TossClass.h"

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

std::string SelectT20Opponent::myTeam;

engine::RefPtr<engine::Scene> SelectT20Opponent::scene(const std::string& team) {
    myTeam = team;
    return engine::sceneWithLayer<SelectT20Opponent>();
}

SelectT20Opponent::~SelectT20Opponent() { engine::TextureCache::instance().removeAllTextures(); }

std::string SelectT20Opponent::valueOf(const std::string& team, const char* key) {
    return teams[team].asDict()[key].asString();
}

bool SelectT20Opponent::isReplay(int page, int opponent, int nextMatch) {
    // With the seven fixtures counted and the title still to win, the last fixture counts
    // once more. Going by the list alone, a franchise listed last would find every opponent's
    // place below its count and could never finish the league.
    if (page == kPageCount - 1 && nextMatch == kPageCount) return false;
    return opponent < nextMatch;
}

bool SelectT20Opponent::init() {
    if (!Layer::init()) return false;
    visibleSize = engine::Director::instance().visibleSize();
    const float w = visibleSize.width;
    const float h = visibleSize.height;

    fixture = Match::createMatch();
    names = engine::Files::instance().readArray("TeamName.plist");
    teams = ListManager::getInstance()->GetPlistData("team");

    auto& prefs = engine::Preferences::instance();
    prefs.setBool(PreferenceKeys::kLevel0, true);
    prefs.setString(PreferenceKeys::kMyTeamT20, myTeam);

    if (RefPtr<Sprite> background = Sprite::create("bg.jpg")) {
        background->setPosition(w * 0.5f, h * 0.5f);
        background->setScale(1.5f);
        background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        addChild(background, 0);
    }

    pageView = engine::PageView::create();
    pageView->setAnchorPoint({0.5f, 0.5f});
    pageView->setScale(0.2f);
    pageView->setContentSize({w, h});
    pageView->setPosition(w * 0.5f, h * 0.5f);

    opponents.clear();
    for (int i = 0; i < int(names.size()); ++i)
        if (names[std::size_t(i)].asString() != myTeam) opponents.push_back(i);
    if (opponents.size() != std::size_t(kPageCount))
        engine::logLine("T20 fixtures: " + std::to_string(opponents.size()) + " opponents for \"" + myTeam +
                        "\" instead of 7");
    opponents.resize(std::min(opponents.size(), std::size_t(kPageCount)));

    seekBar();
    const int nextMatch = teams[myTeam].asDict()["NextMatch"].asInt();
    for (int i = 0; i < int(opponents.size()); ++i) pageView->addPage(buildPage(i, nextMatch));

    // A number past the last page leaves the view on the first.
    pageView->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    pageView->scrollToPage(nextMatch);

    pageView->setCustomScrollThreshold(40);
    pageView->addEventListener(
        [this](engine::Ref* sender, engine::PageView::EventType type) { pageViewEvent(sender, type); });
    addChild(pageView, 3);

    RefPtr<engine::Menu> buttons = engine::Menu::create();
    playButton = button("bringiton.png", "bringiton_touch.png", {w * 0.871f, h * 0.081f},
                        [this](engine::Ref* sender) { playClicked(sender); }, buttons.get());
    backButton = button("back_btn.png", "back_touch.png", {w * 0.128f, h * 0.081f},
                        [this](engine::Ref* sender) { keyBackClicked(sender); }, buttons.get());
    pageView->addChild(buttons);

    if (RefPtr<Sprite> dots = Sprite::create("newdot.png")) {
        dots->setPosition(640, 69);
        addChild(dots, 0);
    }
    marker = frameSprite("simgledot.png");
    marker->setPosition(kMarkerX[0], 67);
    addChild(marker, 0);

    RefPtr<engine::Menu> arrows = engine::Menu::create();
    auto arrowClicked = [this](engine::Ref* sender) { leftButtonClicked(sender); };
    if (auto previous = button("arrow.png", "arrow.png", {w * 0.117f, h * 0.486f}, arrowClicked, arrows.get())) {
        previous->setTag(kPreviousPage);
        previous->setRotationSkewY(-180.0f);
    }
    if (auto next = button("arrow.png", "arrow.png", {w * 0.882f, h * 0.486f}, arrowClicked, arrows.get()))
        next->setTag(kNextPage);
    addChild(arrows, 3);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { keyReleased(key); };
    addEventListener(keys);
    return true;
}

void SelectT20Opponent::seekBar() {
    batting.clear();
    bowling.clear();
    for (int opponent : opponents) {
        engine::PlistDict entry = teams[names[std::size_t(opponent)].asString()].asDict();
        batting.push_back(entry["BattingPower"].asFloat() / 100.0f);
        bowling.push_back(entry["BowlingPower"].asFloat() / 100.0f);
    }
}

RefPtr<engine::Node> SelectT20Opponent::buildPage(int i, int nextMatch) {
    const float w = visibleSize.width;
    const float h = visibleSize.height;
    const std::size_t at = std::size_t(i);
    const std::string opponent = names[std::size_t(opponents[at])].asString();

    RefPtr<engine::Node> page = engine::Node::create();
    page->setContentSize({w, h});
    page->setTag(opponents[at]);

    RefPtr<Sprite> panel = Sprite::create("worldcup_panel.png");
    if (!panel) panel = Sprite::create();
    panel->setPosition(w * 0.5f, h * 0.427f);
    page->addChild(panel);

    RefPtr<Sprite> picture = frameSprite(valueOf(opponent, "Dress") + "_team.png");
    picture->setPosition(w * 0.644f, h * 0.393f);
    picture->setScale(1.5f);
    page->addChild(picture);
    opponentPictures.push_back(picture);

    RefPtr<Sprite> flag = frameSprite(valueOf(opponent, "Flag") + ".png");
    flag->setPosition(w * 0.394f, h * 0.544f);
    flag->setScale(1.45f);
    page->addChild(flag);
    opponentFlags.push_back(flag);

    auto bar = [&](float y, int tag, float scale) {
        RefPtr<Sprite> sprite = frameSprite("sickbar.png");
        sprite->setPosition(w * 0.397f, y);
        sprite->setAnchorPoint({0.0f, 0.5f});
        sprite->setTag(tag);
        sprite->setScaleX(scale);
        page->addChild(sprite);
    };
    bar(h * 0.405f, 1, batting[at]);
    bar(h * 0.34f, 2, bowling[at]);

    RefPtr<Sprite> lock = frameSprite("lock.png");
    lock->setPosition(w * 0.5f, h * 0.427f);
    lock->setVisible(i > nextMatch);
    page->addChild(lock);
    locks.push_back(lock);
    return page;
}

bool SelectT20Opponent::isLocked(int page) const {
    return page >= 0 && page < int(locks.size()) && locks[std::size_t(page)]->isVisible();
}

void SelectT20Opponent::pageViewEvent(engine::Ref*, engine::PageView::EventType type) {
    if (type != engine::PageView::EventType::Turning) return;
    playClick("sounds/click3.mp3");
    const int page = pageView->currentPageIndex();
    if (page >= 0 && page < kPageCount) marker->setPositionX(kMarkerX[page]);
}

void SelectT20Opponent::leftButtonClicked(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    if (node->tag() == kPreviousPage) pageView->scrollToPage(pageView->currentPageIndex() - 1);
    if (node->tag() == kNextPage) pageView->scrollToPage(pageView->currentPageIndex() + 1);
}

void SelectT20Opponent::playClicked(engine::Ref*) {
    playClick();
    const int page = pageView->currentPageIndex();
    engine::Node* shown = pageView->page(std::size_t(page));
    if (!shown) return;
    const int opponent = shown->tag();

    fixture->setTeamA(myTeam);
    fixture->setisPlayed(isReplay(page, opponent, fixture->getTeamA()->getnextMatch()));
    fixture->setTeamB(names[std::size_t(opponent)].asString());

    if (isLocked(page)) {
        const float w = visibleSize.width;
        const float h = visibleSize.height;
        // Each press adds its own message; the faded ones stay, transparent.
        lockedMessage = engine::Label::createWithTTF("LEVEL LOCKED", "fonts/Teko-Regular.ttf", 42);
        lockedMessage->setTextColor(engine::Color::black());
        lockedMessage->setScale(2.0f);
        lockedMessage->setPosition(w * 0.5f, h * 0.763f);
        lockedMessage->setOpacity(0);
        addChild(lockedMessage, 50);
        lockedMessage->runAction(
            engine::Sequence::create(engine::FadeIn::create(0.2f), engine::FadeOut::create(1.0f)));
        return;
    }
    fixture->setOver(1);
    // The mark by which the match scene knows a league match.
    fixture->setSpecialMatch("IPL");
    fixture->setDayNight("Night");
    // Over this screen, so the toss's back returns here.
    engine::Director::instance().pushScene(TossClass::scene(fixture));
}

void SelectT20Opponent::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().replaceScene(GameMenu::scene());
}

void SelectT20Opponent::keyReleased(engine::KeyCode key) {
    if (key != engine::KeyCode::Back) return;
    playClick();
    engine::Director::instance().replaceScene(T20::scene());
}
