/*
 * Turns a shot time into a line of text and a coloured strip, and blinks a band on the dial. build
 * comes first: it stores the parent and makes the lasting nodes, and until then place, showStroke,
 * showBowled, flashBand and hide return without drawing. showStroke sets the time span that stripX
 * maps to positions, then rebuilds the segments; showBowled runs through it and changes only the
 * text. The flash runs on its own and ends itself.
 */
#include "batting/TimingFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"

namespace {

const char* const kWhite = "net/white.png";
constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStripHeight = 12.0f;
// Time shown beyond the first and last playable moments, where the stumps are broken.
constexpr float kMargin = 0.1f;

}  // namespace

// The dial's colours, so the strip reads like the dial.
engine::Color TimingFeedback::colourOf(BallResult result) {
    switch (result) {
        case BallResult::Six: return {0x00, 0xC8, 0x53};
        case BallResult::Four: return {0x76, 0xDD, 0x1E};
        case BallResult::Three: return {0xFF, 0xB3, 0x00};
        case BallResult::Two: return {0xFF, 0xD6, 0x00};
        case BallResult::PushedSingle:
        case BallResult::One: return {0xFF, 0xF5, 0x9D};
        case BallResult::DotBall: return {0x9E, 0xA7, 0xB0};
        case BallResult::Caught: return {0xFF, 0x6D, 0x00};
        // All three bowled results land here and share one red.
        default: return {0xE5, 0x39, 0x35};
    }
}

void TimingFeedback::build(engine::Node* parent, engine::Vec2 lineAt, engine::Vec2 stripAt, int z) {
    // Set before any call to piece, which adds each sprite to parent_.
    parent_ = parent;
    z_ = z;
    stripAt_ = stripAt;
    line_ = engine::Label::createWithTTF("", "fonts/Teko-Regular.ttf", 46);
    line_->setPosition(lineAt);
    line_->setVisible(false);
    parent->addChild(line_, z);
    backing_ = piece(z);
    backing_->setScale((kStripWidth + 6.0f) / backing_->contentSize().width,
                       (kStripHeight + 6.0f) / backing_->contentSize().height);
    backing_->setPosition(stripAt);
    backing_->setColor({0x14, 0x22, 0x3A});
    // One level above the rest, so segments added later at z do not cover the mark.
    mark_ = piece(z + 1);
    mark_->setScale(4.0f / mark_->contentSize().width, 30.0f / mark_->contentSize().height);
    mark_->setColor({255, 255, 255});
    flash_ = piece(z);
}

engine::RefPtr<engine::Sprite> TimingFeedback::piece(int z) {
    engine::RefPtr<engine::Sprite> sprite = engine::Sprite::create(kWhite);
    // A missing picture gives an empty sprite instead of null, as the callers use the result
    // unchecked.
    if (!sprite) sprite = engine::Sprite::create();
    sprite->setVisible(false);
    parent_->addChild(sprite, z);
    return sprite;
}

std::string TimingFeedback::timingText(const Bowling& delivery, float shotTime) {
    const float middle = (delivery.getBallAtrribute("sixTime1") + delivery.getBallAtrribute("sixTime2")) * 0.5f;
    const float off = shotTime - middle;
    // Half a frame is about 8.3 ms, so the smallest number ever shown is 8 ms. With a six window
    // from 1.00 to 1.10 the middle is 1.05, and a touch at 1.008 reads "EARLY 42 ms".
    if (std::abs(off) < kFrame * 0.5f) return "PERFECT";
    return std::string(off < 0 ? "EARLY " : "LATE ") + std::to_string(int(std::lround(std::abs(off) * 1000.0f))) +
           " ms";
}

std::string TimingFeedback::bandText(const DialBand* band, const Bowling& delivery, float shotTime) {
    std::string name = "OFF THE BANDS";
    if (band) {
        // The dial's own legend.
        switch (band->painted) {
            case BallResult::Six: name = "SIX"; break;
            case BallResult::Four: name = "FOUR"; break;
            case BallResult::Three: name = "THREE"; break;
            case BallResult::Two: name = "TWO"; break;
            case BallResult::PushedSingle:
            case BallResult::One: name = "ONE"; break;
            case BallResult::DotBall: name = "DOT"; break;
            case BallResult::Caught: name = "CATCH"; break;
            default: name = "OUT"; break;
        }
        name += " BAND";
    }
    return name + ": " + timingText(delivery, shotTime);
}

// The line and backing move at once; segments and mark already shown stay put until the next
// showStroke.
void TimingFeedback::place(engine::Vec2 lineAt, engine::Vec2 stripAt) {
    if (!parent_) return;
    stripAt_ = stripAt;
    line_->setPosition(lineAt);
    backing_->setPosition(stripAt);
}

float TimingFeedback::stripX(float t) const {
    // Times outside the span stick to the strip's ends. With a span of 1.0 to 1.8, t = 1.2 is a
    // quarter along, 160 points from the left edge.
    const float along = std::clamp((t - from_) / (to_ - from_), 0.0f, 1.0f);
    return stripAt_.x - kStripWidth * 0.5f + kStripWidth * along;
}

void TimingFeedback::showStroke(const Bowling& delivery, float shotTime) {
    if (!parent_) return;
    from_ = std::max(0.0f, delivery.getBallAtrribute("catchTime1") - kMargin);
    to_ = std::min(delivery.getBallAtrribute("ballTimeFull"), delivery.getBallAtrribute("oneTime1") + kMargin);
    // One piece per stretch of frames with the same result, judged as a stroke there would be.
    for (auto& segment : segments_) segment->removeFromParent();
    segments_.clear();
    // One sample per point of strip width: a span of 0.8 s is judged every 1.25 ms, so a colour
    // edge can sit up to one point late.
    const float step = (to_ - from_) / kStripWidth;
    const float last = delivery.getBallAtrribute("oneTime1");
    // Past "oneTime1" the result is BowledLate without asking evaluateShot.
    const auto resultAt = [&](float t) { return t > last ? BallResult::BowledLate : evaluateShot(delivery, t).result; };
    float start = from_;
    BallResult current = resultAt(from_);
    for (float t = from_ + step;; t += step) {
        const bool end = t >= to_;
        // At the end the running result is kept, so the last piece closes at to_ in its own
        // colour.
        const BallResult here = end ? current : resultAt(t);
        if (here != current || end) {
            engine::RefPtr<engine::Sprite> segment = piece(z_);
            const float x0 = stripX(start), x1 = stripX(end ? to_ : t);
            segment->setScale((x1 - x0) / segment->contentSize().width, kStripHeight / segment->contentSize().height);
            segment->setPosition((x0 + x1) * 0.5f, stripAt_.y);
            segment->setColor(colourOf(current));
            segment->setVisible(true);
            segments_.push_back(segment);
            start = t;
            current = here;
        }
        if (end) break;
    }
    backing_->setVisible(true);
    mark_->setPosition(stripX(shotTime), stripAt_.y);
    mark_->setVisible(true);
    line_->setString(timingText(delivery, shotTime));
    line_->setVisible(true);
}

void TimingFeedback::showBowled(const Bowling& delivery, const DialBand* band, float shotTime) {
    showStroke(delivery, shotTime);
    // Must follow showStroke, which writes the plain timing text to the same line.
    if (parent_) line_->setString(bandText(band, delivery, shotTime));
}

void TimingFeedback::flashBand(const DialBand& band, float dialLeft, float y, float height) {
    if (!flash_) return;
    // Otherwise the Hide ending an earlier flash could cut this one short.
    flash_->stopAllActions();
    flash_->setScale((band.to - band.from) / flash_->contentSize().width, height / flash_->contentSize().height);
    // Band offsets are used as points: the band 39 to 86 gives a flash 47 wide, centred 62.5 from
    // dialLeft.
    flash_->setPosition(dialLeft + (band.from + band.to) * 0.5f, y);
    flash_->setColor({255, 255, 255});
    flash_->setOpacity(0);
    flash_->setVisible(true);
    // Four blinks of 0.24 s, so the flash is gone after about a second.
    flash_->runAction(engine::Sequence::create(
        engine::Repeat::create(
            engine::Sequence::create(engine::FadeTo::create(0.12f, 220), engine::FadeTo::create(0.12f, 40)), 4),
        engine::Hide::create()));
}

void TimingFeedback::hide() {
    if (!parent_) return;
    line_->setVisible(false);
    backing_->setVisible(false);
    mark_->setVisible(false);
    // The pieces are only hidden here; the next showStroke removes them.
    for (auto& segment : segments_) segment->setVisible(false);
}
