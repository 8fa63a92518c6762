// GameNetPractice: the practice nets. The same ball, stroke and dial as a match, against an
// endless stream of deliveries, with no opponent, no innings and no result: the score and
// overs labels just go on counting, and nothing is recorded anywhere. The nets tell the player
// how each stroke was timed and where the needle stopped (TimingFeedback).
//
// Ownership: the scene shares the practice Match record with the menu that made it; its
// planner and plan go with the layer.
#pragma once

#include <memory>
#include <utility>

#include "batting/DeliveryLayer.h"
#include "batting/TimingFeedback.h"
#include "competition/Match.h"

class GameNetPractice : public DeliveryLayer {
public:
    // The strength and length the practice plan is made for.
    static constexpr int kPracticeLevel = 75;
    static constexpr int kPracticeBalls = 30;

    // Practice batting (getFirstbat true) or bowling for the record made by the practice menu.
    static engine::RefPtr<engine::Scene> scene(std::shared_ptr<Match> match);
    explicit GameNetPractice(std::shared_ptr<Match> match) : DeliveryLayer(std::move(match)) {}

    bool init() override;
    void nextEvent() override;
    // Builds a fresh pause panel each time.
    void pauseButtonMethod() override;
    void pauseMethods(engine::Ref* sender) override;

    // What the built-in player and the tests see of the nets: the ball's scene and the timing
    // feedback. It looks into the layer and lasts as long as the layer.
    struct View : DeliveryLayer::View {
        TimingFeedback::View feedback;
    };
    View view() const { return {DeliveryLayer::view(), feedback.view()}; }

protected:
    PlayOutTiming playOutTiming(BallResult result) const override;
    void scoreStep(BallResult result) override;
    void strokePlayed(const Bowling& delivery, float shotTime) override;
    void needleStopped(const DialBand* band) override;
    void newBall() override;

private:
    TimingFeedback feedback;
};
