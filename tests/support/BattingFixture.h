// A headless game with the shipped documents installed and registered and the three sprite
// sheets loaded, as after the loading scene, plus helpers that play balls the way a player
// does: a tap at a computed moment of a batting ball, or the needle stopped on a band of the
// dial (placed exactly, then a real tap).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "batting/DeliveryLayer.h"
#include "batting/GameNetPractice.h"
#include "batting/GamePlay.h"
#include "batting/ShotTable.h"
#include "batting/TimingFeedback.h"
#include "bridge/desktop/DesktopServices.h"
#include "competition/Match.h"
#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/plist/PlistIO.h"
#include "engine/scene/SpriteFrameCache.h"
#include "testing/HeadlessGame.h"
#include "tests/support/Documents.h"
#include "tests/support/SpriteSheets.h"

class BattingFixture : public ::testing::Test {
protected:
    // Somewhere on the pitch that is no button.
    static constexpr float kPitchX = 640, kPitchY = 300;

    void SetUp() override {
        ListManager::getInstance()->clearForTests();
        crease_test::installShippedDocuments(game.writablePath());
        ASSERT_TRUE(crease_test::loadSpriteSheets());
        services().clearRecordedCalls();
        services().setSignedIn(false);
        prefs().setBool(PreferenceKeys::kFirstHelp, false);
    }

    void TearDown() override {
        game.director().reset();
        services().clearRecordedCalls();
        services().setSignedIn(false);
        ListManager::getInstance()->clearForTests();
    }

    // Every entry of the registered "bowling" document becomes this one delivery, so whatever
    // the plan picks is known.
    static void useDeliveryEverywhere(const engine::PlistDict& entry) {
        engine::PlistArray three(3, engine::PlistValue(entry));
        engine::PlistDict types;
        for (const char* difficulty : {"Easy", "Medium", "Difficult"}) types[difficulty] = engine::PlistValue(three);
        engine::PlistDict document;
        document["Ball Types"] = engine::PlistValue(types);
        ListManager::getInstance()->resetMap(document, kBowlingDocument.key);
    }

    // An entry of the shipped "Bowling.plist".
    static engine::PlistDict shippedDelivery(const std::string& difficulty, int index) {
        engine::PlistDict document =
            engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/Bowling.plist").root.asDict();
        return document["Ball Types"].asDict()[difficulty].asArray().at(std::size_t(index)).asDict();
    }

    // A delivery of whole binary fractions of a second, so every bound is exact: the ball
    // passes the bat around 1 s and reaches the stumps at 2 s. The six and four windows
    // overlap, and the three is played out before its window opens.
    static engine::PlistDict craftedDelivery() {
        engine::PlistDict d;
        const std::pair<const char*, double> times[] = {
            {"halfBallTime", 1.0},   {"ballTimeFull", 2.0},    {"catchTime1", 0.5},      {"catchTime2", 0.625},
            {"catchHitTime", 0.875}, {"sixTime1", 0.625},      {"sixTime2", 0.8125},     {"sixHitTime", 0.6875},
            {"fourTime1", 0.75},     {"fourTime2", 0.875},     {"fourHitTime", 0.9375},  {"threeTime1", 0.875},
            {"threeTime2", 1.0},     {"threeHitTime", 0.8125}, {"twoTime1", 1.0},        {"twoTime2", 1.25},
            {"twoHitTime", 1.125},   {"preRunTime1", 1.375},   {"preRunTime2", 1.5},     {"preRunHitTime", 1.4375},
            {"noRunTime1", 1.5},     {"noRunTime2", 1.625},    {"noRunHitTime", 1.5625}, {"oneTime1", 1.6875},
            {"oneTime2", 1.8125},    {"oneHitTime", 1.75},
        };
        for (const auto& [key, value] : times) d[key] = engine::PlistValue(value);
        engine::PlistDict pitch, stumps;
        pitch["x"] = engine::PlistValue(0.25);
        pitch["y"] = engine::PlistValue(0.15);
        stumps["x"] = engine::PlistValue(0.0703125);
        stumps["y"] = engine::PlistValue(0.21875);
        d["Position"] = engine::PlistValue(engine::PlistArray{engine::PlistValue(pitch), engine::PlistValue(stumps)});
        return d;
    }

    static DesktopServices& services() { return DesktopServices::instance(); }
    static engine::Preferences& prefs() { return engine::Preferences::instance(); }

    static std::shared_ptr<Match> quickMatch(bool playerBatsFirst, int overs = 1, const std::string& a = "India",
                                             const std::string& b = "Australia") {
        std::shared_ptr<Match> match = Match::createMatch();
        match->setTeamA(a);
        match->setTeamB(b);
        match->setOver(overs);
        match->setTime(10.5f);
        match->setFirstbat(playerBatsFirst);
        match->setTossStatus(true);
        return match;
    }

    GamePlay* startMatch(const std::shared_ptr<Match>& match) {
        game.run(GamePlay::scene(match));
        game.frame();
        return game.layer<GamePlay>();
    }

    // The nets' record as the practice menu leaves it: India, the player batting or bowling.
    static std::shared_ptr<Match> practiceMatch(bool playerBats) {
        std::shared_ptr<Match> match = Match::createMatch();
        match->setFirstbat(playerBats);
        match->setIsPractice(true);
        match->setTeamA("India");
        return match;
    }

    GameNetPractice* startPractice(bool playerBats) {
        game.run(GameNetPractice::scene(practiceMatch(playerBats)));
        game.frame();
        return game.layer<GameNetPractice>();
    }

    // The match or practice layer running now (null once the scene has moved on).
    DeliveryLayer* scene() const { return game.layer<DeliveryLayer>(); }

    // Until the scene waits for the player's touch on a new ball.
    bool waitForBall(double maxSeconds = 8.0) {
        return game.advanceUntil([this] { return scene() && scene()->awaitsTouch(); }, maxSeconds);
    }

    // A tap when exactly `t` seconds of the batting ball have gone: whole frames up to the
    // last one before t, one shorter frame to reach it, then the touch (a touch is handled
    // before the frame's clock moves on).
    void tapAtShotTime(float t) {
        reachShotTime(t);
        game.tap(kPitchX, kPitchY);
    }
    void reachShotTime(float t) {
        DeliveryLayer* layer = scene();
        ASSERT_TRUE(layer && layer->awaitsTouch() && layer->view().batting);
        while (layer->view().shotTime + engine::HeadlessGame::kFrame < t) game.frame();
        const float rest = t - layer->view().shotTime;
        if (rest > 0.0f) {
            game.director().pollEvents();
            game.director().tick(rest);
        }
        ASSERT_EQ(layer->view().shotTime, t);
    }

    // Stops the needle exactly `offset` points from the dial bar's left end with a tap.
    void stopNeedleAt(float offset) {
        DeliveryLayer* layer = scene();
        ASSERT_TRUE(layer && layer->awaitsTouch() && !layer->view().batting);
        layer->view().needle->stopAllActions();
        layer->view().needle->setPositionX(layer->view().dialLeft + offset);
        game.tap(kPitchX, kPitchY);
    }

    // The middle of the longest stretch of moments a stroke gives `wanted` (windows may reach
    // beneath stronger ones, so a window's own middle may give something else); -1 if none.
    static float strokeTimeFor(const Bowling& d, BallResult wanted) {
        if (wanted == BallResult::BowledEarly) return d.getBallAtrribute("catchTime1") / 2.0f;
        constexpr float kStep = 0.0001f;
        const float last = d.getBallAtrribute("oneTime1");
        float bestFrom = -1.0f, bestLength = 0.0f, from = -1.0f;
        for (int k = 1; k * kStep <= last + kStep; ++k) {
            const float t = k * kStep;
            const bool gives = t <= last && evaluateShot(d, t).result == wanted;
            if (gives && from < 0) from = t;
            if (!gives && from >= 0) {
                if (t - from > bestLength) bestFrom = from, bestLength = t - from;
                from = -1.0f;
            }
        }
        return bestFrom < 0 ? -1.0f : bestFrom + (bestLength - kStep) / 2.0f;
    }

    static float bandMiddleFor(BallResult wanted) {
        for (const DialBand& band : kDialBands)
            if (band.painted == wanted) return (band.from + band.to) / 2.0f;
        ADD_FAILURE() << "no band gives " << resultName(wanted);
        return 0.0f;
    }

    // Plays the next ball for `wanted` (batting: the stroke's moment; bowling: the needle on a
    // band painted with it) and returns once the scene has decided what follows the ball.
    void playBall(BallResult wanted) {
        ASSERT_TRUE(waitForBall()) << "no ball came";
        DeliveryLayer* layer = scene();
        const std::size_t planBefore = layer->view().plan.size();
        if (layer->view().batting) {
            const float t = strokeTimeFor(*layer->currentDelivery(), wanted);
            if (t >= 0.0f) tapAtShotTime(t);
        } else {
            stopNeedleAt(bandMiddleFor(wanted));
        }
        ASSERT_TRUE(
            game.advanceUntil([&] { return scene() != layer || layer->view().plan.size() != planBefore; }, 10.0));
        if (scene() == layer) {
            ASSERT_EQ(layer->view().lastResult, wanted);
        }
    }

    // Presses on through an over, wicket or innings-end panel if one is up.
    void pressOn() {
        auto* match = game.layer<GamePlay>();
        if (!match) return;
        if (match->view().overPanel->isVisible()) game.tap(950, 125);
        if (match->view().inningsPanel->isVisible()) game.tap(640, 153);
    }

    // Through the over, wicket or innings-end panel that may follow the ball just played.
    void pastPanels() {
        game.advanceUntil(
            [this] {
                auto* play = game.layer<GamePlay>();
                return !play || play->awaitsTouch() || play->view().overPanel->isVisible() ||
                       play->view().inningsPanel->isVisible();
            },
            10.0);
        pressOn();
    }

    // Through whatever follows the ball just played, to the next live ball.
    void toNextBall() {
        pastPanels();
        ASSERT_TRUE(waitForBall());
    }

    void playBalls(const std::vector<BallResult>& balls) {
        for (BallResult ball : balls) {
            playBall(ball);
            if (HasFatalFailure()) return;
            pressOn();
        }
    }

    static std::vector<BallResult> times(int n, BallResult ball) {
        return std::vector<BallResult>(std::size_t(n), ball);
    }

    // Frames until the effect is heard (-1: not within the limit).
    int framesUntilEffect(const std::string& effect, int limit = 300) {
        const std::size_t heard = game.effectsPlayed().size();
        for (int frame = 1; frame <= limit; ++frame) {
            game.frame();
            const std::vector<std::string> effects = game.effectsPlayed();
            for (std::size_t i = heard; i < effects.size(); ++i)
                if (effects[i] == effect) return frame;
        }
        return -1;
    }

    std::size_t callCount(const char* name) const { return services().callCount(name); }

    // The piece of the timing strip under its mark.
    static const engine::Sprite* pieceUnderMark(const TimingFeedback::View& strip) {
        const float x = strip.mark->position().x;
        for (const auto& piece : strip.segments) {
            const float half = piece->contentSize().width * piece->scaleX() * 0.5f;
            if (x >= piece->position().x - half && x <= piece->position().x + half) return piece.get();
        }
        return nullptr;
    }

    engine::HeadlessGame game;
};
