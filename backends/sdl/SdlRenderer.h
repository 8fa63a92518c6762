// SdlRenderer: draws one frame of design-space calls with an SDL_Renderer into an off-screen
// target the size of the window's drawable area, then shows it. Keeping the frame in a target
// texture is what lets a capture read the last shown frame after it was presented.
//
// Supports: the 1280 x 720 design area letter-boxed (show-all) at any window size, y flipped
// from design (bottom-up) to SDL (top-down); textured quads with any corners (so anchor,
// scale, rotation, skew and mirroring all come through: upright or mirrored pictures are
// copied as rectangles, turned or skewed ones drawn as two triangles with
// SDL_RenderGeometry), tint and alpha, normal and additive blending; textured or plain triangle strips; solid
// rectangles; nested clip rectangles; everything clipped to the letter-box viewport.
// Does not support: render targets inside a frame, shaders, blend modes beyond normal and
// additive, premultiplied-alpha textures.
// Depends on: Renderer, SdlTexture, SDL2.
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

    // Starts a frame: the target follows the output size; all of it is cleared to black;
    // viewport is the letter-box rectangle in output pixels. False when no target can be made.
    bool begin(const SDL_Rect& viewport);
    // Copies the frame to the window and presents it.
    void present();
    // The last presented frame's viewport area as a 24-bit surface (the caller frees it), or
    // null when nothing has been drawn yet.
    SDL_Surface* readFrame();

    void drawQuad(const Texture* texture, const Rect& sourcePixels, const Vec2 corners[4],
                  Color tint, BlendMode blend) override;
    void drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count,
                           BlendMode blend) override;
    void drawRect(const Rect& rect, Color color) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

private:
    SDL_FPoint toPixels(Vec2 design) const;
    void applyClip();

    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    SDL_Rect viewport_{0, 0, 0, 0};
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    // Clip rectangles in output pixels; the viewport is at the bottom. Empty ones are kept
    // (SDL reads an empty clip as "no clipping", so drawing is skipped instead).
    std::vector<SDL_Rect> clips_;
    bool framePresented_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
