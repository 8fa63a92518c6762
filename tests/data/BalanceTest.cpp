// The shipped deliveries make a game a person can learn: by the balance model, over the quick
// matches a player meets (every national side, either innings first), a novice, an average and
// an expert player get what each should, batting and bowling.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "batting/BalanceModel.h"
#include "data/ListManager.h"
#include "engine/plist/PlistIO.h"

namespace {

constexpr int kMatchesPerStrength = 100;
// The same fixed seed goes to the model for each skill, so the bounds below are held against
// repeatable play and not against a new draw each run.
constexpr std::uint64_t kSeed = 2027;

using R = BallResult;

// Loads the shipped documents once for the whole suite and shares one model and one cache of
// played matches among the tests, because the simulation is the costly part.
class ShippedBalance : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ListManager::getInstance()->clearForTests();
        for (const GameDocument& document : {kBowlingDocument, kTeamDocument, kAboutDocument}) {
            engine::PlistReadResult read =
                engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/" + document.file);
            ASSERT_TRUE(read.ok) << read.error;
            ListManager::getInstance()->resetMap(read.root.asDict(), document.key);
        }
        // Comes after the loop so that all three documents are registered before the model exists.
        model = new BalanceModel();
    }
    static void TearDownTestSuite() {
        delete model;
        model = nullptr;
        // The cache is static and would outlive the model, so a repeated run of the suite in one
        // process would otherwise judge old matches.
        cases.clear();
        ListManager::getInstance()->clearForTests();
    }
    // The quick matches of a person of this skill, one case a strength; played once a suite.
    static const std::vector<BalanceModel::Case>& quickMatches(double skill) {
        // The key is a double matched exactly, which works because callers pass the same literals:
        // 0.5 in all three tests finds one entry.
        auto found = cases.find(skill);
        if (found == cases.end())
            found = cases
                        .emplace(skill, model->playQuickMatches(BalanceModel::Person::ofSkill(skill),
                                                                kMatchesPerStrength, kSeed))
                        .first;
        // The reference stays valid while other skills are added, since a std::map does not move
        // its elements; it ends when the suite clears the cache.
        return found->second;
    }
    static BalanceModel::Case all(double skill) { return BalanceModel::together(quickMatches(skill)); }

    static BalanceModel* model;
    static std::map<double, std::vector<BalanceModel::Case>> cases;
};
BalanceModel* ShippedBalance::model = nullptr;
std::map<double, std::vector<BalanceModel::Case>> ShippedBalance::cases;

double runsPerBall(const BalanceModel::Tally& t, int difficulty) {
    // A difficulty that no ball had gives 0.0 instead of a division by zero. The cast keeps the
    // fraction: 3 runs off 2 balls give 1.5.
    return t.ballsOf[difficulty] ? double(t.runsOf[difficulty]) / t.ballsOf[difficulty] : 0.0;
}

// Returns a count of balls, not a fraction, so callers set it against t.balls themselves.
int share(const BalanceModel::Tally& t, std::initializer_list<R> results) {
    int n = 0;
    for (R r : results) n += t.count(r);
    return n;
}

}  // namespace

TEST_F(ShippedBalance, BattingRewardsSteadinessAndEveryStrokeTurnsUp) {
    struct Range {
        double skill, fewestRuns, mostRuns, mostWickets;
    };
    // Limits are per innings and inclusive: at skill 0.5 the batting must average 35 to 80 runs
    // for at most 6 wickets.
    for (const Range& r :
         {Range{0.1, 5, 45, 10}, Range{0.2, 5, 45, 10}, Range{0.5, 35, 80, 6}, Range{0.9, 75, 140, 3}}) {
        SCOPED_TRACE("skill " + std::to_string(r.skill));
        // all returns a temporary Case, and binding a reference to its batting member keeps the
        // whole Case alive to the end of the scope.
        const BalanceModel::Tally& bat = all(r.skill).batting;
        EXPECT_GE(bat.perInnings(bat.runs), r.fewestRuns);
        EXPECT_LE(bat.perInnings(bat.runs), r.mostRuns);
        EXPECT_LE(bat.perInnings(bat.wickets), r.mostWickets);
    }
    const BalanceModel::Tally& average = all(0.5).batting;
    EXPECT_GE(average.perInnings(average.wickets), 1);
    EXPECT_GE(average.count(R::Four), average.count(R::Six));
    // Harder balls give fewer runs, and every outcome of a stroke turns up in one ball of a hundred.
    EXPECT_GE(runsPerBall(average, 0), runsPerBall(average, 1));
    EXPECT_GE(runsPerBall(average, 1), runsPerBall(average, 2));
    const std::vector<std::pair<const char*, int>> outcomes = {
        {"dot", share(average, {R::DotBall})},
        {"one", share(average, {R::PushedSingle, R::One})},
        {"two", share(average, {R::Two})},
        {"three", share(average, {R::Three})},
        {"four", share(average, {R::Four})},
        {"six", share(average, {R::Six})},
        {"caught", share(average, {R::Caught})},
        {"bowled", share(average, {R::BowledEarly, R::BowledLate, R::BowledMissed})},
    };
    // The division is between integers, so 12,345 balls ask for at least 123 of each outcome.
    for (const auto& [name, n] : outcomes) EXPECT_GE(n, average.balls / 100) << name;
    // A mistimed stroke runs two more often than three, whoever plays it.
    for (double skill : {0.3, 0.5, 0.7, 0.9, 1.0}) {
        const BalanceModel::Tally& bat = all(skill).batting;
        EXPECT_GE(bat.count(R::Two), bat.count(R::Three)) << "skill " << skill;
    }
}

TEST_F(ShippedBalance, BowlingTakesSkillAsBattingDoes) {
    for (double novice : {0.1, 0.2}) {
        // In the bowling tally runs count against the player, so the novice's range is the high
        // one and the expert's limit below is the low one.
        const BalanceModel::Tally& bowl = all(novice).bowling;
        EXPECT_GE(bowl.perInnings(bowl.runs), 70) << "skill " << novice;
        EXPECT_LE(bowl.perInnings(bowl.runs), 140) << "skill " << novice;
    }
    const BalanceModel::Tally& average = all(0.5).bowling;
    EXPECT_GE(average.perInnings(average.runs), 35);
    EXPECT_LE(average.perInnings(average.runs), 80);
    EXPECT_GE(average.perInnings(average.wickets), 2);
    EXPECT_LE(average.perInnings(average.wickets), 7);
    // At most 35 innings in 100 may end with the side all out.
    EXPECT_LE(average.perInnings(average.allOut), 0.35);
    EXPECT_GE(share(average, {R::DotBall, R::PushedSingle, R::One}), average.balls / 4);
    // Multiplied out to stay in integers, this allows fours and sixes on 40 percent of the balls:
    // 400 of 1,000 compares 4,000 with 4,000 and passes.
    EXPECT_LE(share(average, {R::Four, R::Six}) * 10, average.balls * 4);

    const BalanceModel::Tally& expert = all(0.9).bowling;
    EXPECT_LE(expert.perInnings(expert.runs), 45);
    // With no side bowled out there is no middle element to read, so the check is skipped.
    if (!expert.ballsToAllOut.empty()) {
        std::vector<int> balls = expert.ballsToAllOut;
        std::sort(balls.begin(), balls.end());
        // Takes the median, or the upper of the two middle values for an even count: of four
        // entries, the third smallest. The limit of 18 balls is three overs of six.
        EXPECT_GE(balls[balls.size() / 2], 18) << "an expert bowls a side out in three overs at best";
    }
}

TEST_F(ShippedBalance, AnAveragePlayerWinsMostAgainstWeakSidesAndSomeAgainstStrongOnes) {
    const std::vector<BalanceModel::Case>& matches = quickMatches(0.5);
    struct Band {
        int lowest, highest;
        double least, most;
    };
    // The first three bands meet at 50 and 51 and at 69 and 70 without overlapping; the fourth
    // spans all of them and so judges the overall win rate.
    for (const Band& b :
         {Band{0, 50, 0.55, 0.80}, Band{51, 69, 0.40, 0.65}, Band{70, 1000, 0.25, 0.50}, Band{0, 1000, 0.35, 0.65}}) {
        const BalanceModel::Case c = BalanceModel::together(matches, b.lowest, b.highest);
        // A band without matches has no win rate to judge, so the test stops here.
        ASSERT_GT(c.matches, 0);
        EXPECT_GE(c.winRate(), b.least) << "sides rated " << b.lowest << " to " << b.highest;
        EXPECT_LE(c.winRate(), b.most) << "sides rated " << b.lowest << " to " << b.highest;
    }
}
