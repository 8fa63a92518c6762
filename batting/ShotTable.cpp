/*
 * Judges a shot time against a delivery's windows, and turns a needle stop into such a shot time
 * for the computer batsman. Both paths walk the header's tables from the top and take the first
 * row that fits, so row order is part of the rules. The results then map to score codes and names.
 */
#include "batting/ShotTable.h"

#include "batting/Bowling.h"

namespace {

float valueOf(const Bowling& delivery, const char* key) { return key ? delivery.getBallAtrribute(key) : 0.0f; }

}  // namespace

ShotDecision evaluateShot(const Bowling& delivery, float t) {
    for (const ShotWindow& window : kShotOrder) {
        // The null test comes first so that a missing lower bound is never looked up as a key.
        const bool aboveLower = !window.above || t > delivery.getBallAtrribute(window.above);
        const float upper = delivery.getBallAtrribute(window.upTo);
        const bool belowUpper = window.upToIncluded ? t <= upper : t < upper;
        // With "catchTime1" 0.8 and "ballTimeFull" 1.5, a shot at exactly 0.8 is BowledEarly and
        // plays out 0.7 s later.
        if (aboveLower && belowUpper) return {window.result, delivery.getBallAtrribute(window.playsOutAt) - t};
    }
    return {kNoWindowHeld, 0.0f};
}

const DialBand* dialBandAt(float offset) {
    for (const DialBand& band : kDialBands)
        if (offset >= band.from && offset < band.to) return &band;
    // Bands are half-open and adjoin, so 35 falls in the second band, while 840 reaches this line.
    return nullptr;
}

float bandShotTime(const DialBand& band, const Bowling& delivery) {
    // A null second key halves the first: "catchTime1" 0.8 gives 0.4, early enough for
    // evaluateShot to return BowledEarly.
    return (valueOf(delivery, band.first) + valueOf(delivery, band.second)) / 2.0f;
}

int outcomeCode(BallResult result) {
    switch (result) {
        case BallResult::BowledEarly:
        case BallResult::BowledLate:
        case BallResult::BowledMissed: return -1;
        case BallResult::Caught: return -2;
        case BallResult::DotBall: return 0;
        case BallResult::PushedSingle:
        case BallResult::One: return 1;
        case BallResult::Two: return 2;
        case BallResult::Three: return 3;
        case BallResult::Four: return 4;
        case BallResult::Six: return 6;
    }
    return 0;
}

bool isBowled(BallResult result) { return outcomeCode(result) == -1; }

const char* resultName(BallResult result) {
    switch (result) {
        case BallResult::BowledEarly: return "bowled (early)";
        case BallResult::Caught: return "caught";
        case BallResult::DotBall: return "dot ball";
        case BallResult::PushedSingle: return "one run (pushed)";
        case BallResult::Six: return "six";
        case BallResult::Four: return "four";
        case BallResult::Three: return "three";
        case BallResult::Two: return "two";
        case BallResult::One: return "one";
        case BallResult::BowledLate: return "bowled (late)";
        case BallResult::BowledMissed: return "bowled (missed)";
    }
    return "?";
}
