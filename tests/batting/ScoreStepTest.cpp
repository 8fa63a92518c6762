// What the match scene shows and plays for each result: the crowd's sound (which depends on
// who bats), the picture in the middle, the marker pulse and the stars.

#include "tests/support/BattingFixture.h"

#include <algorithm>

namespace {

using R = BallResult;

// Plays one ball per result and stops at the moment it is counted, when the sound has been played
// and the picture is just starting to grow. strikeAndCount() hides who bats: it touches at a
// suitable time or stops the needle in a suitable band. heard() searches the effects recorded
// since the last clearAudio(), so tests clear them before the ball they ask about.
class ScoreStepTest : public BattingFixture {
protected:
    // Plays one ball for `wanted` and stops at the moment it is counted.
    void strikeAndCount(GamePlay* play, R wanted) {
        const int counted = play->view().balls;
        ASSERT_TRUE(waitForBall());
        if (play->view().batting) {
            const float t = strokeTimeFor(*play->currentDelivery(), wanted);
            // A negative time means the result needs no touch, so the ball is left to run through.
            if (t >= 0.0f) tapAtShotTime(t);
        } else {
            stopNeedleAt(bandMiddleFor(wanted));
        }
        // Stops as soon as the count rises, because the checks that follow depend on how long ago
        // the ball was counted.
        ASSERT_TRUE(game.advanceUntil([&] { return play->view().balls == counted + 1; }, 5.0));
        ASSERT_EQ(play->view().lastResult, wanted);
    }
    bool heard(const char* sound) const {
        const std::vector<std::string> effects = game.effectsPlayed();
        return std::find(effects.begin(), effects.end(), sound) != effects.end();
    }
};

TEST_F(ScoreStepTest, EachResultHasItsSoundPictureAndMarker) {
    struct Case {
        bool batting;
        R result;
        const char* crowd;
        const char* picture;
        int marker;  // -1: none
        bool stars;
    };
    const int six = DeliveryLayer::kSixMarker, four = DeliveryLayer::kFourMarker, three = DeliveryLayer::kThreeMarker,
              two = DeliveryLayer::kTwoMarker, one = DeliveryLayer::kOneMarker;
    // The crowd is on the player's side: applause and groans swap between batting and bowling,
    // while ones, twos and threes sound the same either way.
    const Case cases[] = {
        {true, R::Six, "sounds/applause.mp3", "six.png", six, true},
        {true, R::Four, "sounds/applause.mp3", "four.png", four, true},
        {true, R::Three, "sounds/runsound.mp3", "three.png", three, false},
        {true, R::Two, "sounds/runsound.mp3", "two.png", two, false},
        {true, R::PushedSingle, "sounds/runsound.mp3", "one.png", one, false},
        {true, R::DotBall, "sounds/dotball.mp3", "dotball.png", -1, false},
        {true, R::Caught, "sounds/ohh.mp3", "out.png", -1, false},
        {true, R::BowledEarly, "sounds/ohh.mp3", "out.png", -1, false},
        {true, R::BowledMissed, "sounds/ohh.mp3", "out.png", -1, false},
        {false, R::Six, "sounds/ohh.mp3", "six.png", six, true},
        {false, R::Four, "sounds/ohh.mp3", "four.png", four, true},
        {false, R::Three, "sounds/runsound.mp3", "three.png", three, false},
        {false, R::PushedSingle, "sounds/runsound.mp3", "one.png", one, false},
        {false, R::DotBall, "sounds/applause.mp3", "dotball.png", -1, false},
        {false, R::Caught, "sounds/applause.mp3", "out.png", -1, false},
        {false, R::BowledEarly, "sounds/applause.mp3", "out.png", -1, false},
        {false, R::BowledLate, "sounds/applause.mp3", "out.png", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.batting ? "batting: " : "bowling: ") + resultName(c.result));
        GamePlay* play = startMatch(quickMatch(c.batting));
        game.clearAudio();
        strikeAndCount(play, c.result);
        EXPECT_TRUE(heard(c.crowd));
        EXPECT_TRUE(heard(isBowled(c.result) ? "sounds/bowled.mp3" : "sounds/bat_shot1.mp3"));
        EXPECT_TRUE(play->view().centrePicture->getTexture()->path().ends_with(c.picture));
        // The picture starts at 0.3, so this has to be checked before the clock moves on. Once the
        // show is over, 1.2 s later, the scale is back at 1.
        EXPECT_FLOAT_EQ(play->view().centrePicture->scale(), 0.3f);
        game.advance(0.2);
        // Just the marker of this result may be enlarged. With -1 no index matches, so every
        // marker must be at its normal size.
        for (int m = 0; m < DeliveryLayer::kMarkerCount; ++m)
            EXPECT_EQ(play->view().markers[std::size_t(m)]->scale() > 1.5f, m == c.marker) << m;
        EXPECT_EQ(play->view().star->numberOfRunningActions(), c.stars ? 1 : 0);
        game.advance(1.0);
        EXPECT_TRUE(play->view().centrePicture->getTexture()->path().ends_with("dornaq.png"));
        EXPECT_FLOAT_EQ(play->view().centrePicture->scale(), 1.0f);
        const std::vector<engine::DrawCall>& drawn = game.drawCalls();
        EXPECT_TRUE(std::none_of(drawn.begin(), drawn.end(), [](const engine::DrawCall& d) {
            return d.texture.find("star_animation") != std::string::npos;
        })) << "the stars are gone once they have played";
    }
}

TEST_F(ScoreStepTest, ALateStrokeGroansOnlyOnNoughtOrAfterAWicket) {
    GamePlay* play = startMatch(quickMatch(true, 2));
    strikeAndCount(play, R::Four);
    game.advance(1.0);
    game.clearAudio();
    // The score is 4 for no wicket, so neither reason for a groan applies and the wicket falls
    // without one.
    strikeAndCount(play, R::BowledMissed);
    EXPECT_FALSE(heard("sounds/ohh.mp3")) << "4 runs on the board, no wicket before";
    game.advance(2.1);
    ASSERT_TRUE(play->view().overPanel->isVisible());
    pressOn();
    // Without this a groan from earlier could satisfy the check. The wicket just taken is now the
    // previous ball, so this one must groan despite the four runs.
    game.clearAudio();
    strikeAndCount(play, R::BowledMissed);
    EXPECT_TRUE(heard("sounds/ohh.mp3")) << "a wicket the ball before";
}

}  // namespace
