#include "batting/LiveScoreboard.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/actions/Actions.h"

namespace {

const char* const kFont = "fonts/Teko-Regular.ttf";
// The board's dark face either side of its middle picture, in design points.
constexpr float kLeftX = 432.0f, kRightX = 848.0f, kBlockWidth = 176.0f;
constexpr float kRowY[3] = {484.0f, 446.0f, 406.0f};
constexpr float kRowSize[3] = {28.0f, 54.0f, 28.0f};
// The OUT! picture grows about its centre from 0.3 to full size in a second. The word grows with
// it and moves out with it, so it always stands in the burst under the picture's letters: one
// left where the grown burst would reach was drawn over the bowler while the burst was small.
constexpr engine::Vec2 kPictureCentre{640.0f, 425.0f};
constexpr float kWordBelowCentre = 86.0f;
constexpr float kWordStartScale = 0.3f;
constexpr float kWordGrowSeconds = 1.0f;

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

std::string rate(int runs, int balls) {
    char text[16];
    // Runs per over: 45 runs off 30 balls give 9.00. With no balls the rate is 0.00 instead of a
    // division by zero, and 6.0 keeps the fraction.
    std::snprintf(text, sizeof text, "%.2f", balls > 0 ? runs * 6.0 / balls : 0.0);
    return text;
}

}  // namespace

LiveScoreboard::Lines LiveScoreboard::linesFor(const State& s) {
    Lines lines;
    lines[0] = upper(s.battingSide);
    lines[1] = std::to_string(s.runs) + "/" + std::to_string(s.wickets);
    // Completed overs and the balls of the current one, so 27 balls read 4.3.
    lines[2] = std::to_string(s.balls / 6) + "." + std::to_string(s.balls % 6) + " OVERS";
    if (s.chasing) {
        // A last stroke can pass the target, as a six does when 2 are needed; the need then reads
        // 0, not -4.
        const int need = std::max(0, s.target - s.runs);
        const int left = std::max(0, s.totalBalls - s.balls);
        lines[3] = "TO WIN";
        lines[4] = std::to_string(need) + " OFF " + std::to_string(left);
        lines[5] = "REQ RATE " + rate(need, left);
    } else {
        lines[3] = "RUN RATE";
        lines[4] = rate(s.runs, s.balls);
        lines[5] = "1ST INNINGS";
    }
    return lines;
}

std::string LiveScoreboard::howOut(BallResult result) {
    if (result == BallResult::Caught) return "CAUGHT";
    return isBowled(result) ? "BOWLED" : "";
}

void LiveScoreboard::build(engine::Node* parent, int below, int above) {
    for (int i = 0; i < 6; ++i) {
        const int row = i % 3;
        lines_[std::size_t(i)] = engine::Label::createWithTTF("", kFont, kRowSize[row]);
        lines_[std::size_t(i)]->setPosition(i < 3 ? kLeftX : kRightX, kRowY[row]);
        if (row != 1) lines_[std::size_t(i)]->setTextColor({0xFF, 0xC8, 0x57});
        parent->addChild(lines_[std::size_t(i)], below);
    }
    wicketWord_ = engine::Label::createWithTTF("", kFont, 34);
    // The burst is light: dark ink reads on it.
    wicketWord_->setTextColor({22, 46, 84});
    wicketWord_->setVisible(false);
    parent->addChild(wicketWord_, above);
}

void LiveScoreboard::show(const State& state) {
    const Lines lines = linesFor(state);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        engine::Label* label = lines_[i].get();
        if (!label) return;
        label->setString(lines[i]);
        // A long name is drawn smaller rather than running under the picture.
        const float width = label->contentSize().width;
        // A name 220 wide is scaled by 0.8 to fit 176. Shorter text returns to full size.
        label->setScale(width > kBlockWidth ? kBlockWidth / width : 1.0f);
    }
}

void LiveScoreboard::showWicket(BallResult result) {
    if (!wicketWord_) return;
    const std::string word = howOut(result);
    if (word.empty()) return;
    wicketWord_->stopAllActions();
    wicketWord_->setString(word);
    wicketWord_->setScale(kWordStartScale);
    wicketWord_->setPosition(kPictureCentre.x, kPictureCentre.y - kWordBelowCentre * kWordStartScale);
    wicketWord_->setVisible(true);
    wicketWord_->runAction(engine::Spawn::create(
        engine::ScaleTo::create(kWordGrowSeconds, 1.0f),
        engine::MoveTo::create(kWordGrowSeconds, {kPictureCentre.x, kPictureCentre.y - kWordBelowCentre})));
}

void LiveScoreboard::clearWicket() {
    if (!wicketWord_) return;
    wicketWord_->stopAllActions();
    wicketWord_->setVisible(false);
}
