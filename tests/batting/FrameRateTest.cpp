// A stroke is timed by the touch's own instant: the same touches, made at the same moments of
// each ball, give the same result whatever the frames are like (30, 60, 120 or 144 a second,
// or lengths that jump about), batting and bowling, through the whole match scene. And a ball
// left standing (the pause panel, another screen over the match) goes on from where it stood.

#include "tests/support/BattingFixture.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <random>

#include "engine/base/Random.h"

namespace {

using R = BallResult;

// A way of running frames: the length of each next one.
struct FramePace {
    const char* name;
    std::function<double()> next;
};

FramePace steady(const char* name, double perSecond) {
    return {name, [perSecond] { return 1.0 / perSecond; }};
}

FramePace jittered() {
    auto random = std::make_shared<std::mt19937>(2027);
    return {"jittered", [random] { return std::uniform_real_distribution<double>(0.004, 0.05)(*random); }};
}

class FrameRateTest : public BattingFixture {
protected:
    struct Ball {
        R result;
        R expected;  // what the delivery's windows give for the touch
        std::string delivery;
        bool operator==(const Ball&) const = default;
    };

    void step() { game.frame(pace.next()); }

    // Frames until the condition holds (false: not within the time).
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const double until = game.director().totalTime() + seconds;
        while (!done()) {
            if (game.director().totalTime() > until) return false;
            step();
        }
        return true;
    }

    // A touch at this instant on the director's clock: made in the frame it falls in, lifted
    // in the next.
    void touchAt(double instant) {
        ASSERT_GE(instant, game.director().totalTime()) << "the moment has passed";
        double length = pace.next();
        while (game.director().totalTime() + float(length) < instant) {
            game.frame(length);
            length = pace.next();
        }
        game.queueTouch(engine::WindowEvent::Type::TouchBegan, kPitchX, kPitchY, 0, instant);
        game.frame(length);
        game.queueTouch(engine::WindowEvent::Type::TouchEnded, kPitchX, kPitchY);
        step();
    }

    // The moments of a batting ball to touch at, one per ball in turn: the middle of each of
    // its windows (those after "oneTime1" only swing), and no touch at all (negative).
    static std::vector<double> strokeAims(const Bowling& d) {
        std::vector<double> aims = {d.getBallAtrribute("catchTime1") / 2.0};
        for (const ShotWindow& w : kShotOrder) {
            if (!w.above) continue;
            aims.push_back((double(d.getBallAtrribute(w.above)) + d.getBallAtrribute(w.upTo)) / 2.0);
        }
        aims.push_back(-1.0);
        return aims;
    }

    // The instant after `after` at which the sweep puts the needle `offset` points from the
    // bar's left end: from the centre at `start`, legs of `leg` seconds out to the first end
    // and back, then to the other end and back.
    static double needleCrossing(double start, double leg, bool rightFirst, double halfWidth, double offset,
                                 double after) {
        const double out = (offset - halfWidth) / halfWidth * (rightFirst ? 1.0 : -1.0);  // -1..1
        for (int round = 0;; ++round) {
            const double base = start + round * 4.0 * leg;
            // Within each round the needle passes `out` twice: going out and coming back.
            const double times[] = {out >= 0 ? out : 2.0 - out, out >= 0 ? 2.0 - out : 4.0 + out};
            for (double phase : times)
                if (base + phase * leg > after) return base + phase * leg;
        }
    }

    // Plays a match of four overs, bowling first (every band of the dial in turn), then batting
    // (every window in turn), touching every ball at its moment.
    std::vector<Ball> playMatch() {
        std::vector<Ball> balls;
        GamePlay* play = startMatch(quickMatch(false, 4));
        int batted = 0, bowled = 0;
        while (game.layer<GamePlay>() == play && balls.size() < 60) {
            if (!stepUntil([&] {
                    if (game.layer<GamePlay>() != play) return true;
                    pressOn();
                    return play->awaitsTouch();
                }))
                ADD_FAILURE() << "no ball came";
            if (game.layer<GamePlay>() != play) break;
            const Bowling& delivery = *play->currentDelivery();
            const int count = play->view().balls, innings = play->view().secondInnings;
            Ball ball{R::DotBall, R::DotBall, delivery.difficulty()};
            if (play->view().batting) {
                const std::vector<double> aims = strokeAims(delivery);
                const double aim = aims[std::size_t(batted++) % aims.size()];
                const bool inTime = aim >= 0 && aim <= delivery.getBallAtrribute("oneTime1");
                ball.expected =
                    evaluateShot(delivery, inTime ? float(aim) : delivery.getBallAtrribute("ballTimeFull")).result;
                if (aim >= 0) touchAt(play->releaseInstant() + aim);
            } else {
                const DialBand& band = kDialBands[std::size_t(bowled++) % std::size(kDialBands)];
                ball.expected = evaluateShot(delivery, bandShotTime(band, delivery)).result;
                // Which way the needle went first shows once it has moved.
                const float centre = play->view().dialBar->position().x;
                stepUntil([&] { return play->sweepStartInstant() && play->view().needle->position().x != centre; });
                engine::Sprite* bar = play->view().dialBar;
                const double halfWidth = bar->contentSize().width * bar->scaleX() * 0.5;
                const double leg = delivery.getBallAtrribute("ballTimeFull") * 0.5;
                touchAt(needleCrossing(*play->sweepStartInstant(), leg, play->view().needle->position().x > centre,
                                       halfWidth, (band.from + band.to) / 2.0, game.director().totalTime() + 0.3));
            }
            if (!stepUntil([&] {
                    return game.layer<GamePlay>() != play || play->view().balls != count ||
                           play->view().secondInnings != bool(innings);
                }))
                ADD_FAILURE() << "the ball was never counted";
            ball.result = play->view().lastResult;
            balls.push_back(ball);
        }
        return balls;
    }

    FramePace pace = steady("60 a second", 60);
};

TEST_F(FrameRateTest, TheSameTouchesGiveTheSameBallsAtAnyFrameRate) {
    std::vector<Ball> first;
    const FramePace paces[] = {steady("60 a second", 60), steady("30 a second", 30), steady("120 a second", 120),
                               steady("144 a second", 144), jittered()};
    for (const FramePace& p : paces) {
        SCOPED_TRACE(p.name);
        // Every pace plays the same match from the same start.
        TearDown();
        for (const auto& document : kGameDocuments) std::filesystem::remove(game.writablePath() + document.file);
        engine::seedRandom(1);
        SetUp();
        pace = p;
        const std::vector<Ball> balls = playMatch();
        ASSERT_FALSE(HasFailure());
        ASSERT_GE(balls.size(), std::size(kDialBands) + 11) << "every band and every window were played";
        for (std::size_t i = 0; i < balls.size(); ++i)
            EXPECT_EQ(resultName(balls[i].result), resultName(balls[i].expected)) << "ball " << i + 1;
        if (first.empty())
            first = balls;
        else
            EXPECT_TRUE(balls == first) << "the same match, ball for ball";
    }
}

TEST_F(FrameRateTest, ABallLeftStandingGoesOnFromWhereItStood) {
    GamePlay* play = startMatch(quickMatch(true, 1));
    ASSERT_TRUE(waitForBall());
    const double released = play->releaseInstant();
    game.advance(0.2);
    // The pause panel for a second, then the settings screen over the match for a second.
    game.tap(play->view().pauseButton->position().x, play->view().pauseButton->position().y);
    ASSERT_TRUE(game.director().isPaused());
    game.advance(1.0);
    const engine::Vec2 ballThen = play->view().ball->position();
    game.tap(360, 470);  // resume
    ASSERT_FALSE(game.director().isPaused());
    game.director().pushScene(engine::Scene::create());
    game.advance(1.0);
    game.director().popScene();
    game.frame();
    // Paused from the frame the pause button went down to the one the resume button came up
    // in (63 frames), then 60 frames under the other screen.
    EXPECT_NEAR(play->releaseInstant() - released, 123.0 / 60, 1e-6) << "the time it stood still";
    EXPECT_TRUE(play->awaitsTouch());

    const Bowling& delivery = *play->currentDelivery();
    const float aim = strokeTimeFor(delivery, R::Four);
    EXPECT_LT(play->view().shotTime, aim) << "the ball has not gone on without the scene";
    EXPECT_NE(play->view().ball->position(), ballThen);
    while (game.director().totalTime() + engine::HeadlessGame::kFrame < play->releaseInstant() + aim) game.frame();
    game.queueTouch(engine::WindowEvent::Type::TouchBegan, kPitchX, kPitchY, 0, play->releaseInstant() + aim);
    game.frame();
    EXPECT_FLOAT_EQ(play->view().shotTime, aim);
    ASSERT_TRUE(game.advanceUntil([&] { return play->view().balls == 1; }, 5.0));
    EXPECT_EQ(play->view().lastResult, R::Four);
}

}  // namespace
