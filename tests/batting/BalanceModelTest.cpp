// The balance model plays by the scene's own rules: a stroke touched in a given frame, and the
// needle after a given time, come out in the model as they do on the pitch.

#include "tests/support/BattingFixture.h"

#include <cmath>
#include <set>

#include "batting/BalanceModel.h"

namespace {

class BalanceModelTest : public BattingFixture {
protected:
    // Bowled early, late or missed are one result to the score.
    static int scored(BallResult r) { return isBowled(r) ? -1 : int(r); }
};

TEST_F(BalanceModelTest, AStrokeTouchedInAnyFrameGivesWhatTheModelSays) {
    useDeliveryEverywhere(shippedDelivery("Medium", 1));
    startPractice(true);
    const float last = scene()->currentDelivery()->getBallAtrribute("oneTime1");
    const int frames = int(last / engine::HeadlessGame::kFrame) + 3;
    std::set<int> outcomes;
    for (int k = 0; k <= frames; ++k) {
        SCOPED_TRACE("touched in frame " + std::to_string(k));
        ASSERT_TRUE(waitForBall());
        DeliveryLayer* nets = scene();
        const Bowling& delivery = *nets->currentDelivery();
        const int balls = nets->view().balls;
        while (nets->view().shotTime < (k - 0.5f) * engine::HeadlessGame::kFrame) game.frame();
        game.tap(kPitchX, kPitchY);
        ASSERT_TRUE(game.advanceUntil([&] { return nets->view().balls > balls; }, 5.0));
        // The stroke's moment stays on the scene's clock once played.
        EXPECT_EQ(scored(nets->view().lastResult),
                  scored(BalanceModel::battingResult(delivery, nets->view().shotTime)));
        outcomes.insert(scored(nets->view().lastResult));
    }
    // Bowled, caught, six, four, three, a single and a dot ball all came up.
    EXPECT_EQ(outcomes.size(), 7u);
}

TEST_F(BalanceModelTest, TheNeedleSweepsAsTheModelSays) {
    useDeliveryEverywhere(shippedDelivery("Difficult", 2));
    startPractice(false);
    ASSERT_TRUE(waitForBall());
    DeliveryLayer* nets = scene();
    const Bowling& delivery = *nets->currentDelivery();
    // Two whole sweeps, frame by frame, against the model started when the needle first moved
    // (towards whichever end it took).
    std::vector<float> seen;
    for (int k = 0; k < 4 * 60; ++k) {
        seen.push_back(nets->view().needle->position().x - nets->view().dialLeft);
        game.frame();
    }
    std::size_t start = 0;
    while (start + 1 < seen.size() && seen[start + 1] == seen[start]) ++start;
    const bool right = seen[start + 1] > seen[start];
    for (std::size_t k = start; k < seen.size(); ++k) {
        const double model = BalanceModel::needleOffset(delivery, double(k - start) / 60.0);
        EXPECT_NEAR(seen[k], right ? model : 840.0 - model, 0.5) << "frame " << k;
    }
}

}  // namespace
