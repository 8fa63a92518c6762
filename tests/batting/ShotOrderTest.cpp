// The order in which a shot time is tried against a delivery's windows.

#include "tests/support/BattingFixture.h"

#include "batting/Bowling.h"

namespace {

using R = BallResult;

// Puts one crafted delivery with known windows in place of the usual ones, then asks
// evaluateShot() about shot times rising from 0.25 to 2.5. For each time it checks the result and
// how long the result waits before it is played out. The crafted delivery must be in place before
// createBowling() is called.
class ShotOrderTest : public BattingFixture {};

TEST_F(ShotOrderTest, TheFirstWindowHoldingTheShotTimeDecides) {
    useDeliveryEverywhere(craftedDelivery());
    std::shared_ptr<Bowling> delivery = Bowling::createBowling("Medium", 1);
    struct Case {
        float t;
        R result;
        // Counted from the shot, so t plus this value is a fixed moment for a result: Caught gives
        // 0.5625 + 0.3125 = 0.875 and also 0.625 + 0.25 = 0.875.
        float playOutAfter;  // at or below 0: at once
        const char* why;
    };
    // A window leaves out its lower bound and takes in its upper one: 0.5 is still too early for
    // the catch, while 0.625 is caught. The bounds tried are binary fractions that a float holds
    // exactly, so rounding cannot push them across.
    const Case cases[] = {
        {0.25f, R::BowledEarly, 1.75f, "before the catch window: bowled when the ball arrives"},
        {0.5f, R::BowledEarly, 1.5f, "on the catch window's lower bound: still too early"},
        {0.5625f, R::Caught, 0.3125f, "inside the catch window"},
        {0.625f, R::Caught, 0.25f, "on the catch window's upper bound"},
        {0.75f, R::Six, -0.0625f, "on the four's lower bound: the six's alone"},
        {0.8f, R::Six, -0.1125f, "six and four overlap: the six is tried first"},
        {0.84375f, R::Four, 0.09375f, "past the six: the four"},
        {0.9375f, R::Three, -0.125f, "the three plays out before its window: at once"},
        {1.125f, R::Two, 0.0f, "the two, played out on the shot"},
        {1.3125f, R::BowledMissed, 0.0f, "between windows, before oneTime1: missed"},
        {1.4375f, R::PushedSingle, 0.0f, "the pushed single"},
        {1.5f, R::PushedSingle, -0.0625f, "the dot ball's lower bound is the single's"},
        {1.5625f, R::DotBall, 0.0f, "the dot ball"},
        {1.75f, R::One, 0.0f, "the one after oneTime1"},
        {1.9f, R::BowledLate, 0.1f, "too late for any stroke, before the stumps"},
        {2.0f, R::BowledMissed, 0.0f, "at the stumps"},
        {2.5f, R::BowledMissed, 0.0f, "after the stumps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const ShotDecision decision = evaluateShot(*delivery, c.t);
        // Compared as text, so a failure prints the names of both results.
        EXPECT_EQ(resultName(decision.result), std::string(resultName(c.result)));
        // Times such as 1.9 have no exact float form, hence the small tolerance.
        EXPECT_NEAR(decision.playOutAfter, c.playOutAfter, 1e-6);
    }
}

}  // namespace
