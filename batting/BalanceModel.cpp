/*
 * Estimates how a player with a given timing error fares at batting and bowling, by calculation
 * and by simulated matches. The constructor evaluates every delivery once into tables, by touch
 * moment for batting and by needle position for bowling, and the later steps mostly read those
 * tables. tacticsFor() spreads a person's normally distributed error over them to choose the best
 * aims; play() then draws random errors around these aims and tallies both innings of each match.
 * together() adds up cases over a range of levels. play() also reseeds the engine's random
 * generator, which is state outside this class.
 */
#include "batting/BalanceModel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "batting/Over.h"
#include "career/TeamEntryFields.h"
#include "career/WorldCupNations.h"
#include "data/ListManager.h"
#include "engine/base/Random.h"

namespace {

const char* const kDifficultyNames[BalanceModel::kDifficulties] = {"Easy", "Medium", "Difficult"};

constexpr double kMoment = 0.0001;   // the batting table's step, seconds
constexpr double kOffsetStep = 0.5;  // the bowling table's step, points
constexpr double kTail = 6.0;        // errors beyond this many standard deviations are too rare
// An odd count puts sample 240 exactly on zero error; the 480 steps over 12 standard deviations
// are 0.025 each.
constexpr int kErrorSamples = 481;   // the bell's samples for a needle stop
constexpr double kLateMargin = 0.3;  // the batting table runs this far past the ball's arrival

// The share of a standard normal distribution below x: 0.5 at 0 and about 0.84 at 1. Using erfc
// keeps small values accurate far out in the lower tail.
double normalBelow(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }

// A wicket has a negative outcome code, so it counts as no runs here; its cost is added by the
// callers.
double runsOf(BallResult result) { return std::max(0, outcomeCode(result)); }
bool isWicket(BallResult result) { return outcomeCode(result) < 0; }

// The needle runs to and fro over the bar: a stop past either end is where it turned back to.
double folded(double offset) {
    // One period is a sweep there and back. With a bar of width W, a stop at W + 10 folds to W -
    // 10, and one at -10 becomes 2W - 10 and then 10.
    const double period = 2.0 * BalanceModel::kDialWidth;
    double x = std::fmod(offset, period);
    // fmod keeps the sign of its first argument, so negative offsets are moved up into the period.
    if (x < 0) x += period;
    return x > BalanceModel::kDialWidth ? period - x : x;
}

// Samples the bell curve evenly from -6 to 6 standard deviations, once, on first use.
// bowlingChances() must step through its errors with the same spacing, or weights and errors would
// not match.
const std::array<double, kErrorSamples>& bellWeights() {
    static const std::array<double, kErrorSamples> weights = [] {
        std::array<double, kErrorSamples> w{};
        double sum = 0;
        for (int i = 0; i < kErrorSamples; ++i) {
            const double z = -kTail + 2.0 * kTail * i / (kErrorSamples - 1);
            sum += w[std::size_t(i)] = std::exp(-0.5 * z * z);
        }
        // Scaled to a sum of 1, so that the chances built from the weights also sum to 1.
        for (double& x : w) x /= sum;
        return w;
    }();
    return weights;
}

}  // namespace

// The error's spread, in seconds, falls in a straight line from 0.090 at skill 0 to 0.015 at skill
// 1; skill 0.5 gives 0.0525 and, for the last field, 0.042. Skill must stay below 1.2, where the
// spread reaches zero, because battingChances() divides by it.
BalanceModel::Person BalanceModel::Person::ofSkill(double skill) {
    const double sigma = 0.090 * (1.0 - skill) + 0.015 * skill;
    char name[32];
    std::snprintf(name, sizeof name, "skill %.1f", skill);
    return {name, sigma, 0.8 * sigma};
}

// ofSkill() depends on no other static object, so these constants can be built during static
// initialisation.
const BalanceModel::Person BalanceModel::kNovice = [] {
    Person p = Person::ofSkill(0.15);
    p.name = "novice";
    return p;
}();
const BalanceModel::Person BalanceModel::kAverage = [] {
    Person p = Person::ofSkill(0.5);
    p.name = "average";
    return p;
}();
const BalanceModel::Person BalanceModel::kExpert = [] {
    Person p = Person::ofSkill(0.9);
    p.name = "expert";
    return p;
}();

// Looks up the aim that tacticsFor() stored, with the same index formula, so the two must change
// together. The clamps keep balls and wickets at 1 or more, since the entries for 0 only hold the
// initial zeros. difficulty is not clamped and must be a valid index.
float BalanceModel::Tactics::needleAim(int difficulty, int ballsLeft, int wicketsInHand) const {
    const int b = std::clamp(ballsLeft, 1, inningsBalls);
    const int w = std::clamp(wicketsInHand, 1, kWickets);
    return needle[(std::size_t(b) * (kWickets + 1) + std::size_t(w)) * kDifficulties + std::size_t(difficulty)];
}

BalanceModel::BalanceModel() {
    const engine::PlistDict document = ListManager::getInstance()->GetPlistData(kBowlingDocument.key);
    for (int d = 0; d < kDifficulties; ++d) {
        for (int i = 0; i < kEntries; ++i) {
            Entry& entry = entries[d][i];
            entry.delivery = Bowling::createBowling(document, kDifficultyNames[d], i);
            // The table goes on past the ball's arrival so that late touches have cells of their
            // own.
            const double end = entry.delivery->getBallAtrribute("ballTimeFull") + kLateMargin;
            for (int k = 0; k * kMoment < end; ++k) {
                // Each cell is judged at its middle: cell 0 covers 0 to 0.0001 s and is evaluated
                // at 0.00005.
                entry.byMoment.push_back(battingResult(*entry.delivery, (k + 0.5) * kMoment));
                // Equal neighbouring cells are joined into one stretch, so battingChances() needs
                // one step per stretch instead of one per cell. Cells A, A, B become A until
                // 0.0002 and B until 0.0003.
                if (entry.stretches.empty() || entry.stretches.back().result != entry.byMoment.back())
                    entry.stretches.push_back({entry.byMoment.back(), 0.0});
                entry.stretches.back().until = (k + 1) * kMoment;
            }
            // Needle positions are also judged mid-cell: cell 0 covers 0 to 0.5 points and is
            // evaluated at 0.25.
            for (int k = 0; k * kOffsetStep < kDialWidth; ++k)
                entry.byOffset.push_back(bowlingResult(*entry.delivery, (k + 0.5) * kOffsetStep));
        }
    }
}

// An unknown name counts as index 0, so the result can always be used as an index.
int BalanceModel::difficultyIndex(const std::string& difficulty) {
    for (int d = 0; d < kDifficulties; ++d)
        if (difficulty == kDifficultyNames[d]) return d;
    return 0;
}

const char* BalanceModel::difficultyName(int index) { return kDifficultyNames[index]; }

// Each row sums to 1; level 60, for example, gives a quarter, a half and a quarter.
// playQuickMatches() repeats the borders at 50 and 69, so a change here has to be made there as
// well.
std::array<double, BalanceModel::kDifficulties> BalanceModel::deliveryMix(int level) {
    // Easy : Medium : Difficult per six deliveries, the planner's coin landing either way.
    if (level <= 50) return {2.0 / 6, 3.0 / 6, 1.0 / 6};
    if (level <= 69) return {1.5 / 6, 3.0 / 6, 1.5 / 6};
    return {0.5 / 6, 3.0 / 6, 2.5 / 6};
}

// Finds the tabulated twin of a planned delivery by difficulty and index, so play() need not
// evaluate shots again. This holds as long as those two values determine how a delivery behaves.
const BalanceModel::Entry& BalanceModel::entryOf(const Bowling& delivery) const {
    const int index = std::clamp(delivery.index(), 0, kEntries - 1);
    return entries[difficultyIndex(delivery.difficulty())][index];
}

// A touch before the release counts as one at time 0, and one later than oneTime1 is a miss
// without asking evaluateShot().
BallResult BalanceModel::battingResult(const Bowling& delivery, double touch) {
    const float shotTime = float(std::max(0.0, touch));
    if (shotTime > delivery.getBallAtrribute("oneTime1")) return BallResult::BowledMissed;
    return evaluateShot(delivery, shotTime).result;
}

// The needle's position selects a dial band, the band gives a shot time, and that is judged by the
// same evaluateShot() as a batting touch.
BallResult BalanceModel::bowlingResult(const Bowling& delivery, double offset) {
    const DialBand* band = dialBandAt(float(offset));
    // Only the very ends of the sweep lie outside every band; the band beside them stands in.
    if (!band) band = dialBandAt(offset < 0 ? 0.0f : float(kDialWidth) - 0.01f);
    return evaluateShot(delivery, bandShotTime(*band, delivery)).result;
}

double BalanceModel::needleOffset(const Bowling& delivery, double seconds, double width) {
    // Four legs of half the travel time each: centre to the right end, back to the centre, to
    // the left end, back.
    const double leg = delivery.getBallAtrribute("ballTimeFull") * 0.5;
    const double half = width * 0.5;
    // u counts legs within one full swing, from 0 up to 4. With ballTimeFull 1.0 and width 100 a
    // leg lasts 0.5 s: 0.25 s gives u = 0.5 and offset 75, while 1.25 s gives u = 2.5 and offset
    // 25. The speed is width / ballTimeFull on every leg, the pace the bowling code uses.
    const double u = std::fmod(std::max(0.0, seconds), 4.0 * leg) / leg;
    if (u < 1.0) return half + half * u;
    if (u < 2.0) return width - half * (u - 1.0);
    if (u < 3.0) return half - half * (u - 2.0);
    return half * (u - 3.0);
}

// Scans from the first step after the release for a time at which evaluateShot() returns
// kNoWindowHeld, and gives -1 if there is none before the ball arrives. Times are computed as k *
// kMoment, not added up, so rounding errors do not pile up.
double BalanceModel::firstGap(const Bowling& delivery) {
    const float full = delivery.getBallAtrribute("ballTimeFull");
    for (int k = 1;; ++k) {
        const float t = float(k * kMoment);
        if (t >= full) return -1.0;
        if (evaluateShot(delivery, t).result == kNoWindowHeld) return t;
    }
}

BalanceModel::Chances BalanceModel::battingChances(const Entry& entry, double aim, double sigma) const {
    Chances chances{};
    // A touch before the release comes as soon as the ball is out of the hand, one after the
    // table's end is too late to count.
    double below = 0.0;
    for (const Stretch& stretch : entry.stretches) {
        const double above = normalBelow((stretch.until - aim) / sigma);
        chances[std::size_t(stretch.result)] += above - below;
        below = above;
    }
    // Whatever lies beyond the last stretch goes here, which brings the chances to a sum of 1.
    chances[std::size_t(BallResult::BowledMissed)] += 1.0 - below;
    return chances;
}

BalanceModel::Chances BalanceModel::bowlingChances(const Entry& entry, double aim, double sigma) const {
    Chances chances{};
    // Turns an error in seconds into points on the dial, so one kind of sigma serves both batting
    // and bowling.
    const double pace = kDialWidth / entry.delivery->getBallAtrribute("ballTimeFull");
    const auto& weights = bellWeights();
    for (int i = 0; i < kErrorSamples; ++i) {
        const double error = (-kTail + 2.0 * kTail * i / (kErrorSamples - 1)) * sigma;
        const double offset = folded(aim + error * pace);
        // folded() can return exactly kDialWidth, which would index one past the last cell; the
        // limit puts it in the last one.
        const std::size_t cell = std::min(entry.byOffset.size() - 1, std::size_t(offset / kOffsetStep));
        chances[std::size_t(entry.byOffset[cell])] += weights[std::size_t(i)];
    }
    return chances;
}

// Batting gets one fixed aim per difficulty, found by trying aims in small steps. Bowling gets an
// aim for each number of balls left, wickets in hand and difficulty, worked out from the end of
// the innings backwards.
BalanceModel::Tactics BalanceModel::tacticsFor(const Person& person, int level, int inningsBalls) const {
    Tactics tactics;
    tactics.inningsBalls = std::max(1, inningsBalls);

    // Batting: the aim with the most runs for the wickets it costs, by difficulty.
    constexpr double kBatAimStep = 0.0005;
    for (int d = 0; d < kDifficulties; ++d) {
        double latest = 0.0;
        for (const Entry& entry : entries[d])
            latest = std::max(latest, double(entry.delivery->getBallAtrribute("ballTimeFull")));
        double best = -1e9;
        for (double aim = 0.0; aim <= latest; aim += kBatAimStep) {
            double value = 0.0;
            for (const Entry& entry : entries[d]) {
                const Chances c = battingChances(entry, aim, person.batSigma);
                // A wicket costs the same kWicketRuns whatever the state of the innings. The sum
                // over the entries is not averaged, since it is only compared with other sums for
                // the same difficulty.
                for (std::size_t r = 0; r < c.size(); ++r)
                    value += c[r] * (isWicket(BallResult(r)) ? -kWicketRuns : runsOf(BallResult(r)));
            }
            // The small margin keeps the earliest of equally good aims, so rounding noise cannot
            // move the choice.
            if (value > best + 1e-9) best = value, tactics.aim[std::size_t(d)] = aim;
        }
    }

    // Bowling: what each aim gives, the deliveries of a difficulty taken together (a bowler
    // knows the kind of ball by the needle's pace, not which of its three it is).
    const int aims = int(kDialWidth / kAimStep) + 1;
    // What an aim leads to does not depend on balls or wickets, so it is computed once here rather
    // than for every state below.
    std::vector<std::array<Chances, kDifficulties>> byAim(static_cast<std::size_t>(aims));
    for (int a = 0; a < aims; ++a)
        for (int d = 0; d < kDifficulties; ++d) {
            Chances sum{};
            for (const Entry& entry : entries[d]) {
                const Chances c = bowlingChances(entry, a * kAimStep, person.bowlSigma);
                // Dividing by kEntries treats the deliveries of a difficulty as equally likely.
                for (std::size_t r = 0; r < c.size(); ++r) sum[r] += c[r] / kEntries;
            }
            byAim[std::size_t(a)][std::size_t(d)] = sum;
        }

    // The runs still to come with b balls left and w wickets in hand, bowling the best aim at
    // every ball.
    const std::array<double, kDifficulties> mix = deliveryMix(level);
    std::vector<std::array<double, kWickets + 1>> runsToCome(std::size_t(tactics.inningsBalls) + 1);
    runsToCome[0].fill(0.0);
    tactics.needle.assign(std::size_t(tactics.inningsBalls + 1) * (kWickets + 1) * kDifficulties, 0.0f);
    for (int b = 1; b <= tactics.inningsBalls; ++b) {
        // With no wickets in hand the innings is over, whatever balls remain.
        runsToCome[std::size_t(b)][0] = 0.0;
        for (int w = 1; w <= kWickets; ++w) {
            // Both outcomes use up a ball, so row b needs only row b - 1, and the rows must be
            // filled in rising order. At b = 1 both values are 0 and only the runs from that ball
            // matter.
            const double kept = runsToCome[std::size_t(b - 1)][std::size_t(w)];
            const double lost = runsToCome[std::size_t(b - 1)][std::size_t(w - 1)];
            double expected = 0.0;
            for (int d = 0; d < kDifficulties; ++d) {
                double fewest = 1e18;
                int bestAim = 0;
                for (int a = 0; a < aims; ++a) {
                    const Chances& c = byAim[std::size_t(a)][std::size_t(d)];
                    double value = 0.0;
                    // A wicket leads to the state with one wicket fewer; any other result adds its
                    // runs and keeps the wickets. With kept = 30, lost = 20, a 0.1 chance of a
                    // wicket and otherwise one run, the value is 0.1 * 20 + 0.9 * 31 = 29.9.
                    for (std::size_t r = 0; r < c.size(); ++r)
                        value += c[r] * (isWicket(BallResult(r)) ? lost : runsOf(BallResult(r)) + kept);
                    if (value < fewest - 1e-12) fewest = value, bestAim = a;
                }
                tactics.needle[(std::size_t(b) * (kWickets + 1) + std::size_t(w)) * kDifficulties + std::size_t(d)] =
                    float(bestAim * kAimStep);
                // The aim is chosen after the difficulty is known, so the best value of each
                // difficulty is weighted by how often it comes.
                expected += mix[std::size_t(d)] * fewest;
            }
            runsToCome[std::size_t(b)][std::size_t(w)] = expected;
        }
    }
    return tactics;
}

BalanceModel::Case BalanceModel::play(const Person& person, int level, int matches, std::uint64_t seed) const {
    return play(person, tacticsFor(person, level, kInningsBalls), level, matches, seed);
}

// Returns two levels per nation, bowling power and then batting power, in the order of names().
// Repeated levels are kept, so a common strength counts more often in the totals.
std::vector<int> BalanceModel::quickMatchLevels() {
    ListManager* lists = ListManager::getInstance();
    const engine::PlistDict teams = lists->GetPlistData(kTeamDocument.key);
    std::vector<int> levels;
    const WorldCupNations nations = WorldCupNations::read(lists->GetPlistData(kAboutDocument.key));
    for (const std::string& name : nations.names()) {
        auto found = teams.find(name);
        // A nation missing from the team document is read as an empty dictionary and still adds
        // its two levels.
        const engine::PlistDict team = found == teams.end() ? engine::PlistDict() : found->second.asDict();
        levels.push_back(readInt(team, TeamEntryFields::kBowlingPower));
        levels.push_back(readInt(team, TeamEntryFields::kBattingPower));
    }
    return levels;
}

std::vector<BalanceModel::Case> BalanceModel::playQuickMatches(const Person& person, int matches,
                                                               std::uint64_t seed) const {
    // The tactics follow the planner's mix, which changes at two strengths only.
    const Tactics tactics[] = {tacticsFor(person, 50), tacticsFor(person, 69), tacticsFor(person, 70)};
    std::vector<Case> cases;
    // Each level gets its own seed, counted up from the given one, so a run can be repeated and
    // the cases do not share one sequence of errors.
    for (int level : quickMatchLevels())
        cases.push_back(play(person,
                             tactics[level <= 50   ? 0
                                     : level <= 69 ? 1
                                                   : 2],
                             level, matches, seed + std::uint64_t(cases.size())));
    return cases;
}

// Both limits are inclusive. The sum takes the person of the last case added, so the cases should
// belong to one person; level is not set, and with no case in range the result is a default Case.
BalanceModel::Case BalanceModel::together(const std::vector<Case>& cases, int lowest, int highest) {
    Case sum;
    const auto add = [](Tally& to, const Tally& from) {
        to.innings += from.innings;
        to.balls += from.balls;
        to.runs += from.runs;
        to.wickets += from.wickets;
        to.allOut += from.allOut;
        for (std::size_t r = 0; r < to.results.size(); ++r) to.results[r] += from.results[r];
        for (std::size_t d = 0; d < to.ballsOf.size(); ++d) {
            to.ballsOf[d] += from.ballsOf[d];
            to.runsOf[d] += from.runsOf[d];
        }
        to.ballsToAllOut.insert(to.ballsToAllOut.end(), from.ballsToAllOut.begin(), from.ballsToAllOut.end());
    };
    for (const Case& c : cases) {
        if (c.level < lowest || c.level > highest) continue;
        sum.person = c.person;
        add(sum.batting, c.batting);
        add(sum.bowling, c.bowling);
        sum.matches += c.matches;
        sum.wins += c.wins;
        sum.ties += c.ties;
    }
    return sum;
}

BalanceModel::Case BalanceModel::play(const Person& person, const Tactics& tactics, int level, int matches,
                                      std::uint64_t seed) const {
    Case result;
    result.person = person;
    result.level = level;
    // The timing errors come from this local generator. The engine's own is seeded too, for
    // anything that draws from it during the matches.
    std::mt19937_64 random(seed);
    std::normal_distribution<double> batError(0.0, person.batSigma), bowlError(0.0, person.bowlSigma);
    engine::seedRandom(seed);

    // Returns whether a wicket fell, which the innings loops add to their wicket count as 0 or 1.
    const auto count = [](Tally& tally, const Bowling& delivery, BallResult r) {
        const int code = outcomeCode(r);
        const int d = difficultyIndex(delivery.difficulty());
        tally.balls += 1;
        tally.ballsOf[std::size_t(d)] += 1;
        tally.results[std::size_t(r)] += 1;
        if (code < 0) {
            tally.wickets += 1;
        } else {
            tally.runs += code;
            tally.runsOf[std::size_t(d)] += code;
        }
        return code < 0;
    };
    const auto endInnings = [](Tally& tally, int balls, int wickets) {
        tally.innings += 1;
        // Only innings that lose every wicket record their length, so ballsToAllOut has one entry
        // per all-out innings.
        if (wickets == kWickets) {
            tally.allOut += 1;
            tally.ballsToAllOut.push_back(balls);
        }
    };

    for (int m = 0; m < matches; ++m) {
        std::unique_ptr<Over> planner = Over::createOver();
        // One plan serves both innings: deliveries are taken from its back, and the bowling goes
        // on with what the batting left. An empty plan ends an innings early.
        DeliveryList plan = planner->getOvers(level, kInningsBalls);
        int batted = 0, conceded = 0;

        int ball = 0, wickets = 0;
        for (; ball < kInningsBalls && wickets < kWickets && !plan.empty(); ++ball) {
            // A reference into the plan's last element, so pop_back() has to stay at the end of
            // the loop body.
            const Bowling& delivery = *plan.back();
            const Entry& entry = entryOf(delivery);
            const double touch =
                std::max(0.0, tactics.aim[std::size_t(difficultyIndex(delivery.difficulty()))] + batError(random));
            // The moment selects its table cell: 0.50005 s falls in cell 5000. A touch past the
            // table is a miss, as in battingChances().
            const std::size_t k = std::size_t(touch / kMoment);
            const BallResult r = k < entry.byMoment.size() ? entry.byMoment[k] : BallResult::BowledMissed;
            // The tally runs on over all matches, so this match's runs are the difference before
            // and after the ball.
            const int before = result.batting.runs;
            wickets += count(result.batting, delivery, r);
            batted += result.batting.runs - before;
            plan.pop_back();
        }
        endInnings(result.batting, ball, wickets);

        // The innings runs its full length; it does not stop once the batting total has been
        // passed.
        for (ball = 0, wickets = 0; ball < kInningsBalls && wickets < kWickets && !plan.empty(); ++ball) {
            const Bowling& delivery = *plan.back();
            const Entry& entry = entryOf(delivery);
            const int d = difficultyIndex(delivery.difficulty());
            const double pace = kDialWidth / delivery.getBallAtrribute("ballTimeFull");
            // The aim follows the state before this ball: the first ball looks up all balls left
            // and all wickets in hand.
            const double aim = tactics.needleAim(d, kInningsBalls - ball, kWickets - wickets);
            const double offset = folded(aim + bowlError(random) * pace);
            const BallResult r = entry.byOffset[std::min(entry.byOffset.size() - 1, std::size_t(offset / kOffsetStep))];
            const int before = result.bowling.runs;
            wickets += count(result.bowling, delivery, r);
            conceded += result.bowling.runs - before;
            plan.pop_back();
        }
        endInnings(result.bowling, ball, wickets);

        result.matches += 1;
        // Losses are not stored; they are the matches that are neither wins nor ties.
        if (batted > conceded) result.wins += 1;
        if (batted == conceded) result.ties += 1;
    }
    return result;
}
