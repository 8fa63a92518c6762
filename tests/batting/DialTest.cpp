// Bowling: where the needle stops on the dial picks the computer batsman's shot time.

#include "tests/support/BattingFixture.h"

#include <cmath>

namespace {

using R = BallResult;

// The tests here let the computer bat, stop the needle at a chosen offset from the dial's left end
// and compare the shot time with one worked out from the delivery's own named times.
class DialTest : public BattingFixture {
protected:
    GamePlay* bowlFirst() {
        GamePlay* play = startMatch(quickMatch(false, 2));
        // A failed check is recorded and the function carries on, since gtest's fatal ASSERT
        // macros can only be used in functions that return void.
        EXPECT_TRUE(play && play->awaitsTouch());
        return play;
    }
    // A null name counts as 0, so two nulls give 0, the shot time expected off the bands when no
    // ball came before.
    static float mean(const Bowling& d, const char* a, const char* b) {
        return ((a ? d.getBallAtrribute(a) : 0.0f) + (b ? d.getBallAtrribute(b) : 0.0f)) / 2.0f;
    }
};

TEST_F(DialTest, EachBandHoldsItsLowerEdgeAndNotItsUpperEdge) {
    struct Case {
        float offset;
        bool justBelow;  // the last place on the bar before the offset
        const char* first;
        const char* second;
    };
    // These edges are written out by hand so that a change to kDialBands shows up here; the loop
    // below takes its edges from the table and would simply follow it.
    std::vector<Case> cases = {
        {35.0f, false, "catchTime1", "catchTime2"},
        {341.0f, true, "fourTime1", "fourTime2"},
        {341.0f, false, nullptr, nullptr},
        {840.0f, true, "fourTime1", "fourTime2"},
    };
    for (const DialBand& band : kDialBands) {
        cases.push_back({band.from, false, band.first, band.second});
        cases.push_back({band.to, true, band.first, band.second});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("needle ") + (c.justBelow ? "just below " : "at ") + std::to_string(c.offset));
        GamePlay* play = bowlFirst();
        const float left = play->view().dialLeft;
        // The step is taken from the place on the screen, not from the offset. With left at 300,
        // floats near 335 lie 2^-15 apart but near 35 only 2^-18, so a step taken at 35 would
        // vanish once left is added.
        const float x = c.justBelow ? std::nextafter(left + c.offset, 0.0f) : left + c.offset;
        stopNeedleAt(x - left);
        EXPECT_FALSE(play->view().armed);
        EXPECT_EQ(play->view().shotTime, mean(*play->currentDelivery(), c.first, c.second));
    }
}

TEST_F(DialTest, OffTheBandsTheShotTimeOfThePreviousBallStays) {
    GamePlay* play = bowlFirst();
    stopNeedleAt(840.0f);
    EXPECT_EQ(play->view().shotTime, 0.0f) << "no ball before the first";
    toNextBall();
    stopNeedleAt(10.0f);
    const float previous = play->view().shotTime;
    EXPECT_GT(previous, 0.0f);
    // The upper edge of the last band, a place beyond it and one left of the bar. The balls follow
    // each other, so the time set at 10 has to survive three misses in a row.
    for (float offset : {840.0f, 900.0f, -0.5f}) {
        SCOPED_TRACE("needle at " + std::to_string(offset));
        toNextBall();
        stopNeedleAt(offset);
        EXPECT_EQ(play->view().shotTime, previous);
    }
}

TEST_F(DialTest, AStrokeStillDueWhenTheBallHitsTheStumpsIsNotCountedAgain) {
    // Easy balls three times as slow as the others: a six's moment on one is later than the
    // stumps on the other, and a needle off the bands carries it over.
    engine::PlistDict slow = craftedDelivery(), quick = craftedDelivery();
    for (auto& [key, value] : slow)
        if (key != "Position") value = engine::PlistValue(value.asDouble() * 3);
    useDeliveryEverywhere(quick);
    engine::PlistDict document = ListManager::getInstance()->GetPlistData(kBowlingDocument.key);
    engine::PlistDict types = document["Ball Types"].asDict();
    types["Easy"] = engine::PlistValue(engine::PlistArray(3, engine::PlistValue(slow)));
    document["Ball Types"] = engine::PlistValue(types);
    // The changes so far are in local copies. They go back to the list manager before startMatch
    // so that the match bowls from them.
    ListManager::getInstance()->resetMap(document, kBowlingDocument.key);

    GamePlay* play = startMatch(quickMatch(false, 2));
    bool afterSlowSix = false;
    // Eleven of the twelve balls in two overs, so the innings cannot run out and change sides
    // during the search.
    for (int ball = 0; ball < 11; ++ball) {
        if (ball > 0) toNextBall();
        const bool slowBall = play->currentDelivery()->getBallAtrribute("ballTimeFull") > 3.0f;
        if (afterSlowSix && !slowBall) {
            const int counted = play->view().balls;
            stopNeedleAt(840.0f);
            // Without this the test would prove nothing: the time carried over must fall no
            // earlier than the moment the quick ball reaches the stumps.
            ASSERT_GE(play->view().shotTime, play->currentDelivery()->getBallAtrribute("ballTimeFull"));
            game.advance(4.0);
            EXPECT_EQ(play->view().balls, counted + 1);
            EXPECT_EQ(play->view().lastResult, R::BowledMissed);
            return;
        }
        stopNeedleAt(slowBall ? 10.0f : 60.0f);
        afterSlowSix = slowBall;
    }
    // Which delivery comes next is not set by the test, so a run without the needed pair fails
    // instead of passing unchecked.
    FAIL() << "no quick ball came after a slow one";
}

TEST_F(DialTest, EveryShippedDeliveryGivesEachBandItsPaintedResult) {
    for (const char* difficulty : {"Easy", "Medium", "Difficult"}) {
        for (int index = 0; index < 3; ++index) {
            useDeliveryEverywhere(shippedDelivery(difficulty, index));
            for (const DialBand& band : kDialBands) {
                SCOPED_TRACE(std::string(difficulty) + " " + std::to_string(index) + ", band from " +
                             std::to_string(int(band.from)));
                GamePlay* play = bowlFirst();
                // The middle of the band keeps clear of its edges, which have a test of their own.
                stopNeedleAt((band.from + band.to) / 2.0f);
                ASSERT_TRUE(game.advanceUntil([&] { return play->view().balls == 1; }, 4.0));
                EXPECT_EQ(resultName(play->view().lastResult), std::string(resultName(band.painted)));
                if (isBowled(band.painted)) {
                    EXPECT_EQ(play->view().wicket->numberOfRunningActions(), 1) << "the stumps are broken";
                }
                // Nothing still pending for the ball counts it twice.
                game.advance(2.5);
                EXPECT_EQ(play->view().balls, 1);
            }
        }
    }
}

}  // namespace
