/*
 * Prepares one shared match record between the team choice and the coin toss. init builds the
 * screen and wires the buttons, whose handlers write the length and the hour straight into the
 * record, so playClicked only has gaps to fill. tossOpen links playClicked with onEnter: the first
 * sets it when the toss goes on top, the second clears it when this screen is entered again.
 * Without a record the buttons still change the screen, but play goes nowhere.
 */
#include "screens/QuickMatchDetails.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "screens/QuickMatch.h"
#include "screens/ScreenParts.h"
#include "screens/TossClass.h"

namespace {

using engine::RefPtr;
using engine::Vec2;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

// Shared by the buttons and the glow: both cover 1700 to 642 in the same time, so the glow arrives
// together with the 5 overs button.
constexpr float kSlide = 0.5f;

// The button slides in from `from` to `to`; null when its picture is missing (logged).
RefPtr<engine::MenuItemImage> slidingButton(engine::Menu* menu, const char* normal, const char* pressed, int tag,
                                            Vec2 from, Vec2 to, engine::MenuItemImage::Callback callback) {
    auto item = engine::MenuItemImage::createWithSpriteFrameNames(normal, pressed, std::move(callback));
    if (!item) return nullptr;
    item->setTag(tag);
    item->setPosition(from);
    item->runAction(engine::MoveTo::create(kSlide, to));
    menu->addChild(item);
    return item;
}

}  // namespace

engine::RefPtr<engine::Scene> QuickMatchDetails::scene(std::shared_ptr<Match> match) {
    return engine::sceneWithLayer<QuickMatchDetails>(std::move(match));
}

bool QuickMatchDetails::init() {
    if (!Layer::init()) return false;

    if (RefPtr<engine::Sprite> background = engine::Sprite::create("matchsetting.jpg")) {
        background->setPosition(640, 360);
        background->setScale(1.5f);
        background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
        addChild(background);
    }

    dayNightButton = frameSprite("daybtn.png");
    dayNightButton->setPosition(951, 488);
    addChild(dayNightButton);
    // Only the screen starts on day; the record is not written here, which is why playClicked
    // checks it for an empty day or night.
    isDay = true;
    auto dayNightListener = engine::TouchListenerOneByOne::create();
    dayNightListener->swallowTouches = true;
    dayNightListener->onTouchBegan = [this](engine::Touch* touch) { return dayNightTouched(touch); };
    dayNightButton->addEventListener(dayNightListener);

    menu = engine::Menu::create();
    auto overs = [this](engine::Ref* sender) { oversClicked(sender); };
    fiveOversButton =
        slidingButton(menu.get(), "5over.png", "5over_touch.png", kFiveOvers, {1700, 291}, {642, 291}, overs);
    tenOversButton =
        slidingButton(menu.get(), "10over.png", "10over_touch.png", kTenOvers, {2100, 291}, {1081, 291}, overs);
    superOverButton =
        slidingButton(menu.get(), "superover.png", "superover_touch.png", kSuperOver, {1300, 291}, {202, 291}, overs);
    playButton = slidingButton(menu.get(), "bringiton.png", "bringiton_touch.png", -1, {1116, -300}, {1116, 59},
                               [this](engine::Ref* sender) { playClicked(sender); });
    backButton = slidingButton(menu.get(), "back_btn.png", "back_touch.png", -1, {165, -300}, {165, 59},
                               [this](engine::Ref* sender) { keyBackClicked(sender); });
    // Z 1 keeps the buttons above the glow, although the glow is added after them.
    addChild(menu, 1);

    highlight = frameSprite("glow_selected_btn.png");
    highlight->setPosition(1700, 291);
    highlight->runAction(engine::MoveTo::create(kSlide, {642, 291}));
    addChild(highlight);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) { keyReleased(key); };
    addEventListener(keys);
    return true;
}

void QuickMatchDetails::oversClicked(engine::Ref* sender) {
    playClick();
    auto* button = dynamic_cast<engine::MenuItemImage*>(sender);
    if (!button) return;
    switch (button->tag()) {
        case kFiveOvers: oversText = "5"; break;
        case kTenOvers: oversText = "10"; break;
        case kSuperOver: oversText = "1"; break;
        default: return;
    }
    if (match) match->setOver(std::stoi(oversText));
    // The glow goes behind the chosen button, where that button comes to rest (a press during
    // the slide-in must not leave it behind, nor let its own slide carry it back to 5 overs).
    const float restingX[] = {642, 1081, 202};
    highlight->stopAllActions();
    // The table follows the order of the tags: 10 overs has tag 22, 22 - 21 is 1, and entry 1 is x
    // 1081. A new length needs the next tag in line, a case above and an entry here.
    highlight->setPosition(restingX[button->tag() - kFiveOvers], 291);
}

// Called by the listener set up in init. A touch outside the button returns false with nothing
// changed; one inside changes picture, text, record and isDay together, so that they agree.
bool QuickMatchDetails::dayNightTouched(engine::Touch* touch) {
    if (!dayNightButton->boundingBox().contains(touch->location())) return false;
    playClick();
    if (isDay) {
        dayNightButton->setSpriteFrame("nightbtn.png");
        dayNightText = "night";
        if (match) {
            match->setTime(14.0f);
            match->setDayNight("night");
        }
        isDay = false;
    } else {
        dayNightButton->setSpriteFrame("daybtn.png");
        dayNightText = "day";
        if (match) {
            match->setTime(10.0f);
            match->setDayNight("day");
        }
        isDay = true;
    }
    return true;
}

void QuickMatchDetails::onEnter() {
    Layer::onEnter();
    tossOpen = false;
}

void QuickMatchDetails::playClicked(engine::Ref*) {
    if (tossOpen) return;
    playClick();
    if (!match) return;
    if (match->getOver() == 0) match->setOver(5);
    // The day button writes to the record only when touched, so an untouched one leaves this
    // empty; the values are the same as those of switching back to day.
    if (match->getdaynight().empty()) {
        match->setTime(10.0f);
        match->setDayNight("day");
    }
    match->setIsWcup(false);
    tossOpen = true;
    engine::Director::instance().pushScene(TossClass::scene(match));
}

void QuickMatchDetails::keyBackClicked(engine::Ref*) {
    playClick();
    // The picker is built anew and given nothing, so the teams, length and hour chosen so far are
    // not carried back.
    engine::Director::instance().replaceScene(QuickMatch::scene());
}

void QuickMatchDetails::keyReleased(engine::KeyCode key) {
    if (key == engine::KeyCode::Back) keyBackClicked(this);
}
