// The coin toss: a fair coin whatever the call, the choice of who bats first, and the match
// scene opened with the record completed.

#include "tests/support/BattingFixture.h"

#include <set>

#include "engine/base/Random.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "screens/TossClass.h"

namespace {

// The tests read the toss through its view: a playerCall of 31 is heads and 32 tails, a
// tossOutcome of 1 is heads, and a computerChoice of 11 means the computer bowls.
class TossTest : public BattingFixture {
protected:
    // The toss pushed over a set-up screen, as every set-up screen does.
    TossClass* pushToss(const std::shared_ptr<Match>& match) {
        // The menu has to be running first: pushScene then leaves it beneath the toss, which the
        // back key and the stack size checks rely on.
        game.run(GameMenu::scene());
        game.frame();
        game.director().pushScene(TossClass::scene(match));
        game.frame();
        return game.layer<TossClass>();
    }

    void tapNode(engine::Node* node) {
        // A node's position is in its parent's coordinates, so the parent does the conversion.
        const engine::Vec2 at = node->parent()->convertToWorldSpace(node->position());
        game.tap(at.x, at.y);
    }

    // Every picture and button on the panel is drawn within the panel.
    // Every picture on the board stands inside its yellow frame, the outer 6 points.
    void expectDrawnInside(engine::Node* panel) {
        constexpr float kFrame = 6;
        const engine::Size size = panel->contentSize();
        for (engine::Node* node : game.findAll([](engine::Node*) { return true; }, panel)) {
            if (node == panel || !dynamic_cast<engine::Sprite*>(node)) continue;
            const engine::Size box = node->contentSize();
            // Two opposite corners are enough for an upright box. They go through world space
            // because a picture may sit deeper than the panel's own children.
            for (engine::Vec2 corner : {engine::Vec2(0, 0), engine::Vec2(box.width, box.height)}) {
                const engine::Vec2 at = panel->convertToNodeSpace(node->convertToWorldSpace(corner));
                EXPECT_TRUE(at.x >= kFrame && at.y >= kFrame && at.x <= size.width - kFrame &&
                            at.y <= size.height - kFrame)
                    << "a picture reaches " << at.x << "," << at.y;
            }
        }
    }

    // The button the result panel offers at (x, 30) on the panel.
    engine::Vec2 panelButton(TossClass* toss, float x) {
        return toss->view().resultPanel->convertToWorldSpace({x, 30});
    }
};

TEST_F(TossTest, TheCoinIsFairWhateverTheCall) {
    std::shared_ptr<Match> match = quickMatch(true);
    game.run(engine::Scene::create());
    struct Tally {
        int heads = 0, won = 0, lost = 0, theyBowl = 0;
    };
    // A fair share over 5000 tosses has a standard deviation of about 0.007, so the 0.02 tolerance
    // is nearly three of them; over the roughly 2500 lost tosses it is about two.
    const int kTosses = 5000;
    for (int call : {31, 32}) {
        SCOPED_TRACE(call == 31 ? "heads called" : "tails called");
        Tally tally;
        for (int i = 0; i < kTosses; ++i) {
            // Heads takes the odd seeds 31, 33, 35 and so on, tails the even ones from 32, so the
            // two calls share no seed and every run repeats the same draws.
            engine::seedRandom(std::uint64_t(i) * 2 + std::uint64_t(call));
            engine::RefPtr<engine::Scene> scene = TossClass::scene(match);
            auto* toss = dynamic_cast<TossClass*>(scene->children().front().get());
            // The scene is never run; calling the two steps directly, the call first and then its
            // result, avoids waiting for the coin's animation.
            toss->headOrTail(call == 31 ? toss->view().headsButton : toss->view().tailsButton);
            toss->winOrLose();
            tally.heads += toss->view().tossOutcome == 1;
            if (match->getTossStatus()) {
                ++tally.won;
            } else {
                ++tally.lost;
                tally.theyBowl += toss->view().computerChoice == 11;
            }
            // Completes the background loads the toss asked for; the touch lets input
            // dispatch clear the listeners of the tosses gone.
            game.tap(0, 0);
        }
        EXPECT_NEAR(tally.heads / double(kTosses), 0.5, 0.02);
        EXPECT_NEAR(tally.won / double(kTosses), 0.5, 0.02);
        // Divided by the lost tosses alone, since the computer chooses only when the player loses.
        EXPECT_NEAR(tally.theyBowl / double(tally.lost), 0.5, 0.02);
    }
}

TEST_F(TossTest, EveryWayThroughTheTossOpensTheMatchWithTheRecordComplete) {
    struct Way {
        bool won;
        int button;  // x of the button on the result panel
        bool playerBatsFirst;
        const char* theirChoice;  // the lost toss's line
    };
    std::set<std::string> seen;
    // Seeds are tried until all four pairs of toss result and first batting side have turned up;
    // the limit of 200 ends the search if one never does, and the size check after the loop then
    // fails.
    for (std::uint64_t seed = 1; seen.size() < 4 && seed < 200; ++seed) {
        game.run(GameMenu::scene());
        game.frame();
        engine::seedRandom(seed);
        std::shared_ptr<Match> match = quickMatch(false);
        // quickMatch marks the toss as won, so this is cleared to make a win readable later only
        // if the toss itself recorded it.
        match->setTossStatus(false);
        TossClass* toss = pushToss(match);
        ASSERT_TRUE(toss);
        EXPECT_TRUE(game.hasVisibleLabel("CALL IT!"));
        tapNode(seed % 2 ? toss->view().headsButton : toss->view().tailsButton);
        EXPECT_TRUE(toss->view().tossStarted);
        EXPECT_FALSE(game.hasVisibleLabel("CALL IT!")) << "the prompt goes with the call";
        game.advance(1.5);
        ASSERT_TRUE(toss->view().resultPanel);
        expectDrawnInside(toss->view().resultPanel.get());
        const bool won = match->getTossStatus();
        // The toss is won when call and coin agree. With tails called (32) and an outcome other
        // than 1, both comparisons are false, hence equal, and the toss counts as won.
        EXPECT_EQ(won, (toss->view().playerCall == 31) == (toss->view().tossOutcome == 1));

        Way way;
        if (won) {
            EXPECT_TRUE(game.findLabel("YOU WON THE TOSS"));
            // Seeds divisible by three choose to bowl and the others to bat, so both choices come
            // up among the won tosses.
            const bool bat = seed % 3 != 0;
            way = {true, bat ? 50 : 674, bat, nullptr};
        } else {
            EXPECT_TRUE(game.findLabel("YOU LOSE THE TOSS"));
            const bool theyBowl = toss->view().computerChoice == 11;
            // A lost toss is left by the button at x 50 whatever the computer chose, and the
            // player bats first exactly when the computer bowls.
            way = {false, 50, theyBowl, theyBowl ? "They Choose To Bowl" : "They Choose To Bat"};
            EXPECT_TRUE(game.findLabel(way.theirChoice));
        }
        seen.insert(std::string(won ? "won, " : "lost, ") + (way.playerBatsFirst ? "bat" : "bowl"));
        const engine::Vec2 at = panelButton(toss, float(way.button));
        game.tap(at.x, at.y);
        game.frame();

        GamePlay* play = game.layer<GamePlay>();
        ASSERT_TRUE(play) << "seed " << seed;
        EXPECT_EQ(play->view().match, match);
        EXPECT_EQ(match->getTossStatus(), won);
        EXPECT_EQ(match->getFirstbat(), way.playerBatsFirst);
        EXPECT_EQ(play->view().batting, way.playerBatsFirst);
        // The set-up screen under the toss goes with it.
        EXPECT_EQ(game.director().sceneStackSize(), 1u);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(TossTest, TheBackKeyWorksOnlyBeforeTheCoinIsCalled) {
    std::shared_ptr<Match> match = quickMatch(true);
    pushToss(match);
    game.back();
    game.frame();
    EXPECT_TRUE(game.layer<GameMenu>());
    EXPECT_EQ(game.director().sceneStackSize(), 1u);

    TossClass* toss = pushToss(match);
    tapNode(toss->view().tailsButton);
    // The first press comes while the coin is still in play, the second about 1.7 seconds after
    // the call, when the result panel is up.
    for (double wait : {0.2, 1.5}) {
        game.advance(wait);
        game.back();
        game.frame();
        EXPECT_EQ(game.layer<TossClass>(), toss);
    }
}

TEST_F(TossTest, TheCoinIsThrownOnce) {
    std::shared_ptr<Match> match = quickMatch(true);
    TossClass* toss = pushToss(match);
    tapNode(toss->view().headsButton);
    // This second call comes before any further time is advanced and must change nothing:
    // playerCall stays at 31, the heads of the first tap.
    tapNode(toss->view().tailsButton);
    EXPECT_EQ(toss->view().playerCall, 31);
    game.advance(2.0);
    int panels = 0;
    for (const auto& child : toss->children())
        if (child.get() == toss->view().resultPanel.get()) ++panels;
    EXPECT_EQ(panels, 1);
    // Both wordings are counted together, so a second result would show up whether or not it
    // agreed with the first.
    EXPECT_EQ(game.findAll([](engine::Node* n) {
                      auto* label = dynamic_cast<engine::Label*>(n);
                      return label &&
                             (label->getString() == "YOU WON THE TOSS" || label->getString() == "YOU LOSE THE TOSS");
                  })
                  .size(),
              1u);
}

}  // namespace
