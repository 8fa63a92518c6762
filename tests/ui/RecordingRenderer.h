// A renderer that keeps the clip rectangles pushed and popped (to see what a widget clips) and
// the vertices of the last triangle strip.
#pragma once

#include <vector>

#include "engine/platform/Renderer.h"

namespace crease_test {

struct RecordingRenderer : engine::Renderer {
    std::vector<engine::Rect> pushed;
    int depth = 0, deepest = 0;
    int drawsInsideClip = 0, drawsOutsideClip = 0;

    void drawQuad(const engine::Texture*, const engine::Rect&, const engine::Vec2[4], engine::Color,
                  engine::BlendMode) override {
        ++(depth > 0 ? drawsInsideClip : drawsOutsideClip);
    }
    std::vector<engine::Vertex> strip;

    void drawTriangleStrip(const engine::Texture*, const engine::Vertex* vertices, std::size_t count,
                           engine::BlendMode) override {
        strip.assign(vertices, vertices + count);
    }
    void drawRect(const engine::Rect&, engine::Color) override {}
    void pushClip(const engine::Rect& rect) override {
        pushed.push_back(rect);
        deepest = std::max(deepest, ++depth);
    }
    void popClip() override { --depth; }
};

}  // namespace crease_test
