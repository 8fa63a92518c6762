/*
 * Runs the coin toss and writes two facts into the shared match record: who won it and who bats
 * first. headOrTail() takes the call and starts a one-second throw; winOrLose() then draws the
 * outcome and hands over to win() or lose(), which put the bat or bowl button on a result board.
 * selectBatOrBall() ends both paths by recording the batting order and moving on to the match.
 * Button tags carry the choices between these steps, and tossStarted blocks a second throw and the
 * device back key once the coin is in the air.
 */
#include "screens/TossClass.h"

#include <cstdio>

#include "batting/GamePlay.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextureCache.h"
#include "screens/ScreenParts.h"

using engine::RefPtr;
using engine::Vec2;
using ScreenParts::frameSprite;
using ScreenParts::playClick;

namespace {

// The values must stay distinct, since one handler reads the bat, bowl and computer tags alike.
// kComputerBowls and kComputerBats must also stay consecutive, because opponentSelectn() adds 0 or
// 1 to the first.
enum Tag { kBowl = 0, kBat = 1, kComputerBowls = 11, kComputerBats = 12, kHeads = 31, kTails = 32 };
// Numbered from 1 to match winOrLose(), which adds 1 to a random bit.
enum Face { kHeadsUp = 1, kTailsUp = 2 };

// The choice buttons in the corners of the result board's foot band, 50 in from its sides and 32 up:
// clear of the board's yellow frame, which the first 6 of each side are.
constexpr Vec2 kLeftChoice{50, 32};
// Being 50 in from the right side puts the board's width at 674 + 50 = 724 and its middle at 362,
// where facePicture() places the coin.
constexpr Vec2 kRightChoice{674, 32};

// The match scene's pictures, and the result's after it, loaded while the player watches the
// coin.
const char* const kMatchPictures[] = {
    "Animation/dotball/dotball.png",
    "Animation/duck_out/frame_01.png",
    "Animation/duck_out/frame_03.png",
    "Animation/duck_out/frame_02.png",
    "Animation/four/four.png",
    "Animation/six/six.png",
    "Animation/three/three.png",
    "Animation/two/two.png",
    "Animation/star_animation/star01.png",
    "Animation/star_animation/star02.png",
    "Animation/star_animation/star03.png",
    "Animation/star_animation/star04.png",
    "Animation/star_animation/star05.png",
    "Animation/star_animation/star06.png",
    "Animation/velquin/dornaq.png",
    "morning/animation_01.png",
    "morning/animation_02.png",
    "morning/animation_03.png",
    "morning/bg.jpg",
    "morning/black_bg.png",
    "morning/gameBall.png",
    "morning/score_board_panel.png",
    "morning/score_board.png",
    "morning/score.png",
    "morning/score1.png",
    "morning/score2.png",
    "morning/score3.png",
    "morning/score4.png",
    "morning/score6.png",
    "morning/skeleton.png",
    "morning/skeleton2.png",
    "morning/Wicket_Animation_01.png",
    "morning/Wicket_Animation_02.png",
    "morning/Wicket_Animation_03.png",
    "morning/Wicket_Animation_04.png",
    "morning/Wicket_Animation_05.png",
    "morning/Wicket_Animation_06.png",
    "night/bg.jpg",
    "break.jpg",
    "match_over.jpg",
    "confetti.png",
    "helpscreen.jpg",
    "help_touch.png",
    "help.png",
    "pause.jpg",
    "innings_ends.jpg",
    "Animation/one/one.png",
    "Animation/out/out.png",
    "morning/slider.png",
    "streak.png",
};

const char* const kFont = "fonts/Teko-Regular.ttf";
// The toss line stands 18 above the board's foot: on this point of its box its letters sit
// in the board's foot band (the font's descent is tall).
constexpr engine::Vec2 kFootLineAnchor{0.5f, 0.33f};

// Returns -1 for a sender that is null or not a node. The fallback must not equal a real tag, and
// 0 would not do because kBowl is 0.
int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->tag() : -1;
}

}  // namespace

RefPtr<engine::Scene> TossClass::scene(std::shared_ptr<Match> match) {
    return engine::sceneWithLayer<TossClass>(std::move(match));
}

bool TossClass::init() {
    if (!Layer::init()) return false;
    loadTextures();

    if (auto background = engine::Sprite::create("toss.jpg")) {
        background->setPosition(640, 360);
        background->setScale(1.5f);
        addChild(background);
        background->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    }
    tossStarted = false;

    // The prompt goes with the call.
    callPrompt = engine::Label::createWithTTF("CALL IT!", kFont, 40);
    callPrompt->setTextColor(engine::Color(255, 236, 160));
    callPrompt->setPosition(640, 580);
    addChild(callPrompt, 1);

    heads = frameSprite("heads.png");
    heads->setPosition(322, 318);
    tails = frameSprite("tails.png");
    tails->setPosition(941, 318);
    for (engine::Sprite* face : {heads.get(), tails.get()}) {
        face->setOpacity(0);
        addChild(face);
        face->runAction(engine::FadeIn::create(0.3f));
    }

    const auto call = [this](engine::Ref* sender) { headOrTail(sender); };
    const auto addSelect = [&call](engine::Sprite* face, int tag) {
        RefPtr<engine::Menu> menu = engine::Menu::create();
        RefPtr<engine::MenuItemImage> item =
            engine::MenuItemImage::createWithSpriteFrameNames("select_btn.png", "select_btn_touch.png", call);
        if (item) {
            item->setTag(tag);
            item->setPosition(200, 46);
            menu->addChild(item);
        }
        menu->setPosition(0, 0);
        // The menu is a child of the face picture, so the button's position is in the picture's
        // coordinates and it slides away with the picture in headOrTail().
        face->addChild(menu, 3);
        return item;
    };
    headsButton = addSelect(heads.get(), kHeads);
    tailsButton = addSelect(tails.get(), kTails);

    backMenu = engine::Menu::create();
    if (auto back = engine::MenuItemImage::createWithSpriteFrameNames(
            "back_btn.png", "back_touch.png", [this](engine::Ref* sender) { keyBackClicked(sender); })) {
        back->setPosition(165, 59);
        backMenu->addChild(back);
    }
    backMenu->setPosition(0, 0);
    addChild(backMenu, 3);

    hand = frameSprite("hand_01.png");
    hand->setPosition(622, 98);
    addChild(hand);
    coin = frameSprite("coin0.png");
    coin->setPosition(645, 197);
    addChild(coin);
    // Eleven frames, coin1.png to coin11.png, at 0.05 seconds each make one turn of 0.55 seconds;
    // coin0.png is the coin at rest. The longest name takes 10 characters and a terminator, which
    // fits the buffer of 16.
    coinSpin = engine::Animation::create(0.05f, 1);
    for (int i = 1; i <= 11; ++i) {
        char frame[16];
        std::snprintf(frame, sizeof frame, "coin%i.png", i);
        coinSpin->addSpriteFrameWithName(frame);
    }

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        // headOrTail() hides the back button, but the device key would still work, so it is
        // ignored once the throw has begun.
        if (key == engine::KeyCode::Back && !tossStarted) keyBackClicked(this);
    };
    addEventListener(keys);
    return true;
}

// The requests are asynchronous and the toss does not wait for them. The callback is empty because
// the pictures are wanted in the texture cache, not on this screen.
void TossClass::loadTextures() {
    for (const char* picture : kMatchPictures)
        engine::TextureCache::instance().addImageAsync(picture, [](engine::Texture*) {});
}

void TossClass::headOrTail(engine::Ref* sender) {
    // The coin is thrown once: a second call while the pictures slide away changes nothing.
    if (tossStarted) return;
    tossStarted = true;
    callPrompt->setVisible(false);
    engine::Audio::instance().playEffect("sounds/coin toss.mp3");
    playerCall = tagOf(sender);
    heads->runAction(engine::MoveTo::create(0.2f, {-300, 318}));
    tails->runAction(engine::MoveTo::create(0.2f, {1500, 318}));
    backMenu->setVisible(false);
    coinAnimationCallback();
}

void TossClass::coinAnimationCallback() {
    coin->runAction(engine::RepeatForever::create(engine::Animate::create(coinSpin)));
    coin->runAction(engine::MoveTo::create(0.5f, {coin->position().x, engine::kDesignSize.height}));
    hand->runAction(engine::MoveTo::create(0.3f, {hand->position().x, -180}));
    // The sequence runs on the layer, apart from the coin's own actions, whose endless spin could
    // never finish. The coin rises from 0 to 0.5 seconds, moveCoinBack() drops it past the bottom
    // edge from 0.5 to 1.0, and winOrLose() follows.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { moveCoinBack(); }),
                                 engine::DelayTime::create(0.5f), engine::CallFunc::create([this] { winOrLose(); })));
}

void TossClass::moveCoinBack() { coin->runAction(engine::MoveTo::create(0.5f, {coin->position().x, -46})); }

// Needs tossOutcome to be set already. Each call makes a new sprite, because a node can have just
// one parent.
RefPtr<engine::Sprite> TossClass::facePicture() const {
    RefPtr<engine::Sprite> face = frameSprite(tossOutcome == kHeadsUp ? "theads.png" : "ttails.png");
    face->setPosition(362, 193);
    return face;
}

void TossClass::winOrLose() {
    // The outcome is drawn after the coin has come down and does not depend on the call: the low
    // random bit gives 0 or 1, and adding 1 gives kHeadsUp or kTailsUp.
    tossOutcome = int(engine::random32() & 1u) + 1;
    coin->setPosition(640, 360);
    coin->stopAllActions();
    coin->setVisible(false);

    resultPanel = frameSprite("panal.jpg");
    resultPanel->setPosition(624, 318);
    resultPanel->setOpacity(0);
    addChild(resultPanel, 4);
    resultPanel->addChild(facePicture());

    // A call of kTails (32) with an outcome of kTailsUp (2) wins. The two enums use different
    // numbers, so they cannot be compared directly.
    const bool won =
        (playerCall == kHeads && tossOutcome == kHeadsUp) || (playerCall == kTails && tossOutcome == kTailsUp);
    if (won)
        win();
    else
        lose(opponentSelectn());
    // The fade is started last because lose() points resultPanel at a board of its own, and that
    // is the one that has to appear.
    resultPanel->runAction(engine::FadeIn::create(0.3f));
}

int TossClass::opponentSelectn() { return kComputerBowls + int(engine::random32() & 1u); }

void TossClass::addChoiceButton(const char* normal, const char* pressed, int tag, Vec2 at, engine::Menu* menu) {
    RefPtr<engine::MenuItemImage> item = engine::MenuItemImage::createWithSpriteFrameNames(
        normal, pressed, [this](engine::Ref* sender) { selectBatOrBall(sender); });
    if (!item) return;
    item->setTag(tag);
    item->setPosition(at);
    menu->addChild(item);
}

void TossClass::win() {
    // A null match is tolerated: the toss plays through, but selectBatOrBall() then stops before
    // leaving the screen.
    if (match) match->setTossStatus(true);
    RefPtr<engine::Label> line = engine::Label::createWithTTF("YOU WON THE TOSS", kFont, 42);
    line->setAnchorPoint(kFootLineAnchor);
    line->setPosition(359, 18);
    resultPanel->addChild(line);
    RefPtr<engine::Menu> menu = engine::Menu::create();
    addChoiceButton("bat.png", "bat_touch.png", kBat, kLeftChoice, menu.get());
    addChoiceButton("bowl_btn.png", "bowl_btn_touch.png", kBowl, kRightChoice, menu.get());
    menu->setPosition(0, 0);
    resultPanel->addChild(menu, 4);
    changeCoinTexture();
    if (headsButton) headsButton->setEnabled(false);
    if (tailsButton) tailsButton->setEnabled(false);
}

void TossClass::lose(int choice) {
    if (match) match->setTossStatus(false);
    resultPanel = engine::Sprite::create("panal.jpg");
    if (!resultPanel) resultPanel = engine::Sprite::create();
    resultPanel->setPosition(624, 318);
    resultPanel->setOpacity(0);
    addChild(resultPanel, 4);
    coin->setVisible(false);

    const bool computerBowls = choice == kComputerBowls;
    RefPtr<engine::Label> theirChoice =
        engine::Label::createWithTTF(computerBowls ? "They Choose To Bowl" : "They Choose To Bat", kFont, 42);
    theirChoice->setPosition(359, 302);
    theirChoice->setScale(1.2f);
    resultPanel->addChild(theirChoice);
    changeCoinTexture();
    RefPtr<engine::Label> line = engine::Label::createWithTTF("YOU LOSE THE TOSS", kFont, 42);
    line->setAnchorPoint(kFootLineAnchor);
    line->setPosition(359, 18);
    resultPanel->addChild(line);
    computerChoice = choice;

    // The single button shows the player's role but carries the computer's tag: when they bowl
    // (11), the bat picture appears and selectBatOrBall() reads 11 as the player batting first.
    RefPtr<engine::Menu> menu = engine::Menu::create();
    if (computerBowls)
        addChoiceButton("bat.png", "bat_touch.png", choice, kLeftChoice, menu.get());
    else
        addChoiceButton("bowl_btn.png", "bowl_btn.png", choice, kLeftChoice, menu.get());
    menu->setPosition(0, 0);
    resultPanel->addChild(menu, 4);
    if (headsButton) headsButton->setEnabled(false);
    if (tailsButton) tailsButton->setEnabled(false);
}

void TossClass::changeCoinTexture() {
    setVisibilityFalse();
    resultPanel->addChild(facePicture());
}

// Clears the throw from behind the board. The select buttons vanish with heads and tails, being
// their children.
void TossClass::setVisibilityFalse() {
    hand->setVisible(false);
    hand->stopAllActions();
    heads->setVisible(false);
    tails->setVisible(false);
    backMenu->setVisible(false);
}

void TossClass::selectBatOrBall(engine::Ref* sender) {
    playClick();
    const int tag = tagOf(sender);
    if (!match) return;
    // True means the player bats first, either by choice (kBat) or because the computer bowls
    // (kComputerBowls). An unknown tag, such as -1 from tagOf(), changes nothing and stays on this
    // screen.
    if (tag == kBat || tag == kComputerBowls)
        match->setFirstbat(true);
    else if (tag == kBowl || tag == kComputerBats)
        match->setFirstbat(false);
    else
        return;
    engine::Director& director = engine::Director::instance();
    // The set-up screen under the toss is done with: the match takes the whole stack, so
    // screens left behind do not pile up match after match.
    if (director.sceneStackSize() > 1) director.popScene();
    // With a set-up screen and the toss on the stack, the pop takes off the toss and this call
    // swaps the set-up screen for the match.
    director.replaceScene(GamePlay::scene(match));
}

void TossClass::keyBackClicked(engine::Ref*) {
    playClick();
    engine::Director::instance().popScene();
}
