// TimingFeedback: what the nets tell a batsman about his timing. After each stroke a short
// line says how early or late the touch was against the middle of the delivery's six window
// ("EARLY 42 ms", "PERFECT", "LATE 18 ms"), and a thin strip shows the delivery's windows in
// the dial's colours with a mark where the touch fell. After each bowled ball the band the
// needle stopped in flashes on the dial; the match's timing help also names the band and shows
// the computer batsman's stroke on the strip. It only shows: no outcome or saved value depends
// on it.
#pragma once

#include <string>
#include <vector>

#include "batting/Bowling.h"
#include "batting/ShotTable.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

class TimingFeedback {
public:
    // Adds its nodes (hidden) to `parent`: the line and strip centred on x across the top.
    void build(engine::Node* parent, engine::Vec2 lineAt, engine::Vec2 stripAt, int z);

    // "EARLY 42 ms", "PERFECT" (within half a frame of the middle) or "LATE 18 ms".
    static std::string timingText(const Bowling& delivery, float shotTime);

    // "FOUR BAND: LATE 30 ms", the band by the dial's name for it, or "OFF THE BANDS: ..." when
    // the needle stopped past them (the last ball's shot time is played again).
    static std::string bandText(const DialBand* band, const Bowling& delivery, float shotTime);

    // Where the line and the strip stand from the next one shown.
    void place(engine::Vec2 lineAt, engine::Vec2 stripAt);
    void showStroke(const Bowling& delivery, float shotTime);
    // A bowled ball: the computer batsman's shot time on the strip, the line naming the band.
    void showBowled(const Bowling& delivery, const DialBand* band, float shotTime);
    // The band on the dial bar (its left end at `dialLeft`, its middle at height y).
    void flashBand(const DialBand& band, float dialLeft, float y, float height);
    void hide();

    // The dial's colour for a result.
    static engine::Color colourOf(BallResult result);

    static constexpr float kStripWidth = 640.0f;

    // What the built-in player and the tests see of it once built: the parts a person reads.
    // It looks into the feedback and lasts as long as the feedback.
    struct View {
        engine::Label* line;                                          // "EARLY 42 ms", "FOUR BAND: ..."
        const std::vector<engine::RefPtr<engine::Sprite>>& segments;  // the strip's pieces, early to late
        engine::Sprite* mark;                                         // where the touch fell on the strip
        engine::Sprite* flash;                                        // the band the needle stopped in
    };
    View view() const { return {line_.get(), segments_, mark_.get(), flash_.get()}; }

private:
    // Where shot time t lies on the strip shown last (x in the parent's points).
    float stripX(float t) const;
    engine::RefPtr<engine::Sprite> piece(int z);

    engine::Node* parent_ = nullptr;
    int z_ = 0;
    engine::Vec2 stripAt_;
    float from_ = 0.0f, to_ = 1.0f;  // the times the strip spans
    engine::RefPtr<engine::Label> line_;
    engine::RefPtr<engine::Sprite> backing_;
    engine::RefPtr<engine::Sprite> mark_;
    engine::RefPtr<engine::Sprite> flash_;
    std::vector<engine::RefPtr<engine::Sprite>> segments_;
};
