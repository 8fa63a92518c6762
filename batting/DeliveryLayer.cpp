/*
 * Runs a cricket scene one ball at a time, batting or bowling. When batting, update releases the
 * ball and strokeTouch times the touch against the release; when bowling, startDial sweeps a
 * needle, and the touch that stops it sets the shot time and releases the ball. Both paths meet in
 * shot, which judges shotTime once, and go on through playOut to the score step and nextEvent.
 * Times are kept on a scene clock that leaves out pauses and spells off stage. The visible area
 * must be read before the sprites are added, and the dial bar added before the needle.
 */
#include "batting/DeliveryLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "bridge/NativeUtils.h"
#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/director/EventListener.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "screens/Settings.h"

using engine::RefPtr;
using engine::Vec2;

namespace {

const char* const kReleaseKey = "release";
const char* const kDialKey = "startDial";
const char* const kClockKey = "calculateTime";
const char* const kShotKey = "shot";
const char* const kSwingKey = "swing";
// The needle's sweep among its actions.
constexpr int kSweepTag = 0x5ee9;

// A player's stroke starts with the touch, ahead of the frames the game takes to judge it and
// strike the ball; the computer's batsman starts his swing as much ahead of his shot, so his bat
// is down at the ball when it is struck.
constexpr float kComputerSwingLead = 3.0f / 60.0f;

// One button of the pause panel; the tag tells pauseMethods which one was pressed.
struct PauseButton {
    const char* normal;
    const char* pressed;
    int tag;
    Vec2 position;
};
const PauseButton kPauseButtons[] = {
    {"resume.png", "resume_touch.png", DeliveryLayer::kResume, {360, 470}},
    {"restart.png", "restart_touch.png", DeliveryLayer::kRestart, {920, 470}},
    {"settingsbutton.png", "settings_touch.png", DeliveryLayer::kSettings, {360, 165}},
    {"mainmenu.png", "mainmenu_touch.png", DeliveryLayer::kMainMenu, {920, 165}},
};

}  // namespace

// The values are matched by position, so their order must follow the members of View. The node
// pointers are null until the matching add method has run.
DeliveryLayer::View DeliveryLayer::view() const {
    return {match,
            plan,
            planner,
            isBatting,
            armed,
            shotTime,
            dialLeft,
            runs,
            wickets,
            balls,
            lastOutcome,
            lastResult,
            ball.get(),
            needle.get(),
            dialBar.get(),
            wicket.get(),
            batsman,
            markers,
            pauseButton.get(),
            scoreLabel.get(),
            oversLabel.get(),
            pausePanel};
}

// --- building --------------------------------------------------------------------------------

void DeliveryLayer::readVisibleArea() {
    engine::Director& director = engine::Director::instance();
    visibleSize = director.visibleSize();
    visibleOrigin = director.visibleOrigin();
}

// An empty sprite stands in for a missing frame, so callers can place the result without a null
// check.
RefPtr<engine::Sprite> DeliveryLayer::spriteFromFrame(const std::string& frameName) {
    RefPtr<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    return sprite ? sprite : engine::Sprite::create();
}

void DeliveryLayer::addWicket(int z) {
    wicket = engine::Sprite::create("morning/Wicket_Animation_01.png");
    if (!wicket) wicket = engine::Sprite::create();
    wicket->setPosition(visibleSize.width * 0.07f, visibleSize.height * 0.22f);
    addChild(wicket, z);
}

// Needs addWicket first, since the frames are cut to the size of the standing wicket's picture.
// The file pattern puts a fixed 0 before the number, so it fits frame numbers 1 to 9 only.
void DeliveryLayer::buildWicketAnimation() {
    const engine::Size size = wicket->contentSize();
    wicketAnimation = engine::Animation::create(0.1f, 1);
    for (int i = 1; i <= 6; ++i) {
        char file[64];
        std::snprintf(file, sizeof file, "morning/Wicket_Animation_0%i.png", i);
        wicketAnimation->addSpriteFrameWithFile(file, {0, 0, size.width, size.height});
    }
    // The standing wicket comes back when the frames have run, ready for the next ball.
    wicketAnimation->setRestoreOriginalFrame(true);
}

void DeliveryLayer::addBall(int z) {
    ball = engine::Sprite::create("morning/gameBall.png");
    if (!ball) ball = engine::Sprite::create();
    // The same starting place as in readyBall; the two must be changed together.
    ball->setPosition(visibleSize.width - ball->contentSize().width, visibleSize.height * 0.25f);
    addChild(ball, z);
}

void DeliveryLayer::addMarkers(int z) {
    struct Place {
        const char* picture;
        float x, y;  // fractions of the visible size
    };
    // The order is that of the marker indexes flightTarget uses, from six down to one, so a row
    // can't be moved alone.
    static const Place kPlaces[kMarkerCount] = {
        {"morning/score6.png", 0.843f, 0.879f}, {"morning/score4.png", 0.91f, 0.738f},
        {"morning/score3.png", 0.953f, 0.562f}, {"morning/score2.png", 0.971f, 0.368f},
        {"morning/score1.png", 0.943f, 0.17f},
    };
    for (int m = 0; m < kMarkerCount; ++m) {
        markers[m] = engine::Sprite::create(kPlaces[m].picture);
        if (!markers[m]) markers[m] = engine::Sprite::create();
        markers[m]->setPosition(visibleSize.width * kPlaces[m].x, visibleSize.height * kPlaces[m].y);
        addChild(markers[m], z);
    }
}

void DeliveryLayer::addDialBar(Vec2 position, int z) {
    dialBar = engine::Sprite::create("morning/score.png");
    if (!dialBar) dialBar = engine::Sprite::create();
    dialBar->setPosition(position);
    addChild(dialBar, z);
    // Needle offsets are counted from this left end, and scaling the bar changes it. A bar 840
    // points wide centred at x 640 gives 640 - 420 = 220.
    dialLeft = position.x - dialBar->contentSize().width * dialBar->scaleX() * 0.5f;
}

void DeliveryLayer::addNeedle(int z) {
    needle = engine::Sprite::create("morning/slider.png");
    if (!needle) needle = engine::Sprite::create();
    needle->setPosition(dialBar->position());
    addChild(needle, z);
}

void DeliveryLayer::addBatsman(const std::string& skin, float mixSeconds, Vec2 position, int z) {
    // The batsman's node is null until create has run, so this comes before placing it.
    batsman.create(skin, mixSeconds);
    batsman.node()->setPosition(position);
    addChild(batsman.node(), z);
}

// Sends the needle from the centre to one end, back, to the other end and back, without stopping.
// Each leg takes half of "ballTimeFull": 1.2 seconds gives legs of 0.6 and a full round of 2.4.
// needleOffsetAt works out the same path from the clock, so a change to the legs here must be made
// there too.
void DeliveryLayer::sweepNeedle() {
    Bowling* delivery = currentDelivery();
    const float leg = delivery ? delivery->getBallAtrribute("ballTimeFull") * 0.5f : 0.5f;
    const Vec2 centre = dialBar->position();
    const float halfWidth = dialBar->contentSize().width * dialBar->scaleX() * 0.5f;
    // A coin toss picks the first end, so the player can't know the direction beforehand.
    const bool rightFirst = (engine::random32() & 1u) == 0;
    const Vec2 first = {centre.x + (rightFirst ? halfWidth : -halfWidth), centre.y};
    const Vec2 second = {centre.x + (rightFirst ? -halfWidth : halfWidth), centre.y};
    sweepLeg = leg;
    sweepRightFirst = rightFirst;
    // Until the sweep's first step sets a new start, needleOffsetAt reads the needle's drawn
    // position instead of counting from the last ball's sweep.
    sweepStartedAt.reset();
    engine::Action* sweep = needle->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(leg, first), engine::MoveTo::create(leg, centre),
                                 engine::MoveTo::create(leg, second), engine::MoveTo::create(leg, centre))));
    // The tag lets needleOffsetAt tell a running sweep from a stopped needle.
    if (sweep) sweep->setTag(kSweepTag);
    // Its first step shows the needle at the centre: the sweep starts in that frame.
    needle->runAction(
        engine::CallFunc::create([this] { sweepStartedAt = sceneClockAt(engine::Director::instance().totalTime()); }));
}

// The time to leave out of the scene clock: the director's pauses plus the spells when another
// scene was on stage.
double DeliveryLayer::standingStill() const { return engine::Director::instance().pausedTime() + offStage; }

// Turns the sweep's start from scene clock back to the director's time by adding the standing time
// up to now, so the answer moves later with each pause. Empty until the sweep has taken its first
// step.
std::optional<double> DeliveryLayer::sweepStartInstant() const {
    if (!sweepStartedAt) return std::nullopt;
    return *sweepStartedAt + standingStill();
}

float DeliveryLayer::shotTimeAt(double instant) const { return float(sceneClockAt(instant) - releasedAt); }

// Works out where the needle is at the touch's own moment, which may fall between two frames,
// instead of where it was last drawn. With legs of 0.6 seconds, right end first and a bar of 840
// points, a touch 0.9 seconds in gives swept 1.5, out 0.5 and an offset of 420 + 210 = 630.
float DeliveryLayer::needleOffsetAt(double instant) const {
    const bool sweeping = sweepStartedAt && needle->getActionByTag(kSweepTag) && sweepLeg > 0.0f;
    if (!sweeping) return needle->position().x - dialLeft;
    // Legs 0 and 1 go out to the first end and back, 2 and 3 to the other end and back:
    // `out` runs 0, 1, 0, -1, 0 along them, in half-widths towards the first end.
    const double leg = sweepLeg;
    // A touch can be stamped before the sweep's first step; it counts as the start, the centre.
    // The remainder over four legs folds later rounds onto the first.
    const double swept = std::fmod(std::max(0.0, sceneClockAt(instant) - *sweepStartedAt), 4.0 * leg) / leg;
    const double out = swept < 1.0 ? swept : swept < 3.0 ? 2.0 - swept : swept - 4.0;
    const double halfWidth = dialBar->contentSize().width * dialBar->scaleX() * 0.5;
    const double x = dialBar->position().x + (sweepRightFirst ? out : -out) * halfWidth;
    return float(x - dialLeft);
}

void DeliveryLayer::listenForStrokes() {
    auto listener = engine::TouchListenerOneByOne::create();
    // strokeTouch returns false in every case, so this listener never claims the touch and others
    // can still take it.
    listener->onTouchBegan = [this](engine::Touch* touch) { return strokeTouch(touch->time()); };
    listener->onTouchEnded = [](engine::Touch*) {};
    addEventListener(listener);

    // On a desktop: Space or Enter is a touch away from every button, P or Escape the pause
    // button, and on the pause panel either is its resume.
    auto keys = engine::KeyListener::create();
    keys->onKeyPressed = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Space || key == engine::KeyCode::Enter)
            strokeTouch(engine::Director::instance().inputTime());
        if (key != engine::KeyCode::Pause && key != engine::KeyCode::Back) return;
        // The panel is tested first, because pressPause refuses while the director is paused and
        // the key would then do nothing. Only the Back key asks backOnOverlay; the Pause key goes
        // straight to pressPause.
        if (pausePanelShown()) {
            if (pauseResumeButton) pauseResumeButton->activate();
        } else if (key != engine::KeyCode::Back || !backOnOverlay()) {
            pressPause();
        }
    };
    addEventListener(keys);
}

void DeliveryLayer::addScoreLabels() {
    scoreLabel = engine::Label::createWithTTF("0/0", "fonts/Teko-Regular.ttf", 46);
    scoreLabel->setAnchorPoint(kScoreAnchor);
    scoreLabel->setPosition(80, 13);
    addChild(scoreLabel, 200);
    oversLabel = engine::Label::createWithTTF("0.0 Overs", "fonts/Teko-Regular.ttf", 46);
    oversLabel->setAnchorPoint(kScoreAnchor);
    oversLabel->setPosition(275, 13);
    addChild(oversLabel, 200);
}

// Whole overs, then balls of the current over, not a decimal fraction: 15 balls read "2.3".
std::string DeliveryLayer::oversText() const { return std::to_string(balls / 6) + "." + std::to_string(balls % 6); }

void DeliveryLayer::showScore() {
    scoreLabel->setString(std::to_string(runs) + "/" + std::to_string(wickets));
    // As the label starts: "0.0 Overs", then "0.3 Overs", never a bare "0.3".
    oversLabel->setString(oversText() + " Overs");
}

void DeliveryLayer::addPauseButton(int z) {
    pauseButton = spriteFromFrame("pause.png");
    const engine::Size size = pauseButton->contentSize();
    pauseButton->setPosition(size.width * 0.5f, visibleSize.height - size.height * 0.5f);
    addChild(pauseButton, z);

    auto listener = engine::TouchListenerOneByOne::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](engine::Touch* touch) {
        // The bounding box is in the layer's coordinates, as the button is its child, so the touch
        // is converted to them first. Returning false lets a touch outside the button go on to
        // other listeners.
        if (!pauseButton->boundingBox().contains(convertToNodeSpace(touch->location()))) return false;
        return pressPause();
    };
    pauseButton->addEventListener(listener);
}

bool DeliveryLayer::pausePanelShown() const {
    return pausePanel && pausePanel->parent() && pausePanel->isVisible() && engine::Director::instance().isPaused();
}

// Returns whether it paused, which the button's listener uses to claim the touch. A hidden button
// or a director already paused refuses, so a second press can't open the panel twice.
bool DeliveryLayer::pressPause() {
    if (!pauseButton || !pauseButton->isVisible() || engine::Director::instance().isPaused()) return false;
    engine::Audio::instance().playEffect("sounds/click.mp3");
    engine::Director::instance().pause();
    pauseButtonMethod();
    return true;
}

// The same as pressPause without the click, for a pause the player didn't ask for by button.
void DeliveryLayer::pauseForBackground() {
    if (!pauseButton || !pauseButton->isVisible() || engine::Director::instance().isPaused()) return;
    engine::Director::instance().pause();
    pauseButtonMethod();
}

void DeliveryLayer::fillPausePanel(engine::Node* panel) {
    RefPtr<engine::Sprite> board = spriteFromFrame("pausepanal.png");
    board->setPosition(640, 321);
    panel->addChild(board);
    RefPtr<engine::Menu> menu = engine::Menu::create();
    for (const PauseButton& b : kPauseButtons) {
        RefPtr<engine::MenuItemImage> item = engine::MenuItemImage::createWithSpriteFrameNames(
            b.normal, b.pressed, [this](engine::Ref* sender) { pauseMethods(sender); });
        // A button whose pictures are missing is left out and the rest still work; this is why the
        // key handler checks pauseResumeButton before using it.
        if (!item) continue;
        item->setTag(b.tag);
        item->setScale(1.5f);
        if (b.tag == kResume) pauseResumeButton = item;
        item->setPosition(b.position);
        menu->addChild(item);
    }
    menu->setPosition(0, 0);
    panel->addChild(menu);
}

void DeliveryLayer::resumeFromPause() {
    engine::Audio::instance().playBackgroundMusic("sounds/crowdcheer.mp3", true);
    engine::Director::instance().resume();
    pauseButton->setVisible(true);
    // The panel is hidden, not removed. onEnter pauses again whenever it finds the panel visible,
    // so leaving it shown would stop the game on the next return to the scene.
    if (pausePanel) pausePanel->setVisible(false);
}

void DeliveryLayer::openSettings() {
    // The director must run again for the settings scene to move. The panel stays visible, and by
    // that onEnter knows to pause again on the way back.
    engine::Director::instance().resume();
    engine::Director::instance().pushScene(Settings::scene());
}

void DeliveryLayer::onEnter() {
    Layer::onEnter();
    if (leftStageAt) {
        // Adds the time spent off stage, so a ball in flight or a sweep goes on from where it was.
        // Leaving at scene time 40 and coming back at 52 adds 12 seconds. On the first entry there
        // is no leaving time and nothing is added.
        offStage += sceneClockAt(engine::Director::instance().totalTime()) - *leftStageAt;
        leftStageAt.reset();
    }
    if (pausePanel && pausePanel->isVisible()) engine::Director::instance().pause();
}

void DeliveryLayer::onExit() {
    leftStageAt = sceneClockAt(engine::Director::instance().totalTime());
    Layer::onExit();
}

// Gives -1 for a null sender or one that isn't a node.
int DeliveryLayer::senderTag(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->tag() : -1;
}

void DeliveryLayer::scheduleNextBall(float delay) {
    if (isBatting)
        scheduleOnce([this](float dt) { update(dt); }, delay, kReleaseKey);
    else
        scheduleOnce([this](float dt) { startDial(dt); }, delay, kDialKey);
}

// --- one ball --------------------------------------------------------------------------------

float DeliveryLayer::oneTime1() const {
    Bowling* delivery = currentDelivery();
    return delivery ? delivery->getBallAtrribute("oneTime1") : 0.0f;
}

// Clears what the last ball left behind. shotTaken limits a ball to one judgement, and strokeTimed
// tells whether a batting touch came in time. Stopping the actions keeps an old flight from moving
// the new ball.
void DeliveryLayer::readyBall() {
    shotTaken = false;
    strokeTimed = false;
    newBall();
    ball->stopAllActions();
    ball->setPosition(visibleSize.width - ball->contentSize().width, visibleSize.height * 0.25f);
    ball->setVisible(true);
}

// Releases the ball when batting. The touch is measured from releasedAt, so it is set in the same
// call that starts the ball's movement.
void DeliveryLayer::update(float) {
    Bowling* delivery = currentDelivery();
    if (!delivery) {
        engine::logLine("DeliveryLayer: no delivery left to bowl");
        return;
    }
    readyBall();
    batsman.stance();
    ball->runAction(engine::Sequence::create(delivery->getBallMovement(),
                                             engine::CallFunc::create([this] { ballReachedStumps(); })));
    armed = true;
    schedule([this](float dt) { calculateTime(dt); }, kClockKey);
    releasedAt = sceneClockAt(engine::Director::instance().totalTime());
    shotTime = 0.0f;
}

void DeliveryLayer::calculateTime(float) {
    // When bowling, the shot time comes from the dial, and the running clock must not write over
    // it.
    if (isBatting) shotTime = shotTimeAt(engine::Director::instance().totalTime());
}

// Starts a ball when bowling: the ball waits at its starting place while the needle sweeps, and
// moves only once a touch has stopped the needle.
void DeliveryLayer::startDial(float) {
    if (!currentDelivery()) {
        engine::logLine("DeliveryLayer: no delivery left to bowl");
        return;
    }
    armed = true;
    wicket->stopAllActions();
    readyBall();
    needle->setVisible(true);
    needle->stopAllActions();
    // The first leg has a fixed duration and is reckoned from the centre, so the needle must stand
    // there before the sweep starts.
    needle->setPosition(dialBar->position());
    sweepNeedle();
}

bool DeliveryLayer::strokeTouch(double instant) {
    // Touches on the help picture or the pause panel do not reach the ball.
    if (!armed || engine::Director::instance().isPaused()) return false;
    // One touch a ball: further touches are ignored until the next ball arms it again.
    armed = false;
    if (isBatting) {
        batsman.stroke();
        const float touched = shotTimeAt(instant);
        if (Bowling* delivery = currentDelivery()) strokePlayed(*delivery, touched);
        // A touch after "oneTime1" swings the bat but leaves strokeTimed false, so the ball runs
        // on and is judged at the stumps. With "oneTime1" at 1.1, a touch at 1.15 does this.
        if (touched <= oneTime1()) {
            shotTime = touched;
            strokeTimed = true;
            // The clock must stop here, or its next step would replace the touch's own time with
            // that of a later frame before the shot is judged.
            unschedule(kClockKey);
            scheduleOnce([this](float dt) { shot(dt); }, 0.0f, kShotKey);
        }
    } else {
        calculatePosition(instant);
    }
    return false;
}

void DeliveryLayer::calculatePosition(double instant) {
    armed = false;
    // Read before the actions are stopped: without a running sweep, needleOffsetAt would return
    // the last drawn position.
    const float offset = needleOffsetAt(instant);
    needle->stopAllActions();
    needle->setPositionX(dialLeft + offset);
    Bowling* delivery = currentDelivery();
    if (!delivery) return;
    const DialBand* band = dialBandAt(offset);
    // Outside the bands there is no new time, and shotTime keeps its value from the previous ball.
    if (band) shotTime = bandShotTime(*band, *delivery);
    needleStopped(band);
    bowlingUpdate();
    // The ball started just above, so both delays count from its release. A shot at 0.9 seconds
    // has the swing start at 0.85; one earlier than 0.05 has it start at once.
    scheduleOnce([this](float) { batsman.stroke(); }, std::max(0.0f, shotTime - kComputerSwingLead), kSwingKey);
    scheduleOnce([this](float dt) { shot(dt); }, shotTime, kShotKey);
}

void DeliveryLayer::bowlingUpdate() {
    Bowling* delivery = currentDelivery();
    if (!delivery) return;
    ball->runAction(engine::Sequence::create(delivery->getBallMovement(),
                                             engine::CallFunc::create([this] { ballReachedStumps(); })));
}

// Runs only if the ball's movement reaches its end: playOut stops the ball for every result but
// BowledMissed, so a ball that was hit first never gets here.
void DeliveryLayer::ballReachedStumps() {
    if (wicketAnimation) wicket->runAction(engine::Animate::create(wicketAnimation));
    ball->setVisible(false);
    // Untouched, or touched too late: the ball is judged at its time at the stumps.
    if (isBatting && !strokeTimed) {
        Bowling* delivery = currentDelivery();
        if (delivery) shotTime = delivery->getBallAtrribute("ballTimeFull");
    }
    // A shot time up to "oneTime1" already has its shot scheduled. A later one is judged now, and
    // shotTaken then makes the shot scheduled by calculatePosition do nothing.
    if (shotTime > oneTime1()) {
        unschedule(kClockKey);
        shot(0.0f);
    }
}

void DeliveryLayer::shot(float) {
    Bowling* delivery = currentDelivery();
    if (!delivery || shotTaken) return;
    shotTaken = true;
    const ShotDecision decision = evaluateShot(*delivery, shotTime);
    const BallResult result = decision.result;
    // The ball keeps moving during this wait, since the delay runs beside its movement. A negative
    // wait counts as none.
    const float wait = decision.playOutAfter > 0.0f ? decision.playOutAfter : 0.0f;
    ball->runAction(engine::Sequence::create(engine::DelayTime::create(wait),
                                             engine::CallFunc::create([this, result] { playOut(result); })));
}

// Where the ball flies after the bat: the top edge for a catch, the bottom edge for a dot ball,
// otherwise the marker of its runs. Any result not listed goes to the marker for one; playOut asks
// for no target when the batsman is bowled.
Vec2 DeliveryLayer::flightTarget(BallResult result) const {
    const float w = visibleSize.width, h = visibleSize.height;
    switch (result) {
        case BallResult::Caught: return {w * 0.6f, h};
        case BallResult::DotBall: return {w * 0.6f, 0.0f};
        case BallResult::Six: return markers[kSixMarker]->position();
        case BallResult::Four: return markers[kFourMarker]->position();
        case BallResult::Three: return markers[kThreeMarker]->position();
        case BallResult::Two: return markers[kTwoMarker]->position();
        default: return markers[kOneMarker]->position();
    }
}

void DeliveryLayer::playOut(BallResult result) {
    lastResult = result;
    // A missed ball must carry on to the stumps, where ballReachedStumps plays the wicket
    // animation and hides it.
    if (result != BallResult::BowledMissed) ball->stopAllActions();

    engine::Audio& audio = engine::Audio::instance();
    const PlayOutTiming timing = playOutTiming(result);
    std::vector<RefPtr<engine::FiniteTimeAction>> steps;
    if (isBowled(result)) {
        audio.playEffect("sounds/bowled.mp3");
        if (vibratesWhenBowled()) NativeUtils::vibrate();
    } else {
        audio.playEffect("sounds/bat_shot1.mp3");
        steps.push_back(engine::MoveTo::create(timing.flight, flightTarget(result)));
    }
    // The steps run in order on the ball, so the score changes only after the flight has ended,
    // and nextEvent follows after the wait. Stopping the ball's actions before then would drop the
    // steps still to come.
    steps.push_back(engine::CallFunc::create([this, result] { scoreStep(result); }));
    steps.push_back(engine::DelayTime::create(timing.wait));
    steps.push_back(engine::CallFunc::create([this] { nextEvent(); }));
    ball->runAction(engine::Sequence::create(std::move(steps)));
}

// Counts one ball per call, whatever the result. A negative code is a wicket and adds no runs; 0
// adds only the ball, and 4 adds four runs.
void DeliveryLayer::trackeScore(int code) {
    ball->setVisible(false);
    lastOutcome = code;
    balls += 1;
    if (code < 0)
        wickets += 1;
    else
        runs += code;
}
