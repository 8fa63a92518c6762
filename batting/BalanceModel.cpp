/*
 * Estimates results by weighing each 1/60 s frame with the Gaussian chance that a touch lands in
 * it. The constructor tabulates what a batting touch in each frame yields for every delivery.
 * tacticsFor searches those tables for the best batting aim, and the dial's bands for the best
 * bowling target, by expected runs. play then simulates matches with these tactics and random
 * errors, and tallies both innings. The document must be registered with ListManager before
 * construction.
 */
#include "batting/BalanceModel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "batting/Over.h"
#include "data/ListManager.h"
#include "engine/base/Random.h"

namespace {

// The position here is the difficulty index used by entries, Tactics and Tally, and the text is
// the key looked up in the document.
const char* const kDifficultyNames[BalanceModel::kDifficulties] = {"Easy", "Medium", "Difficult"};

// The model person waits this long after the needle starts before aiming at a crossing, so an
// early touch still falls on the sweep.
constexpr double kNeedleSettle = 0.6;
// Errors beyond this many standard deviations are too rare to count.
constexpr double kTail = 6.0;

// The standard normal distribution function: 0.5 at x = 0.
double normalBelow(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// A negative outcome code is a wicket, and any other code is the runs scored.
double valueOf(BallResult result) {
    const int code = outcomeCode(result);
    return code < 0 ? -BalanceModel::kWicketRuns : double(code);
}

// The shot time after k frames, added up frame by frame as the scene does.
float shotTimeAfter(int frames) {
    // Multiplying by the frame count would round differently and could put a time on the other
    // side of a shot window's edge.
    float t = 0.0f;
    for (int i = 0; i < frames; ++i) t += float(BalanceModel::kFrame);
    return t;
}

// Floor, not truncation, so that times before zero stay apart from frame 0: -0.01 s is frame -1.
int frameOf(double seconds) { return int(std::floor(seconds / BalanceModel::kFrame)); }

// The chance that a touch aimed at `aim` with error `sigma` falls in frame k.
double frameChance(int k, double aim, double sigma) {
    // The area under the error curve between the frame's two ends. With sigma 0.05 and the aim in
    // the middle of a frame, that frame gets about 0.13.
    const double dt = BalanceModel::kFrame;
    return normalBelow(((k + 1) * dt - aim) / sigma) - normalBelow((k * dt - aim) / sigma);
}

const DialBand* bandUnder(double offset) {
    if (const DialBand* band = dialBandAt(float(offset))) return band;
    // Only the very ends of the sweep lie outside every band; the band beside them stands in.
    return dialBandAt(offset < 0 ? 0.0f : 839.99f);
}

}  // namespace

// The spreads are in seconds: 0.090 is 5.4 frames, against the expert's 1.5.
const BalanceModel::Person BalanceModel::kNovice{"novice", 0.090, 0.080};
const BalanceModel::Person BalanceModel::kAverage{"average", 0.050, 0.040};
const BalanceModel::Person BalanceModel::kExpert{"expert", 0.025, 0.020};

BalanceModel::BalanceModel() {
    const engine::PlistDict document = ListManager::getInstance()->GetPlistData(kBowlingDocument.key);
    for (int d = 0; d < kDifficulties; ++d) {
        for (int i = 0; i < kEntries; ++i) {
            Entry& entry = entries[d][i];
            entry.delivery = Bowling::createBowling(document, kDifficultyNames[d], i);
            // The table stops at the last frame whose shot time is within "oneTime1", so an index
            // past its end means a touch that came too late. With 0.51 it holds frames 0 to 30.
            const float last = entry.delivery->getBallAtrribute("oneTime1");
            for (int k = 0;; ++k) {
                const float t = shotTimeAfter(k);
                if (t > last) break;
                entry.byFrame.push_back(evaluateShot(*entry.delivery, t).result);
            }
        }
    }
}

// An unknown name counts as index 0, "Easy".
int BalanceModel::difficultyIndex(const std::string& difficulty) {
    for (int d = 0; d < kDifficulties; ++d)
        if (difficulty == kDifficultyNames[d]) return d;
    return 0;
}

// The index is not checked and must lie in 0 to kDifficulties - 1.
const char* BalanceModel::difficultyName(int index) { return kDifficultyNames[index]; }

// Maps a planned delivery to its precomputed table by difficulty and index; an index outside the
// table takes the nearest entry.
const BalanceModel::Entry& BalanceModel::entryOf(const Bowling& delivery) const {
    const int index = std::clamp(delivery.index(), 0, kEntries - 1);
    return entries[difficultyIndex(delivery.difficulty())][index];
}

// Works out a single touch by the rule behind byFrame, without needing a model. A touch at 0.12 s
// falls in frame 7, and a negative one counts as frame 0.
BallResult BalanceModel::battingResult(const Bowling& delivery, double touch) {
    const float shotTime = shotTimeAfter(std::max(0, frameOf(touch)));
    if (shotTime > delivery.getBallAtrribute("oneTime1")) return BallResult::BowledMissed;
    return evaluateShot(delivery, shotTime).result;
}

double BalanceModel::needleOffset(const Bowling& delivery, double seconds, double width) {
    // Four legs of half the travel time each: centre to the right end, back to the centre, to
    // the left end, back.
    const double leg = delivery.getBallAtrribute("ballTimeFull") * 0.5;
    const double half = width * 0.5;
    // The sweep repeats every 4 legs, and u counts legs within it. With ballTimeFull 2 and width
    // 840, a leg lasts 1 s: 0.5 s and 1.5 s both give 630, while 2.5 s and 3.5 s give 210.
    const double u = std::fmod(std::max(0.0, seconds), 4.0 * leg) / leg;
    if (u < 1.0) return half + half * u;
    if (u < 2.0) return width - half * (u - 1.0);
    if (u < 3.0) return half - half * (u - 2.0);
    return half * (u - 3.0);
}

// The inverse of needleOffset, for an offset between 0 and width. It needs a "ballTimeFull" above
// 0, since the search moves on by whole periods until it reaches `after`.
double BalanceModel::needleCrossing(const Bowling& delivery, double offset, double after, double width) {
    const double leg = delivery.getBallAtrribute("ballTimeFull") * 0.5;
    const double half = width * 0.5;
    // The needle passes a point twice per period, once each way: with 1 s legs, 630 is crossed at
    // 0.5 and 1.5 s, so `after` 0.6 gives 1.5. The exact centre enters both branches, and the
    // repeated time does no harm.
    std::vector<double> inPeriod;
    if (offset >= half) {
        inPeriod.push_back((offset - half) / half * leg);
        inPeriod.push_back(leg + (width - offset) / half * leg);
    }
    if (offset <= half) {
        inPeriod.push_back(2.0 * leg + (half - offset) / half * leg);
        inPeriod.push_back(3.0 * leg + offset / half * leg);
    }
    std::sort(inPeriod.begin(), inPeriod.end());
    for (int period = 0;; ++period)
        for (double t : inPeriod)
            if (t + period * 4.0 * leg >= after) return t + period * 4.0 * leg;
}

double BalanceModel::battingValue(const Entry& entry, double aim, double sigma) const {
    double value = 0.0;
    // Touches before the release are played as frame 0, but their chance is still taken from k.
    // Using the clamped frame there would count frame 0's chance several times and lose the real
    // early share.
    for (int k = frameOf(aim - kTail * sigma); k <= frameOf(aim + kTail * sigma); ++k) {
        const int frame = std::max(0, k);
        const BallResult result =
            frame < int(entry.byFrame.size()) ? entry.byFrame[std::size_t(frame)] : BallResult::BowledMissed;
        value += frameChance(k, aim, sigma) * valueOf(result);
    }
    return value;
}

double BalanceModel::bowlingValue(const Entry& entry, const DialBand& band, double sigma) const {
    const Bowling& delivery = *entry.delivery;
    // Aiming no earlier than kNeedleSettle leaves room for the error: kNovice's 6 * 0.080 = 0.48 s
    // still ends after the needle's start.
    const double aim = needleCrossing(delivery, (band.from + band.to) * 0.5, kNeedleSettle);
    double value = 0.0;
    for (int k = frameOf(aim - kTail * sigma); k <= frameOf(aim + kTail * sigma); ++k) {
        // An expected value has no previous ball to fall back on, so a stop off the bands takes
        // its neighbour here, whereas play keeps the last shot time.
        const DialBand* stopped = bandUnder(needleOffset(delivery, k * kFrame));
        const BallResult result = evaluateShot(delivery, bandShotTime(*stopped, delivery)).result;
        value += frameChance(k, aim, sigma) * valueOf(result);
    }
    return value;
}

// Tries every aim in 1 ms steps up to the slowest delivery's "ballTimeFull", then every band. A
// difficulty gets one aim and one band, so its entries are summed with equal weight.
BalanceModel::Tactics BalanceModel::tacticsFor(double batSigma, double bowlSigma) const {
    Tactics tactics;
    constexpr double kAimStep = 0.001;
    for (int d = 0; d < kDifficulties; ++d) {
        double latest = 0.0;
        for (const Entry& entry : entries[d])
            latest = std::max(latest, double(entry.delivery->getBallAtrribute("ballTimeFull")));
        double best = -1e9;
        for (double aim = 0.0; aim <= latest; aim += kAimStep) {
            double value = 0.0;
            for (const Entry& entry : entries[d]) value += battingValue(entry, aim, batSigma);
            // The small margin keeps rounding noise from deciding a tie; the earlier aim stays.
            if (value > best + 1e-9) best = value, tactics.aim[d] = aim;
        }
        // Starting this high makes the first band win, so the pointer that play dereferences gets
        // set.
        double fewest = 1e9;
        for (const DialBand& band : kDialBands) {
            double value = 0.0;
            for (const Entry& entry : entries[d]) value += bowlingValue(entry, band, bowlSigma);
            if (value < fewest - 1e-9) fewest = value, tactics.band[d] = &band;
        }
    }
    return tactics;
}

BalanceModel::Case BalanceModel::play(const Person& person, int level, int matches, std::uint64_t seed) const {
    Case result;
    result.person = person;
    result.level = level;
    const Tactics tactics = tacticsFor(person.batSigma, person.bowlSigma);
    std::mt19937_64 random(seed);
    std::normal_distribution<double> batError(0.0, person.batSigma), bowlError(0.0, person.bowlSigma);
    // The touch errors come from the local generator; the engine's own is seeded as well, so a
    // call also restarts the random sequence for other users of it.
    engine::seedRandom(seed);

    // Adds one ball to a tally and returns true for a wicket, which the callers add up as 1. Runs
    // are not returned, so the callers take the difference in the running total.
    const auto count = [](Tally& tally, const Bowling& delivery, BallResult r) {
        const int code = outcomeCode(r);
        const int d = difficultyIndex(delivery.difficulty());
        tally.balls += 1;
        tally.ballsOf[d] += 1;
        tally.results[std::size_t(r)] += 1;
        if (code < 0) {
            tally.wickets += 1;
        } else {
            tally.runs += code;
            tally.runsOf[d] += code;
        }
        return code < 0;
    };

    for (int m = 0; m < matches; ++m) {
        std::unique_ptr<Over> planner = Over::createOver();
        // One plan serves both innings, taken from its back: bowling goes on from whatever batting
        // left. Thirty balls are five overs, and an innings also ends at ten wickets or with an
        // empty plan.
        DeliveryList plan = planner->getOvers(level, 30);
        int batted = 0, conceded = 0;

        result.batting.innings += 1;
        for (int ball = 0, wickets = 0; ball < 30 && wickets < 10 && !plan.empty(); ++ball) {
            const Bowling& delivery = *plan.back();
            const Entry& entry = entryOf(delivery);
            const double touch = tactics.aim[std::size_t(difficultyIndex(delivery.difficulty()))] + batError(random);
            const int frame = std::max(0, frameOf(touch));
            const BallResult r =
                frame < int(entry.byFrame.size()) ? entry.byFrame[std::size_t(frame)] : BallResult::BowledMissed;
            const int before = result.batting.runs;
            wickets += count(result.batting, delivery, r);
            batted += result.batting.runs - before;
            // Comes last, because `delivery` refers to the item being removed.
            plan.pop_back();
        }

        result.bowling.innings += 1;
        // Declared outside the loop because a ball may reuse the shot time of the one before; the
        // first ball falls back on 0.
        float shotTime = 0.0f;
        for (int ball = 0, wickets = 0; ball < 30 && wickets < 10 && !plan.empty(); ++ball) {
            const Bowling& delivery = *plan.back();
            const DialBand& aimed = *tactics.band[std::size_t(difficultyIndex(delivery.difficulty()))];
            const double touch =
                needleCrossing(delivery, (aimed.from + aimed.to) * 0.5, kNeedleSettle) + bowlError(random);
            // The needle stops at the start of a frame: a touch at 1.234 s falls in frame 74, so
            // the position is read at about 1.2333 s.
            const double stoppedAt = frameOf(std::max(0.0, touch)) * kFrame;
            // A needle stopped off every band keeps the previous ball's shot time.
            if (const DialBand* band = dialBandAt(float(needleOffset(delivery, stoppedAt))))
                shotTime = bandShotTime(*band, delivery);
            const BallResult r = evaluateShot(delivery, shotTime).result;
            const int before = result.bowling.runs;
            wickets += count(result.bowling, delivery, r);
            conceded += result.bowling.runs - before;
            plan.pop_back();
        }

        result.matches += 1;
        // Losses have no counter: they are the matches that are neither wins nor ties.
        if (batted > conceded) result.wins += 1;
        if (batted == conceded) result.ties += 1;
    }
    return result;
}
