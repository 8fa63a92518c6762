// The shipped deliveries make a game a person can learn: by the balance model, a novice, an
// average and an expert player get what each should out of five-over innings.
#include <gtest/gtest.h>

#include "batting/BalanceModel.h"
#include "data/ListManager.h"
#include "engine/plist/PlistIO.h"

namespace {

constexpr int kMatches = 1000;
// Every case is played from the same seed, so two cases differ by the player and the level of the
// side and not by the seed.
constexpr std::uint64_t kSeed = 2027;

class ShippedBalance : public ::testing::Test {
protected:
    // Runs once for the suite. The model is constructed without arguments, so the deliveries are
    // registered before it is made. If the file cannot be read, the assertion returns early and
    // the model stays null.
    static void SetUpTestSuite() {
        ListManager::getInstance()->clearForTests();
        engine::PlistReadResult read = engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/Bowling.plist");
        ASSERT_TRUE(read.ok) << read.error;
        ListManager::getInstance()->resetMap(read.root.asDict(), kBowlingDocument.key);
        model = new BalanceModel();
    }
    static void TearDownTestSuite() {
        // Deleting a null pointer does nothing, so this also holds when the set-up stopped before
        // making the model.
        delete model;
        model = nullptr;
        ListManager::getInstance()->clearForTests();
    }
    static BalanceModel::Case play(const BalanceModel::Person& person, int level) {
        return model->play(person, level, kMatches, kSeed);
    }
    static BalanceModel* model;
};
BalanceModel* ShippedBalance::model = nullptr;

// Gives 0 for a difficulty that was never bowled instead of dividing by zero. The cast keeps the
// fraction: 7 runs off 4 balls are 1.75, not 1.
double runsPerBall(const BalanceModel::Tally& t, int difficulty) {
    return t.ballsOf[difficulty] ? double(t.runsOf[difficulty]) / t.ballsOf[difficulty] : 0.0;
}

}  // namespace

TEST_F(ShippedBalance, AnAveragePlayerWinsAboutHalfHisMatchesAgainstAMiddlingSide) {
    const BalanceModel::Case c = play(BalanceModel::kAverage, 60);
    const BalanceModel::Tally& bat = c.batting;
    // A full innings of five overs has 30 balls, so 35 to 80 runs mean roughly 1.2 to 2.7 runs a
    // ball.
    EXPECT_GE(bat.perInnings(bat.runs), 35);
    EXPECT_LE(bat.perInnings(bat.runs), 80);
    EXPECT_GE(bat.perInnings(bat.wickets), 1);
    EXPECT_LE(bat.perInnings(bat.wickets), 6);
    EXPECT_GE(bat.count(BallResult::Four), bat.count(BallResult::Six));
    EXPECT_GE(c.bowling.perInnings(c.bowling.runs), 30);
    EXPECT_LE(c.bowling.perInnings(c.bowling.runs), 90);
    // The band is 15 points either side of one half, wide enough for tuning the deliveries a
    // little without touching the test.
    EXPECT_GE(c.winRate(), 0.35);
    EXPECT_LE(c.winRate(), 0.65);

    // Harder balls give fewer runs, and every outcome of a stroke turns up.
    EXPECT_GT(runsPerBall(bat, 0), runsPerBall(bat, 1));
    EXPECT_GT(runsPerBall(bat, 1), runsPerBall(bat, 2));
    // The comparisons above would accept the slightest drop. This one asks for a quarter less: if
    // the easiest balls give 2.0 runs each, the hardest may give 1.5 at most.
    EXPECT_LE(runsPerBall(bat, 2), 0.75 * runsPerBall(bat, 0));
    // Results that come to the same thing for the player are added up first: both kinds of single,
    // and the three ways of being bowled.
    const std::vector<std::pair<const char*, int>> outcomes = {
        {"dot", bat.count(BallResult::DotBall)},
        {"one", bat.count(BallResult::PushedSingle) + bat.count(BallResult::One)},
        {"two", bat.count(BallResult::Two)},
        {"three", bat.count(BallResult::Three)},
        {"four", bat.count(BallResult::Four)},
        {"six", bat.count(BallResult::Six)},
        {"caught", bat.count(BallResult::Caught)},
        {"bowled",
         bat.count(BallResult::BowledEarly) + bat.count(BallResult::BowledLate) + bat.count(BallResult::BowledMissed)},
    };
    // Each outcome must make up about one ball in a hundred; the integer division rounds the floor
    // down, so 29,950 balls ask for 299.
    for (const auto& [name, n] : outcomes) EXPECT_GE(n, bat.balls / 100) << name;
}

TEST_F(ShippedBalance, SkillDecidesMatchesAndStrongerSidesConcedeLess) {
    const BalanceModel::Case expert = play(BalanceModel::kExpert, 60);
    EXPECT_GE(expert.batting.perInnings(expert.batting.runs), 75);
    EXPECT_LE(expert.batting.perInnings(expert.batting.runs), 140);
    EXPECT_LE(expert.batting.perInnings(expert.batting.wickets), 3);
    // The runs allowed to an expert (from 75) overlap those of an average player (up to 80), but
    // the win rates do not: at least 0.85 here, at most 0.65 there and at most 0.25 for the
    // novice.
    EXPECT_GE(expert.winRate(), 0.85);

    const BalanceModel::Case novice = play(BalanceModel::kNovice, 60);
    EXPECT_GE(novice.batting.perInnings(novice.batting.runs), 5);
    EXPECT_LE(novice.batting.perInnings(novice.batting.runs), 45);
    EXPECT_LE(novice.winRate(), 0.25);

    const BalanceModel::Case weak = play(BalanceModel::kAverage, 40);
    const BalanceModel::Case strong = play(BalanceModel::kAverage, 80);
    // Totals can be compared directly because both cases cover the same number of matches with the
    // same player; only the level, 40 against 80, differs.
    EXPECT_LT(strong.batting.runs, weak.batting.runs);
}
