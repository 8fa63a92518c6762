// The match record, its team records and the deliveries go once no screen can use them.

#include "tests/support/BattingFixture.h"

#include "batting/GameNetPractice.h"
#include "batting/NetPractice.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"

namespace {

using R = BallResult;

// Watches the match, both teams and a delivery through weak pointers, walks through the screens by
// tapping, and checks at which step each one expires. A test that expects the match to go must
// first give up its own shared pointer, hence the inner blocks. watch() and toMainMenu() need a
// delivery scene running, as they read its plan and its pause button.
class OwnershipTest : public BattingFixture {
protected:
    struct Watch {
        std::weak_ptr<Match> match;
        std::weak_ptr<TeamData> teamA, teamB;
        std::weak_ptr<Bowling> delivery;
        bool allGone() const { return match.expired() && teamA.expired() && teamB.expired() && delivery.expired(); }
    };
    Watch watch(const std::shared_ptr<Match>& match) {
        return {match, match->getTeamA(), match->getTeamB(), scene()->view().plan.front()};
    }
    // A one-over match the player wins by six runs.
    void playMatch() {
        playBalls({R::Six, R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall});
        // The second innings is bowled: six dots against the player's six runs.
        playBalls({R::DotBall, R::DotBall, R::DotBall, R::DotBall, R::DotBall});
        playBall(R::DotBall);
    }
    void toMainMenu() {
        engine::Sprite* pause = scene()->view().pauseButton;
        game.tap(pause->position().x, pause->position().y);
        game.tap(920, 165);
        // The tap asks for the new scene; the frame lets the change happen before the layer is
        // looked up.
        game.frame();
        ASSERT_TRUE(game.layer<GameMenu>());
    }
};

TEST_F(OwnershipTest, LeavingAMatchReleasesItsRecordsAndPlan) {
    Watch w;
    {
        std::shared_ptr<Match> match = quickMatch(true);
        startMatch(match);
        w = watch(match);
    }
    playBalls({R::Six, R::Caught});
    // Restarting keeps the record for the new scene and drops the old plan.
    engine::Sprite* pause = scene()->view().pauseButton;
    game.tap(pause->position().x, pause->position().y);
    game.tap(920, 470);
    game.frame();
    EXPECT_FALSE(w.match.expired());
    EXPECT_TRUE(w.delivery.expired());
    // The old delivery has already gone, so the new plan's first one is watched instead. Otherwise
    // allGone() would say nothing about the second plan.
    w.delivery = scene()->view().plan.front();
    toMainMenu();
    EXPECT_TRUE(w.allGone());
}

TEST_F(OwnershipTest, AFinishedMatchAndItsReplayDropTheirPlans) {
    // Held for the whole test on purpose: the replay must reuse this record, and just the
    // deliveries are expected to expire.
    std::shared_ptr<Match> match = quickMatch(true);
    startMatch(match);
    std::weak_ptr<Bowling> delivery = scene()->view().plan.front();
    playMatch();
    ASSERT_TRUE(game.layer<GameOver>());
    EXPECT_TRUE(delivery.expired());
    game.tap(640, 102);  // replay
    game.frame();
    ASSERT_TRUE(game.layer<GamePlay>());
    EXPECT_EQ(game.layer<GamePlay>()->view().match, match);
    delivery = scene()->view().plan.front();
    toMainMenu();
    EXPECT_TRUE(delivery.expired());
}

TEST_F(OwnershipTest, AFinishedMatchIsReleasedBackAtTheMenu) {
    Watch w;
    {
        std::shared_ptr<Match> match = quickMatch(true);
        startMatch(match);
        w = watch(match);
    }
    playMatch();
    ASSERT_TRUE(game.layer<GameOver>());
    game.tap(994, 79);  // main menu
    game.frame();
    ASSERT_TRUE(game.layer<GameMenu>());
    EXPECT_TRUE(w.allGone());
}

TEST_F(OwnershipTest, PracticeLeavesNothingBehind) {
    game.run(NetPractice::scene());
    game.frame();
    // Taken from the menu before the choice and held weakly, so the test itself does not keep the
    // record alive.
    std::weak_ptr<Match> record = game.layer<NetPractice>()->view().match;
    game.tap(840, 150);
    game.advance(0.2);
    ASSERT_TRUE(game.layer<GameNetPractice>());
    std::weak_ptr<Bowling> delivery = scene()->view().plan.front();
    playBalls({R::Six, R::BowledMissed});
    toMainMenu();
    EXPECT_TRUE(record.expired());
    EXPECT_TRUE(delivery.expired());
}

}  // namespace
