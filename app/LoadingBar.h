// LoadingBar: the bar under "LOADING..." on the splash art, filled as far as what the first
// screens show has arrived (everything at once on the desktop; the page fetches it).
#pragma once

#include "engine/scene/Node.h"

class LoadingBar : public engine::Node {
public:
    static engine::RefPtr<LoadingBar> create();
    // The bar's width and height in points; it stands with its bottom-left at its position.
    static constexpr float kWidth = 440.0f;
    static constexpr float kHeight = 12.0f;

    // The share shown, 0 to 1.
    float progress() const;
    void draw(engine::Renderer& renderer, const engine::Affine& world, float alpha) override;
};
