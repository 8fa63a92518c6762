// The big board's live text: the batting side's score and overs, the run rate or what a chase
// still needs, and how a wicket fell.

#include "tests/support/BattingFixture.h"

#include "batting/LiveScoreboard.h"

namespace {

using R = BallResult;
using Lines = LiveScoreboard::Lines;

class LiveScoreboardTest : public BattingFixture {
protected:
    static Lines shown(const GamePlay* play) {
        Lines lines;
        for (int i = 0; i < 6; ++i) lines[std::size_t(i)] = play->view().board.lines[std::size_t(i)]->getString();
        return lines;
    }
};

TEST(LiveScoreboardLines, ScoreOversAndRateOrWhatTheChaseNeeds) {
    struct Case {
        LiveScoreboard::State state;
        Lines lines;
    };
    const Case cases[] = {
        {{"India", 0, 0, 0, 30, false, 0}, {"INDIA", "0/0", "0.0 OVERS", "RUN RATE", "0.00", "1ST INNINGS"}},
        {{"New Zealand", 45, 2, 15, 30, false, 0},
         {"NEW ZEALAND", "45/2", "2.3 OVERS", "RUN RATE", "18.00", "1ST INNINGS"}},
        {{"Australia", 34, 3, 15, 30, true, 57},
         {"AUSTRALIA", "34/3", "2.3 OVERS", "TO WIN", "23 OFF 15", "REQ RATE 9.20"}},
        // A one-over chase with a ball left.
        {{"India", 4, 0, 5, 6, true, 11}, {"INDIA", "4/0", "0.5 OVERS", "TO WIN", "7 OFF 1", "REQ RATE 42.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(LiveScoreboard::linesFor(c.state), c.lines) << c.state.battingSide;
    EXPECT_EQ(LiveScoreboard::howOut(R::Caught), "CAUGHT");
    for (R bowled : {R::BowledEarly, R::BowledLate, R::BowledMissed})
        EXPECT_EQ(LiveScoreboard::howOut(bowled), "BOWLED");
    EXPECT_EQ(LiveScoreboard::howOut(R::Six), "");
}

TEST_F(LiveScoreboardTest, TheBoardFollowsTheMatchIntoTheChase) {
    GamePlay* play = startMatch(quickMatch(true));
    EXPECT_EQ(shown(play), (Lines{"INDIA", "0/0", "0.0 OVERS", "RUN RATE", "0.00", "1ST INNINGS"}));
    playBalls({R::Six, R::Four});
    EXPECT_EQ(shown(play), (Lines{"INDIA", "10/0", "0.2 OVERS", "RUN RATE", "30.00", "1ST INNINGS"}));
    // The overs along the foot read as they began, "0.0 Overs".
    EXPECT_EQ(play->view().oversLabel->getString(), "0.2 Overs");

    // A wicket says how it fell, over the OUT! picture, and is gone before the next ball.
    playBall(R::Caught);
    const engine::Label* word = play->view().board.wicketWord;
    EXPECT_TRUE(word->isVisible());
    EXPECT_EQ(word->getString(), "CAUGHT");
    pressOn();
    ASSERT_TRUE(waitForBall());
    EXPECT_FALSE(word->isVisible());
    playBall(R::BowledEarly);
    EXPECT_EQ(word->getString(), "BOWLED");
    pressOn();
    playBalls({R::DotBall, R::DotBall});

    // Australia need 11 from 6 balls.
    ASSERT_TRUE(waitForBall());
    EXPECT_EQ(shown(play), (Lines{"AUSTRALIA", "0/0", "0.0 OVERS", "TO WIN", "11 OFF 6", "REQ RATE 11.00"}));
    playBall(R::Four);
    EXPECT_EQ(shown(play), (Lines{"AUSTRALIA", "4/0", "0.1 OVERS", "TO WIN", "7 OFF 5", "REQ RATE 8.40"}));
    // Under the centre picture, so an outcome's picture plays over the text.
    EXPECT_LT(play->view().board.lines[0]->localZOrder(), play->view().centrePicture->localZOrder());
}

}  // namespace
