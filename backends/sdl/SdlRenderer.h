// SdlRenderer: draws one frame of design-space calls with an SDL_Renderer straight into the
// window, then shows it. A frame that is to be captured is read back just before it is shown
// (nothing else is read back, so frames cost only their drawing).
//
// Supports: the 1280 x 720 design area letter-boxed (show-all) at any window size, y flipped
// from design (bottom-up) to SDL (top-down); textured quads with any corners (so anchor,
// scale, rotation, skew and mirroring all come through: upright or mirrored pictures are
// copied as rectangles, turned or skewed ones drawn as two triangles with
// SDL_RenderGeometry), tint and alpha, normal and additive blending; textured or plain triangle strips; solid
// rectangles; nested clip rectangles; everything clipped to the letter-box viewport.
// Does not support: render targets inside a frame, shaders, blend modes beyond normal and
// additive, premultiplied-alpha textures.
#pragma once

#include <vector>

#include <SDL.h>

#include "engine/platform/Renderer.h"

namespace engine {

class SdlRenderer : public Renderer {
public:
    explicit SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Starts a frame: all of the window is cleared to black; viewport is the letter-box
    // rectangle in output pixels.
    void begin(const SDL_Rect& viewport);
    // Shows the frame; with keep, its viewport area is read back first (for kept()).
    void present(bool keep);
    // The viewport area of the last frame presented with keep, as a 24-bit surface, or null
    // when there is none.
    SDL_Surface* kept() const { return kept_; }

    void drawQuad(const Texture* texture, const Rect& sourcePixels, const Vec2 corners[4], Color tint,
                  BlendMode blend) override;
    void drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count, BlendMode blend) override;
    void drawRect(const Rect& rect, Color color) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

private:
    SDL_FPoint toPixels(Vec2 design) const;
    void applyClip();

    void keepFrame();

    SDL_Renderer* renderer_;
    SDL_Surface* kept_ = nullptr;
    SDL_Rect viewport_{0, 0, 0, 0};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    // Clip rectangles in output pixels; the viewport is at the bottom. Empty ones are kept
    // (SDL reads an empty clip as "no clipping", so drawing is skipped instead).
    std::vector<SDL_Rect> clips_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
