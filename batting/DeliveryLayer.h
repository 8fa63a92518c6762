// DeliveryLayer: one ball, from its release to its result, as the match scene and net practice
// both play it. When the player's side bats, the ball runs along the delivery's path and the
// player's touch fixes the shot time; when it bowls, a needle sweeps the dial bar and where
// the touch stops it picks the computer batsman's shot time. The shot time is tried against
// the delivery's windows (ShotTable.h) and the result is played out on the ball: the flight,
// the scene's score step, a wait, then the scene's nextEvent. Exactly one result is recorded
// per ball.
//
// The scenes build their own nodes with the helpers below and supply the presentation that
// differs (flight and wait times, score-step effects) and what happens after each ball.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "batting/Batsman.h"
#include "batting/Over.h"
#include "batting/ShotTable.h"
#include "competition/Match.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"

class DeliveryLayer : public engine::Layer {
public:
    // The scoreboard labels at the foot of the screen stand on this point of their box: the
    // font's tall descent would otherwise put their digits' feet below the screen's edge.
    static constexpr engine::Vec2 kScoreAnchor{0.5f, 0.35f};
    // The run markers along the boundary, in the order they are kept.
    enum Marker { kSixMarker, kFourMarker, kThreeMarker, kTwoMarker, kOneMarker, kMarkerCount };
    // The tags of a pause panel's buttons, as pauseMethods tells them apart; a scene's other
    // panels may give their own restart button kRestart too.
    enum PauseTag { kResume = 9, kRestart = 10, kSettings = 11, kMainMenu = 12 };

    // What the built-in player and the tests see of the scene: the record, the plan, where the
    // ball and the count stand, and the parts a person watches or touches. It looks into the
    // layer and lasts as long as the layer: the counts and the ball's state follow the play.
    struct View {
        const std::shared_ptr<Match>& match;
        const DeliveryList& plan;  // the balls to come, the current one last
        const std::unique_ptr<Over>& planner;
        const bool& batting;  // the player's side bats (else it bowls)
        // True while the scene waits for the player's touch for the current ball. It stays set
        // after a batting ball that ended with no touch at all; awaitsTouch() tells a live ball.
        const bool& armed;
        // Batting: the time since the release as of this frame while the ball is live, then the
        // shot time it was judged at; bowling: the shot time the needle gave.
        const float& shotTime;
        const float& dialLeft;  // x of the dial bar's left end: the needle's offset from it picks the band
        const int& runs;
        const int& wickets;
        const int& balls;
        const int& lastOutcome;
        const BallResult& lastResult;  // of the latest ball played out (bowled early, late or missed told apart)
        engine::Sprite* ball;
        engine::Sprite* needle;
        engine::Sprite* dialBar;
        engine::Sprite* wicket;
        const Batsman& batsman;
        const std::array<engine::RefPtr<engine::Sprite>, kMarkerCount>& markers;  // by Marker
        engine::Sprite* pauseButton;
        engine::Label* scoreLabel;
        engine::Label* oversLabel;
        const engine::RefPtr<engine::Sprite>& pausePanel;  // on screen or shown last, null before the first
    };
    View view() const;

    // The ball about to be bowled or in play (the plan's last entry); null when the plan ran dry.
    Bowling* currentDelivery() const { return plan.empty() ? nullptr : plan.back().get(); }
    // A ball is live and the player's touch would still count: a batting ball in flight
    // before its result, or the needle sweeping.
    bool awaitsTouch() const { return armed && !shotTaken; }

    // --- the ball's own time ------------------------------------------------------------------
    // Strokes are timed by the touch's own instant (on the director's clock), not by the frame
    // that delivered it. The scene's clock is the director's less the time the scene stood
    // still (the director paused, or another screen over it), so a ball or needle left standing
    // goes on from where it stood.
    //  - Batting: a touch at instant t has shot time t - releaseInstant(): the release is the
    //    frame whose step started the ball on its path (it is drawn at its first point then).
    //  - Bowling: the needle is read where its sweep puts it at the touch's instant: from the
    //    bar's centre at sweepStartInstant(), legs of "ballTimeFull" x 0.5 to the first end,
    //    back to the centre, to the other end and back, and so on (needleOffsetAt).
    // Both are instants on the director's clock as things stand: a later pause moves them on.
    double releaseInstant() const { return releasedAt + standingStill(); }
    // Null until the needle's sweep has taken its first step.
    std::optional<double> sweepStartInstant() const;
    // The shot time of a touch at this instant on the ball in play.
    float shotTimeAt(double instant) const;
    // The needle's offset from the bar's left end at this instant: on its sweep while it
    // sweeps, where it stands otherwise.
    float needleOffsetAt(double instant) const;

    // Back from the settings screen opened on the pause panel, the scene stays paused until
    // resume is pressed. The time under another screen is no time for the ball.
    void onEnter() override;
    void onExit() override;
    // The game goes to the background: the ball waits on the pause panel for the player's
    // return, as if the pause button had been pressed (nothing happens while another panel
    // or the pause panel is up).
    void pauseForBackground();

    // --- the steps of a ball ----------------------------------------------------------------
    // The release step of a batting ball; only ever run as a one-shot timer.
    void update(float dt) override;
    // Every frame while a batting ball is in play: the time since its release, read off the
    // scene's clock.
    void calculateTime(float dt);
    // Readies a bowled ball and starts the needle.
    void startDial(float);
    // Reads the needle where it was at the touch's instant (and leaves it there), sets the
    // shot time and bowls the ball.
    void calculatePosition(double instant);
    void bowlingUpdate();
    // Tries the shot time against the current delivery and schedules the play-out.
    void shot(float);
    // Counts one ball (hides the ball first).
    virtual void trackeScore(int code);
    // The decision after every ball.
    virtual void nextEvent() = 0;

protected:
    // The scene plays `match`, shared with the screens before and after it.
    explicit DeliveryLayer(std::shared_ptr<Match> match) : match(std::move(match)) {}

    struct PlayOutTiming {
        float flight;  // seconds of the ball's flight after a hit
        float wait;    // seconds from the score step to nextEvent
    };
    virtual PlayOutTiming playOutTiming(BallResult result) const = 0;
    // Sounds, pictures and markers of the result, ending with trackeScore.
    virtual void scoreStep(BallResult result) = 0;
    virtual bool vibratesWhenBowled() const { return false; }
    // A batting stroke was touched at this shot time (in time or too late), and the needle
    // stopped in this band (null: off every band). They change nothing of the ball.
    virtual void strokePlayed(const Bowling&, float) {}
    virtual void needleStopped(const DialBand*) {}
    // A new ball is readied (batting or bowling): what told of the last one can go.
    virtual void newBall() {}
    virtual void pauseButtonMethod() = 0;

    // --- building (the scenes call these from init) ------------------------------------------
    void readVisibleArea();
    void addWicket(int z);
    void buildWicketAnimation();
    // At (W - its width, H x 0.25), as every ball starts.
    void addBall(int z);
    void addMarkers(int z);
    void addDialBar(engine::Vec2 position, int z);
    // On the dial bar, at its position.
    void addNeedle(int z);
    void addBatsman(const std::string& skin, float mixSeconds, engine::Vec2 position, int z);
    // The needle's to-and-fro for the current delivery, from where it stands.
    void sweepNeedle();
    // Touches play the stroke or stop the needle; on a desktop Space or Enter do too, and P or
    // Escape is the pause button, and on the pause panel its resume button.
    void listenForStrokes();
    // The back key on an overlay of the scene's own (the first-time help) closes it: true when
    // one was there to close.
    virtual bool backOnOverlay() { return false; }
    // "0/0" and "0.0 Overs" along the bottom edge.
    void addScoreLabels();
    // Runs "/" wickets, and overs "." balls of the over followed by " Overs".
    void showScore();
    // Overs "." balls of the over, as "2.3".
    std::string oversText() const;
    // "pause.png" in the top-left corner; a touch on it pauses and calls pauseButtonMethod.
    void addPauseButton(int z);
    // What the pause button does, while it shows and the scene is not paused already.
    bool pressPause();
    // The pause panel is up and the scene paused under it.
    bool pausePanelShown() const;
    // The four buttons of a pause panel on "pausepanal.png", all calling pauseMethods.
    void fillPausePanel(engine::Node* panel);
    virtual void pauseMethods(engine::Ref* sender) = 0;
    // The tag of the button that was pressed (-1 for anything else).
    static int senderTag(engine::Ref* sender);
    // Resume on a pause panel: the crowd again, the director going, the pause button back.
    void resumeFromPause();
    // Settings on a pause panel: pushed with the director going (the scene pauses again when it
    // comes back).
    void openSettings();

    // The next ball in `delay` seconds: the release step when batting, else the dial.
    void scheduleNextBall(float delay);
    engine::RefPtr<engine::Sprite> spriteFromFrame(const std::string& frameName);

    // --- state ------------------------------------------------------------------------------
    std::shared_ptr<Match> match;
    engine::Size visibleSize;
    engine::Vec2 visibleOrigin;
    std::unique_ptr<Over> planner;
    DeliveryList plan;
    bool isBatting = true;
    bool armed = false;
    float shotTime = 0.0f;
    float dialLeft = 0.0f;
    int runs = 0;
    int wickets = 0;
    int balls = 0;
    int lastOutcome = 0;

    engine::RefPtr<engine::Sprite> ball;
    engine::RefPtr<engine::Sprite> dialBar;
    engine::RefPtr<engine::Sprite> needle;
    engine::RefPtr<engine::Sprite> wicket;
    Batsman batsman;
    std::array<engine::RefPtr<engine::Sprite>, kMarkerCount> markers;
    engine::RefPtr<engine::Animation> wicketAnimation;
    engine::RefPtr<engine::Sprite> pauseButton;
    engine::RefPtr<engine::Sprite> pausePanel;
    // The resume button of the pause panel shown last, which P and Escape press.
    engine::RefPtr<engine::MenuItemImage> pauseResumeButton;
    engine::RefPtr<engine::Label> scoreLabel;
    engine::RefPtr<engine::Label> oversLabel;

private:
    void readyBall();
    // A touch or key at this instant.
    bool strokeTouch(double instant);
    // The scene's clock at an instant of the director's, and the time it has stood still.
    double sceneClockAt(double instant) const { return instant - standingStill(); }
    double standingStill() const;
    void ballReachedStumps();
    void playOut(BallResult result);
    engine::Vec2 flightTarget(BallResult result) const;
    float oneTime1() const;

    // Set once the current ball's shot has been tried: the ball reaching the stumps, or the
    // dial's stroke still pending when it did, then changes nothing, so one result is
    // recorded per ball.
    bool shotTaken = false;
    // The batting stroke came in time ("oneTime1"): its shot time stands.
    bool strokeTimed = false;
    BallResult lastResult = BallResult::DotBall;

    // On the scene's clock.
    double releasedAt = 0.0;
    std::optional<double> sweepStartedAt;
    double offStage = 0.0;              // the scene's time under other screens
    std::optional<double> leftStageAt;  // the scene's clock when it left the screen
    // The sweep under way: its legs' length and the end it went to first.
    float sweepLeg = 0.0f;
    bool sweepRightFirst = true;
};
