/*
 * Draws a start-up progress bar as two rectangles, a dark track and a pale fill over it. The share
 * is asked of the backend at each draw, so the bar keeps no progress of its own.
 */
#include "app/LoadingBar.h"

#include <algorithm>
#include <cstdint>

#include "engine/director/Director.h"
#include "engine/platform/Backend.h"

namespace {

// The splash's navy and pale yellow (art direction).
const engine::Color kTrack(16, 32, 58, 200);
const engine::Color kFill(255, 236, 160, 255);
constexpr float kBorder = 2.0f;

engine::Color faded(engine::Color c, float alpha) {
    c.a = std::uint8_t(float(c.a) * std::clamp(alpha, 0.0f, 1.0f));
    return c;
}

}  // namespace

engine::RefPtr<LoadingBar> LoadingBar::create() {
    engine::RefPtr<LoadingBar> bar = engine::makeRef<LoadingBar>();
    bar->setContentSize({kWidth, kHeight});
    return bar;
}

float LoadingBar::progress() const {
    const engine::Backend* backend = engine::Director::instance().backend();
    // With no backend the bar stands full; the clamp keeps the fill inside the track.
    return std::clamp(backend ? backend->startupProgress() : 1.0f, 0.0f, 1.0f);
}

void LoadingBar::draw(engine::Renderer& renderer, const engine::Affine& world, float alpha) {
    const engine::Vec2 from = world.apply({0.0f, 0.0f}), to = world.apply({kWidth, kHeight});
    const engine::Rect track(from.x, from.y, to.x - from.x, to.y - from.y);
    renderer.drawRect(track, faded(kTrack, alpha));
    // At scale 1 the inner width is 440 - 4 = 436, so a share of 0.5 fills 218.
    const float inner = track.size.width - 2 * kBorder;
    renderer.drawRect(
        {track.origin.x + kBorder, track.origin.y + kBorder, inner * progress(), track.size.height - 2 * kBorder},
        faded(kFill, alpha));
}
