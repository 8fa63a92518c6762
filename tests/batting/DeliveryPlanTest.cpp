// The delivery planner: the mix of difficulties a team strength gets, the pool that keeps
// every delivery, and one delivery's path.

#include "tests/support/BattingFixture.h"

#include <map>
#include <set>

#include "batting/Bowling.h"
#include "batting/Over.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "tests/support/ExpectedWarnings.h"

namespace {

// Checks plans made by Over and single deliveries made by Bowling. A planner's getOvers takes a
// strength level and an amount, adds new deliveries to the planner's pool and returns the whole
// pool as shared pointers, so a second call on one planner also returns the deliveries of the
// first. The mix and the order are random, and the mix test seeds the generator to be repeatable.
// The last test runs a delivery's movement on a node in a running scene and reads where it stands.
class DeliveryPlanTest : public BattingFixture {
protected:
    static std::map<std::string, int> mix(const DeliveryList& deliveries) {
        std::map<std::string, int> counts;
        for (const auto& d : deliveries) ++counts[d->difficulty()];
        return counts;
    }
};

TEST_F(DeliveryPlanTest, TheStrengthDecidesTheMixOfEachSix) {
    // Easy : Medium : Difficult per six for each level, for both sides of the coin drawn once
    // per plan; seeds are tried until both sides have been seen.
    struct Case {
        int level;
        int coinSet[3];
        int coinClear[3];
    };
    // The levels sit on both sides of each change: 50 and 51, 69 and 70. Up to 50 the coin makes
    // no difference, and -5 gets the same mix as 50.
    const Case cases[] = {
        {-5, {2, 3, 1}, {2, 3, 1}}, {50, {2, 3, 1}, {2, 3, 1}}, {51, {2, 3, 1}, {1, 3, 2}},
        {69, {2, 3, 1}, {1, 3, 2}}, {70, {1, 3, 2}, {0, 3, 3}}, {95, {1, 3, 2}, {0, 3, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        std::set<std::vector<int>> seen;
        // Ends early once two mixes have been seen. A level with a single mix goes through seeds 1
        // to 49.
        for (std::uint64_t seed = 1; seen.size() < 2 && seed < 50; ++seed) {
            engine::seedRandom(seed);
            // A new planner for each seed, as a reused one would return 72 deliveries the second
            // time.
            std::unique_ptr<Over> planner = Over::createOver();
            const DeliveryList plan = planner->getOvers(c.level, 6);
            ASSERT_EQ(plan.size(), 36u);
            std::map<std::string, int> counts = mix(plan);
            // The 36 deliveries are six sixes: 12 Easy, 18 Medium and 6 Difficult give 2:3:1.
            // Looking up a difficulty that did not occur adds it with 0, as the mix 0:3:3 needs.
            std::vector<int> perSix = {counts["Easy"] / 6, counts["Medium"] / 6, counts["Difficult"] / 6};
            EXPECT_EQ(counts["Easy"] + counts["Medium"] + counts["Difficult"], 36);
            const bool known = perSix == std::vector<int>(c.coinSet, c.coinSet + 3) ||
                               perSix == std::vector<int>(c.coinClear, c.coinClear + 3);
            EXPECT_TRUE(known) << perSix[0] << ":" << perSix[1] << ":" << perSix[2];
            seen.insert(perSix);
            for (const auto& d : plan) EXPECT_TRUE(d->index() >= 0 && d->index() < 3);
        }
        // Where the two sides differ, both must have turned up: level 70 has to show 1:3:2 as well
        // as 0:3:3.
        const bool oneMix = std::equal(c.coinSet, c.coinSet + 3, c.coinClear);
        EXPECT_EQ(seen.size(), oneMix ? 1u : 2u);
    }
}

TEST_F(DeliveryPlanTest, ThePoolKeepsEveryDeliveryAndIsReshuffledWhole) {
    std::unique_ptr<Over> planner = Over::createOver();
    // The amounts used here give 36 deliveries for each whole six: 5 gives none, 30 gives 5 * 36 =
    // 180 and 6 gives 36.
    EXPECT_TRUE(planner->getOvers(75, 5).empty()) << "no complete over, no delivery";

    const DeliveryList first = planner->getOvers(75, 30);
    EXPECT_EQ(first.size(), 180u);
    // The pool now holds 180 + 36 = 216, although the level differs from that of the first call.
    const DeliveryList both = planner->getOvers(60, 6);
    EXPECT_EQ(both.size(), 216u);
    // Raw pointers compare by identity, so two deliveries with the same content still count as
    // two.
    std::set<Bowling*> all;
    for (const auto& d : both) all.insert(d.get());
    EXPECT_EQ(all.size(), 216u) << "every delivery is its own object";
    for (const auto& d : first) EXPECT_TRUE(all.count(d.get()));
    EXPECT_NE(std::vector<std::shared_ptr<Bowling>>(both.begin(), both.begin() + 180), first)
        << "the earlier deliveries are shuffled in with the new ones";

    // An amount of 0 adds nothing but still returns the pool.
    const DeliveryList again = planner->getOvers(75, 0);
    // Collects deliveries not seen before; an empty set means that none was created.
    EXPECT_EQ(std::set<Bowling*>(), [&] {
        std::set<Bowling*> missing;
        for (const auto& d : again)
            if (!all.count(d.get())) missing.insert(d.get());
        return missing;
    }());
    EXPECT_EQ(again.size(), 216u);
}

TEST_F(DeliveryPlanTest, DeliveriesOfOneEntryAreSeparateCopies) {
    std::shared_ptr<Bowling> a = Bowling::createBowling("Medium", 2);
    std::shared_ptr<Bowling> b = Bowling::createBowling("Medium", 2);
    // Shared pointers compare by address, entries by content: two objects with equal data.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->entry(), b->entry());
    EXPECT_EQ(a->entry(), shippedDelivery("Medium", 2));
    EXPECT_FLOAT_EQ(a->getBallAtrribute("ballTimeFull"), 0.8436f);
}

TEST_F(DeliveryPlanTest, AMissingDeliveryIsReported) {
    crease_test::expectWarning("Bowling: no delivery 7 under \"Easy\"");
    crease_test::expectWarning("Bowling: delivery 0 of \"Easy\" lacks sixHitTime");
    // Empties the log, so that the checks below find only lines written from here on.
    game.clearLog();
    // Index 7 lies outside the 0 to 2 that plans use. An object still comes back, and its
    // attribute reads 0.0.
    std::shared_ptr<Bowling> none = Bowling::createBowling("Easy", 7);
    EXPECT_TRUE(game.logged("no delivery 7"));
    EXPECT_EQ(none->getBallAtrribute("ballTimeFull"), 0.0f);

    engine::PlistDict lacking = craftedDelivery();
    lacking.erase("sixHitTime");
    useDeliveryEverywhere(lacking);
    // The result is dropped, as creating the delivery is enough to log the missing key.
    Bowling::createBowling("Easy", 0);
    EXPECT_TRUE(game.logged("lacks sixHitTime"));
}

TEST_F(DeliveryPlanTest, TheBallPitchesThenReachesTheStumps) {
    useDeliveryEverywhere(craftedDelivery());
    std::shared_ptr<Bowling> delivery = Bowling::createBowling("Easy", 0);
    engine::RefPtr<engine::Scene> scene = engine::Scene::create();
    engine::RefPtr<engine::Node> ball = engine::Node::create();
    ball->setPosition(1256, 180);
    scene->addChild(ball);
    game.run(scene);
    // The scene must be running before the action is added, so that the timing below starts from a
    // known frame.
    game.frame();
    ball->runAction(delivery->getBallMovement());
    game.frame();       // its first step, with no time gone
    game.advance(1.0);  // halfBallTime
    // In points of a 1280 by 720 scene the ball pitches at (320, 108) and ends at (90, 157.5), so
    // it rises after the bounce.
    EXPECT_NEAR(ball->position().x, 0.25f * 1280, 0.01);
    EXPECT_NEAR(ball->position().y, 0.15f * 720, 0.01);
    game.advance(1.0);  // ballTimeFull
    EXPECT_NEAR(ball->position().x, 0.0703125f * 1280, 0.01);
    EXPECT_NEAR(ball->position().y, 0.21875f * 720, 0.01);
    // The movement has ended by itself and the ball stays where it arrived.
    EXPECT_EQ(ball->numberOfRunningActions(), 0);
    // Each call gives a new action, as one runs only once.
    EXPECT_NE(delivery->getBallMovement().get(), delivery->getBallMovement().get());
}

}  // namespace
