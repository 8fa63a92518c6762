// GamePlay: the match scene. Builds the ground, the batsman, the bowler, the ball with its
// trail, the bowling dial, the scoreboard and the pause, over and innings-end panels plus the
// first-time help picture; plays both innings ball by ball (the player bats in one and bowls
// in the other), keeps the score, and at the end hands both innings to the ResultService, which
// records the result, and opens the screen it names. With timing help on (TimingHelp.h) the
// nets' timing strip shows after every stroke and every stop of the needle.
//
// Ownership: the scene shares the Match record (and through it both TeamData records) with the
// screens before and after it; its planner and plan go with the layer.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "batting/DeliveryLayer.h"
#include "batting/LiveScoreboard.h"
#include "batting/TimingFeedback.h"
#include "competition/Match.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/ui/MotionStreak.h"

class GamePlay : public DeliveryLayer {
public:
    // A scene with one GamePlay layer playing `match` from its first ball.
    static engine::RefPtr<engine::Scene> scene(std::shared_ptr<Match> match);
    explicit GamePlay(std::shared_ptr<Match> match) : DeliveryLayer(std::move(match)) {}

    bool init() override;

    // --- innings and result -----------------------------------------------------------------
    void trackeScore(int code) override;
    void nextEvent() override;
    void overComplete();
    void wicketFall();
    void onOverOrWicket(const std::string& title);
    void changeInnings();
    void inningEnd();
    void inningButtonClicked(engine::Ref* sender);
    void gameOver();

    // --- panels -----------------------------------------------------------------------------
    void initPauseButton();
    void initOverButtion();
    void initInningsEndButtion();
    void pauseButtonMethod() override;
    void pauseMethods(engine::Ref* sender) override;
    void buttonsClicked(engine::Ref* sender);

    // The centre picture shows `picture` growing from 0.3 to full size over a second, then the
    // idle picture again.
    engine::RefPtr<engine::FiniteTimeAction> createAnimationSeq(engine::RefPtr<engine::Texture> picture);

    // The tag of the over panel's continue button (its restart button's is kRestart).
    static constexpr int kContinue = 14;

    // What the built-in player and the tests see of the match scene: the ball's scene as in
    // net practice, and the innings, the score and the panels a person reads or touches. It
    // looks into the layer and lasts as long as the layer.
    struct View : DeliveryLayer::View {
        const int& target;
        const int& totalBalls;
        const int& planLevel;  // the strength the match's deliveries were planned for
        const bool& secondInnings;
        const int& myScore;  // the player's side's runs and wickets
        const int& myWickets;
        engine::Label* chaseLabel;
        LiveScoreboard::View board;
        engine::Sprite* ground;
        engine::Sprite* dialPanel;
        engine::Sprite* overPanel;  // after an over or a wicket: restart and continue
        engine::Label* overTitle;
        engine::Sprite* inningsPanel;
        engine::Sprite* helpPicture;  // the first-time help and its menu: null when it was not shown
        engine::Menu* helpMenu;
        engine::Sprite* centrePicture;
        engine::Sprite* star;
        engine::MotionStreak* ballTrail;
        TimingFeedback::View timingHelp;
    };
    View view() const;

protected:
    PlayOutTiming playOutTiming(BallResult result) const override;
    void scoreStep(BallResult result) override;
    void newBall() override;
    bool vibratesWhenBowled() const override;
    // The back key on the first-time help is its continue button.
    bool backOnOverlay() override;
    void strokePlayed(const Bowling& delivery, float shotTime) override;
    void needleStopped(const DialBand* band) override;

private:
    enum Picture {
        kOnePicture,
        kTwoPicture,
        kThreePicture,
        kFourPicture,
        kSixPicture,
        kOutPicture,
        kDotPicture,
        kIdlePicture,
        kPictureCount
    };

    void showHelp();
    void createPictures();
    void addScenery();
    void buildAnimations();
    void addLabels();
    engine::RefPtr<engine::Label> label(const std::string& text, float size);
    void pulse(Marker marker);
    void showPicture(Picture picture);
    std::string battingSideName() const;
    void showBoard();

    engine::RefPtr<engine::MotionStreak> ballTrail;
    engine::RefPtr<engine::Sprite> bowler;
    engine::RefPtr<engine::Sprite> dialPanel;
    engine::RefPtr<engine::Sprite> ground;
    engine::RefPtr<engine::Animation> bowlerAnimation;
    engine::RefPtr<engine::Animation> starAnimation;
    engine::RefPtr<engine::Texture> pictures[kPictureCount];

    int myScore = 0, oppScore = 0, myWickets = 0, oppWickets = 0, myBalls = 0, oppBalls = 0;
    int fours = 0, sixes = 0, bowlerWickets = 0;
    int totalBalls = 0;
    int planLevel = 0;
    int target = 0;
    bool secondInnings = false;

    engine::RefPtr<engine::Label> overTitle, overScoreLine, overLine;
    engine::RefPtr<engine::Label> scoredLabel, wicketsLabel, needsLabel, oversInfoLabel;
    engine::RefPtr<engine::Sprite> overPanel;
    engine::RefPtr<engine::Menu> helpMenu;
    engine::RefPtr<engine::Sprite> helpPicture;
    engine::RefPtr<engine::Sprite> inningsPanel;
    engine::RefPtr<engine::Sprite> centrePicture;
    engine::RefPtr<engine::Sprite> star;
    engine::RefPtr<engine::Label> chaseLabel;
    LiveScoreboard board;
    TimingFeedback timingHelp;
};
