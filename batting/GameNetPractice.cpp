/*
 * Runs an endless practice session on the ball play of DeliveryLayer. init builds the ground, the
 * plan of deliveries, the dial and the labels, then books the first release (batting) or leaves
 * the needle sweeping for the first touch (bowling). Touches come back through strokePlayed and
 * needleStopped as timing feedback; a ball's result goes through scoreStep, which counts it, to
 * nextEvent, which books the next ball and refills an empty plan.
 */
#include "batting/GameNetPractice.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "screens/GameMenu.h"

using engine::RefPtr;

namespace {

const char* const kRunSound = "sounds/runsound.mp3";
const char* const kBoundary = "sounds/six.mp3";

engine::Audio& audio() { return engine::Audio::instance(); }

}  // namespace

RefPtr<engine::Scene> GameNetPractice::scene(std::shared_ptr<Match> match) {
    return engine::sceneWithLayer<GameNetPractice>(std::move(match));
}

bool GameNetPractice::init() {
    if (!Layer::init()) return false;
    if (!match) {
        engine::logLine("GameNetPractice: practice needs its record");
        return false;
    }
    // The positions below are worked out from the visible size read here, so this comes first.
    readVisibleArea();
    isBatting = match->getFirstbat();
    audio().stopBackgroundMusic();

    const float w = visibleSize.width, h = visibleSize.height;
    RefPtr<engine::Sprite> ground = engine::Sprite::create("net/bg.jpg");
    if (ground) {
        ground->setPosition(w * 0.5f + visibleOrigin.x, h * 0.5f + visibleOrigin.y);
        addChild(ground, 0);
    }
    if (auto shade = engine::Sprite::create("morning/black_bg.png")) {
        shade->setPosition(w - shade->contentSize().width * 0.5f, h * 0.5f);
        addChild(shade, 3);
    }
    addBall(100);
    addWicket(12);
    addMarkers(50);
    addDialBar({w * 0.5f, h * 0.775f}, 200);
    planner = Over::createOver();
    plan = planner->getOvers(kPracticeLevel, kPracticeBalls);
    addNeedle(200);
    addBatsman("Practice", 0.1f, {w * 0.16f, h * 0.31f}, 100);
    buildWicketAnimation();

    addScoreLabels();
    feedback.build(this, {w * 0.5f, h * 0.9f}, {w * 0.5f, h * 0.84f}, 250);

    // The sweep follows the current delivery, so the plan has to exist by now.
    sweepNeedle();
    if (isBatting) {
        needle->setVisible(false);
        dialBar->setVisible(false);
    }
    listenForStrokes();
    if (isBatting) {
        scheduleNextBall(3.0f);
        armed = false;
    } else {
        // No ball is booked on this side: the needle is already sweeping and the first touch
        // bowls, so touches must count at once.
        armed = true;
    }
    addPauseButton(300);
    return true;
}

void GameNetPractice::newBall() { feedback.hide(); }

void GameNetPractice::strokePlayed(const Bowling& delivery, float shotTime) { feedback.showStroke(delivery, shotTime); }

void GameNetPractice::needleStopped(const DialBand* band) {
    if (!band) return;
    feedback.flashBand(*band, dialLeft, dialBar->position().y, dialBar->contentSize().height * dialBar->scaleY());
}

DeliveryLayer::PlayOutTiming GameNetPractice::playOutTiming(BallResult) const { return {0.6f, 0.5f}; }

void GameNetPractice::scoreStep(BallResult result) {
    switch (result) {
        case BallResult::Caught:
            // trackeScore runs last, so runs and lastOutcome still stand as before this ball: a
            // catch is silent on 0 or right after a wicket.
            if (runs != 0 && lastOutcome >= 0) audio().playEffect("sounds/catch.mp3");
            break;
        case BallResult::PushedSingle:
        case BallResult::One:
        case BallResult::Two:
        case BallResult::Three: audio().playEffect(kRunSound); break;
        case BallResult::Four:
        case BallResult::Six: audio().playEffect(kBoundary); break;
        default: break;
    }
    trackeScore(outcomeCode(result));
}

void GameNetPractice::nextEvent() {
    showScore();
    batsman.settle();
    needle->setVisible(false);
    armed = false;
    // With the 0.5 second wait from playOutTiming, the next ball starts 2.5 seconds after the
    // score step. The pop below runs before that, so the timer finds the next delivery at the back
    // of the plan.
    scheduleNextBall(2.0f);

    if (!plan.empty()) plan.pop_back();
    if (plan.empty()) {
        // Batting gets fresh deliveries; bowling goes round the same ones again, reshuffled.
        plan = planner->getOvers(kPracticeLevel, isBatting ? kPracticeBalls : 0);
    }
}

void GameNetPractice::pauseButtonMethod() {
    // Only the panel shown last can come back, so an older one is dropped.
    if (pausePanel) pausePanel->removeFromParent();
    pausePanel = engine::Sprite::create("break.jpg");
    // Without its picture the panel is still there to carry the buttons that lead back into play.
    if (!pausePanel) pausePanel = engine::Sprite::create();
    pausePanel->setPosition(640, 360);
    addChild(pausePanel, 600);
    fillPausePanel(pausePanel.get());
    pauseButton->setVisible(false);
    audio().playBackgroundMusic("sounds/Gamebgmusic.mp3", true);
}

void GameNetPractice::pauseMethods(engine::Ref* sender) {
    audio().playEffect("sounds/click.mp3");
    engine::Director& director = engine::Director::instance();
    switch (senderTag(sender)) {
        case kResume: resumeFromPause(); break;
        case kRestart:
            // The pause panel stands over a paused director; it has to run again or the new scene
            // would stand still.
            director.resume();
            director.replaceScene(GameNetPractice::scene(match));
            break;
        case kSettings: openSettings(); break;
        case kMainMenu:
            director.resume();
            director.replaceScene(GameMenu::scene());
            break;
        default: break;
    }
}
