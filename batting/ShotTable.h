// The rules that turn one delivery and one shot time into the result of a ball, kept as data
// so the scenes, the tests and the autoplayer read the same tables:
//  - kShotOrder: the delivery's time windows in the order they are tried; the first that
//    holds the shot time decides. Each window is open at its lower bound and closed at its
//    upper bound, so a shot exactly on a lower bound belongs to the row before.
//  - kDialBands: where the bowling needle stops (points from the dial bar's left end) picks
//    the computer batsman's shot time from the delivery's windows.
#pragma once

#include <cstddef>

class Bowling;

enum class BallResult {
    BowledEarly,  // the stroke came at or before the catch window: stumps broken
    Caught,
    DotBall,
    PushedSingle,  // a single pushed into the off side
    Six,
    Four,
    Three,
    Two,
    One,
    BowledLate,    // no window held, but the ball was not yet at the stumps
    BowledMissed,  // the ball reached the stumps before any stroke
};

struct ShotWindow {
    BallResult result;
    const char* above;  // lower bound, excluded; null: no lower bound
    const char* upTo;   // upper bound
    bool upToIncluded;
    const char* playsOutAt;  // the delivery's moment the result is played out at
};

inline constexpr ShotWindow kShotOrder[] = {
    {BallResult::BowledEarly, nullptr, "catchTime1", true, "ballTimeFull"},
    {BallResult::Caught, "catchTime1", "catchTime2", true, "catchHitTime"},
    {BallResult::DotBall, "noRunTime1", "noRunTime2", true, "noRunHitTime"},
    {BallResult::PushedSingle, "preRunTime1", "preRunTime2", true, "preRunHitTime"},
    {BallResult::Six, "sixTime1", "sixTime2", true, "sixHitTime"},
    {BallResult::Four, "fourTime1", "fourTime2", true, "fourHitTime"},
    {BallResult::Three, "threeTime1", "threeTime2", true, "threeHitTime"},
    {BallResult::Two, "twoTime1", "twoTime2", true, "twoHitTime"},
    {BallResult::One, "oneTime1", "oneTime2", true, "oneHitTime"},
    {BallResult::BowledLate, "oneTime1", "ballTimeFull", false, "ballTimeFull"},
};
// When no window holds, the batsman missed: bowled, played out at once.
inline constexpr BallResult kNoWindowHeld = BallResult::BowledMissed;

// The shot time of a band is the mean of two of the delivery's numbers, an absent one
// counting as 0: ("sixTime1" + "sixTime2") / 2, "catchTime1" / 2, or 0.
struct DialBand {
    float from;  // included
    float to;    // excluded
    const char* first;
    const char* second;
    // What the band gives with the shipped deliveries, and the colour the dial shows it in: the
    // four, three and two windows reach back beneath stronger ones, so their bands give a six,
    // a four and a three.
    BallResult painted;
};

inline constexpr DialBand kDialBands[] = {
    {0, 35, "sixTime1", "sixTime2", BallResult::Six},
    {35, 39, "catchTime1", "catchTime2", BallResult::Caught},
    {39, 86, "noRunTime1", "noRunTime2", BallResult::DotBall},
    {86, 91, "catchTime1", nullptr, BallResult::BowledEarly},
    {91, 156, "twoTime1", "twoTime2", BallResult::Three},
    {156, 162, "catchTime1", "catchTime2", BallResult::Caught},
    {162, 245, "threeTime1", "threeTime2", BallResult::Four},
    {245, 253, "oneTime2", "ballTimeFull", BallResult::BowledLate},
    {253, 341, "fourTime1", "fourTime2", BallResult::Six},
    {341, 372, nullptr, nullptr, BallResult::BowledEarly},
    {372, 467, "sixTime1", "sixTime2", BallResult::Six},
    {467, 498, "catchTime1", "catchTime2", BallResult::Caught},
    {498, 586, "fourTime1", "fourTime2", BallResult::Six},
    {586, 596, nullptr, nullptr, BallResult::BowledEarly},
    {596, 676, "threeTime1", "threeTime2", BallResult::Four},
    {676, 685, "catchTime1", nullptr, BallResult::BowledEarly},
    {685, 747, "twoTime1", "twoTime2", BallResult::Three},
    {747, 753, "catchTime1", "catchTime2", BallResult::Caught},
    {753, 801, "preRunTime1", "preRunTime2", BallResult::PushedSingle},
    {801, 806, "catchTime1", nullptr, BallResult::BowledEarly},
    {806, 840, "fourTime1", "fourTime2", BallResult::Six},
};

struct ShotDecision {
    BallResult result;
    // Seconds from the shot to the play-out; at or below 0 it plays out at once.
    float playOutAfter;
};

// The first row of kShotOrder holding shotTime, with its play-out moment.
ShotDecision evaluateShot(const Bowling& delivery, float shotTime);

// The band the needle offset falls in; null below 0 or from 840 on (the previous ball's shot
// time is kept then).
const DialBand* dialBandAt(float offset);
float bandShotTime(const DialBand& band, const Bowling& delivery);

// The code the score keeping counts: -1 bowled, -2 caught, 0 dot ball, else the runs.
int outcomeCode(BallResult result);
bool isBowled(BallResult result);
// "six", "caught", ... for log lines and test messages.
const char* resultName(BallResult result);
