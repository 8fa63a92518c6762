// Autoplayer: the built-in player behind --autoplay. It plays the real screens the way a person
// does, with taps, drags and the back key handed to the director; to decide what to do it looks
// at the running screen's layer (which panels show, where its buttons are) and, in a match, at
// the current delivery, the shot time and the needle, so it can time strokes and needle stops.
//
// A mode is a set of screen steps keyed by the running layer's type: every frame the step of
// the screen on top is called; it may queue gestures (done one after another, a tap takes two
// frames) and keeps its progress in stage(), which starts at 0 on every visit of a screen.
// Adding a mode: write a function that registers a step per screen with on<Screen>(...) (the
// shared steps below cover the menu, the toss, the match, the nets and the result screen),
// and add it with its name to the mode table in Autoplayer.cpp.
//
// Skill s plays like a person whose touches scatter with a standard deviation of
// 90 ms x (1 - s) + 15 ms x s (the needle is stopped with 0.8 of that) around the aims the
// balance model finds best for that scatter: one moment per kind of delivery for the stroke, and
// for the needle the offset that gives away the fewest runs over the rest of the innings, by the
// kind of ball, the balls left and the wickets in hand. So skill 0.5 plays like an average
// person. Skill 0 touches at random. Its own random source (seeded from --seed) chooses, so the
// game's random sequence is the same with or without it. A stroke or a needle stop is touched
// at the very instant aimed at (the touch carries it, in the frame it falls in), so the play is
// the same at any frame rate.
//
// Output, one line each: every ball with its result, the batting side's score and the kind of
// delivery ("1st innings 0.3: India (you) batting, four -> 10/1 (Easy ball)"), and the
// match result with the player's runs. A screen with no step, or a screen that stays the same
// for a minute with nothing happening, ends the run as a failure with a line saying where.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "batting/BalanceModel.h"
#include "desktop/FrameDriver.h"
#include "engine/base/Geometry.h"
#include "engine/platform/Input.h"
#include "engine/scene/Layer.h"

class DeliveryLayer;
class GameMenu;
class GameOver;
class GamePlay;
class TossClass;

class Autoplayer : public FrameDriver {
public:
    struct Settings {
        std::string mode;
        float skill = 0.75f;
        // Practice: balls to play before leaving.
        int balls = 24;
        std::uint64_t seed = 0;
    };
    // Where the player's input and lines go.
    struct Target {
        std::function<void(const engine::InputEvent&)> input;
        std::function<void()> quit;
        std::ostream* out = nullptr;
    };

    static bool hasMode(const std::string& mode);

    // The mode must be one hasMode knows.
    Autoplayer(Settings settings, Target target);

    void frame(double now, double length) override;
    bool finished() const override { return done_; }
    bool failed() const override { return failed_; }

    // --- building a mode ----------------------------------------------------------------------
    using Step = std::function<void(Autoplayer&, engine::Layer&)>;
    template <class Screen>
    void on(std::function<void(Autoplayer&, Screen&)> step) {
        steps_[std::type_index(typeid(Screen))] = [step](Autoplayer& a, engine::Layer& layer) {
            step(a, static_cast<Screen&>(layer));
        };
    }

    // --- gestures, done in order; the first starts in the frame it is asked for ---------------
    // The touch goes down at the instant given (within this frame), or at the frame's start.
    void tap(engine::Vec2 at, std::optional<double> instant = std::nullopt);
    // A tap on the middle of the node, wherever it is on screen.
    void tapNode(const engine::Node& node);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void pressBack();
    void wait(double seconds);
    // No gesture is under way or waiting.
    bool idle() const { return gestures_.empty(); }

    // --- what a step knows and says -------------------------------------------------------------
    double now() const { return now_; }
    // The frame's end: a touch for an instant up to this one is made in this frame.
    double frameEnd() const { return now_ + frameLength_; }
    // Seconds since this screen came up.
    double onScreenFor() const { return now_ - arrived_; }
    // The step's progress on this visit of the screen.
    int& stage() { return stage_; }
    // Something happened (a ball was bowled): not stuck.
    void progressed() { lastProgress_ = now_; }
    const Settings& settings() const { return settings_; }
    bool chance(double p);
    double uniform(double lo, double hi);
    // A person's scatter around an aim: a bell of this standard deviation (within six of it).
    double scatter(double sigma);
    void say(const std::string& line);
    // Done: the run ends after a moment on the screen reached.
    void finish();
    void fail(const std::string& why);

    // --- shared steps -------------------------------------------------------------------------
    // From a freshly built main menu: turn the carousel until the tile is in the centre and tap
    // it.
    static void startMode(Autoplayer& a, GameMenu& menu, int tileTag);
    // Calls heads or tails, then takes the toss's bat or bowl button.
    static void callToss(Autoplayer& a, TossClass& toss);
    // The match scene: the help, over and innings panels, and every ball.
    static void playMatch(Autoplayer& a, GamePlay& match);
    // One ball of a match or the nets: times the stroke or the needle stop, and prints the
    // ball once it is counted.
    static void playBall(Autoplayer& a, DeliveryLayer& scene);
    // Prints the result of the match just played.
    static void reportResult(Autoplayer& a, GameOver& result);

    // Balls printed since the match or the nets began, and the player's runs among them.
    int ballsPlayed() const { return ballsPlayed_; }
    int playerRuns() const { return playerRuns_; }

private:
    struct Gesture {
        enum class Kind { Tap, Drag, Back, Wait } kind;
        engine::Vec2 from, to;
        double seconds = 0;
        int phase = 0;
        double started = 0;
        std::optional<double> instant = std::nullopt;  // tap: when the touch goes down
    };
    // The current ball's plan.
    struct Ball {
        bool planned = false;
        double strokeAt = 0;   // batting: the shot time to touch at
        double stopAfter = 0;  // bowling at random: seconds of sweep before the touch
        float needleAim = 0;   // bowling: the offset to stop the needle at
        double armedSince = 0;
        double error = 0;    // bowling: seconds off the moment the needle crosses the aim
        double stopAt = -1;  // bowling: when to touch, once the needle's way is known
        float lastNeedle = -1;
        bool touched = false;
    };
    // One innings as the player saw it, for the result line.
    struct Innings {
        std::string side;
        bool player = false;
        int runs = 0, wickets = 0, balls = 0;
    };

    void advanceGesture();
    void touch(engine::InputEvent::Type type, engine::Vec2 at, std::optional<double> instant = std::nullopt);
    engine::Layer* runningLayer() const;
    void arrive(engine::Layer* layer);
    void planBall(DeliveryLayer& scene);
    void bat(DeliveryLayer& scene);
    void bowl(DeliveryLayer& scene);
    void countBall(DeliveryLayer& scene);
    // The aims for this player's scatter in this match or the nets, worked out on the first ball.
    const BalanceModel::Tactics& tactics(DeliveryLayer& scene);
    double strokeSigma() const;
    std::string screenName(const engine::Layer& layer) const;

    Settings settings_;
    Target target_;
    std::mt19937_64 random_;
    std::unordered_map<std::type_index, Step> steps_;
    std::deque<Gesture> gestures_;

    engine::RefPtr<engine::Layer> current_;
    double now_ = 0;
    double frameLength_ = 0;
    double arrived_ = 0;
    double lastProgress_ = 0;
    int stage_ = 0;
    bool done_ = false;
    bool failed_ = false;
    bool finishing_ = false;
    double finishAt_ = 0;

    Ball ball_;
    std::unique_ptr<BalanceModel> model_;
    // The aims worked out so far, by the planner's mix and the innings' balls, and this match's.
    std::map<std::pair<std::array<double, BalanceModel::kDifficulties>, int>, BalanceModel::Tactics> tacticsByPlan_;
    const BalanceModel::Tactics* tactics_ = nullptr;
    int lastBalls_ = 0;
    int ballsPlayed_ = 0;
    int playerRuns_ = 0;
    // The kind of delivery ("Easy", "Medium", "Difficult") of the ball in play.
    std::string ballKind_;
    Innings innings_[2];
};
