// Renderer: what nodes draw through during one frame. Everything is in design points (origin at
// the bottom-left of the 1280 x 720 design space, y up); the backend maps design space to its
// window (letter-boxing included). Calls arrive back to front.
#pragma once

#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/platform/Texture.h"

namespace engine {

enum class BlendMode { Normal, Additive };

struct Vertex {
    Vec2 position;  // design points
    Vec2 uv;        // 0..1 across the texture, v = 0 at the texture's top row
    Color color;    // tint and alpha of this vertex
};

class Renderer {
public:
    virtual ~Renderer() = default;

    // A textured quad. sourcePixels is the picture's rectangle in texture pixels (origin at the
    // texture's top-left). corners are in design space in the order bottom-left, bottom-right,
    // top-right, top-left of the picture as it should appear, so a mirrored or rotated node
    // just passes mirrored or rotated corners. tint multiplies the texture; tint.a is the alpha.
    virtual void drawQuad(const Texture* texture, const Rect& sourcePixels, const Vec2 corners[4], Color tint,
                          BlendMode blend) = 0;

    // A textured triangle strip (the ball trail); texture may be null for plain colour.
    virtual void drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count,
                                   BlendMode blend) = 0;

    // A solid axis-aligned fill in design space (transitions, panels); color.a is the alpha.
    virtual void drawRect(const Rect& rect, Color color) = 0;

    // Clipping to an axis-aligned design-space rectangle (scroll and page views). Clips nest:
    // each push intersects with the clip in force; every push is matched by a pop.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
};

}  // namespace engine
