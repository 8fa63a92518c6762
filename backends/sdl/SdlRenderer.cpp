/*
 * Turns draw calls in design coordinates into SDL calls in output pixels. begin must come first in
 * a frame: it clears the window, sets the scale from the viewport and restarts the clip stack.
 * Each draw then maps its points through toPixels, sets its own blend mode and is skipped while
 * the current clip is empty. present lifts the clip, copies the pixels into kept_ if asked, and
 * shows the frame.
 */
#include "backends/sdl/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/sdl/SdlTexture.h"
#include "engine/base/Log.h"
#include "engine/director/DesignSize.h"

namespace engine {

namespace {

SDL_BlendMode sdlBlend(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Color sdlColor(Color c) { return {c.r, c.g, c.b, c.a}; }

// Rectangles that do not meet give a zero size, never a negative one: x 0 to 100 against 150 to
// 200 makes x0 150 and x1 100, so the width is 0.
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderer::~SdlRenderer() {
    if (kept_) SDL_FreeSurface(kept_);
}

// Draws are clipped to the viewport, so the black of this clear is what remains as the letter-box
// bars. Restarting the clip stack drops any clip the last frame left pushed.
void SdlRenderer::begin(const SDL_Rect& viewport) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);

    viewport_ = viewport;
    scaleX_ = float(viewport.w) / kDesignSize.width;
    scaleY_ = float(viewport.h) / kDesignSize.height;
    clips_.assign(1, viewport);
    applyClip();
}

void SdlRenderer::present(bool keep) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (keep) keepFrame();
    SDL_RenderPresent(renderer_);
}

// What the window shows cannot be read once presented, so a frame that is to be captured is
// read before it is shown.
void SdlRenderer::keepFrame() {
    // The older capture goes first, so after a failure kept() is null and not a stale frame.
    if (kept_) SDL_FreeSurface(kept_);
    kept_ = nullptr;
    if (viewport_.w <= 0 || viewport_.h <= 0) return;
    kept_ = SDL_CreateRGBSurfaceWithFormat(0, viewport_.w, viewport_.h, 24, SDL_PIXELFORMAT_RGB24);
    if (!kept_) return;
    // SDL may pad rows, so the pitch is passed along: 3 pixels of 24 bits fill 9 bytes of a
    // 12-byte row.
    if (SDL_RenderReadPixels(renderer_, &viewport_, SDL_PIXELFORMAT_RGB24, kept_->pixels, kept_->pitch) != 0) {
        logLine(std::string("sdl: cannot read the frame back: ") + SDL_GetError());
        SDL_FreeSurface(kept_);
        kept_ = nullptr;
    }
}

// Design y grows upwards and SDL's downwards. With a 1600 x 900 viewport at (0, 150) both scales
// are 1.25, so design (640, 720) lands on (800, 150) and (640, 0) on (800, 1050).
SDL_FPoint SdlRenderer::toPixels(Vec2 design) const {
    return {float(viewport_.x) + design.x * scaleX_, float(viewport_.y) + (kDesignSize.height - design.y) * scaleY_};
}

// For an empty clip SDL keeps its previous rectangle, but no draw reaches it, because the draw
// methods check the top of the stack first.
void SdlRenderer::applyClip() {
    const SDL_Rect& clip = clips_.back();
    if (clip.w > 0 && clip.h > 0) SDL_RenderSetClipRect(renderer_, &clip);
}

void SdlRenderer::pushClip(const Rect& rect) {
    SDL_FPoint topLeft = toPixels({rect.minX(), rect.maxY()});
    SDL_FPoint bottomRight = toPixels({rect.maxX(), rect.minY()});
    int x0 = int(std::lround(topLeft.x)), y0 = int(std::lround(topLeft.y));
    int x1 = int(std::lround(bottomRight.x)), y1 = int(std::lround(bottomRight.y));
    SDL_Rect pixels{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Cutting by the clip below keeps a nested clip inside its parent, and so inside the viewport.
    // An empty result is pushed too, so that each push still has its pop.
    clips_.push_back(intersect(clips_.back(), pixels));
    applyClip();
}

void SdlRenderer::popClip() {
    // The viewport itself is never popped, so there is always a clip to draw by.
    if (clips_.size() > 1) clips_.pop_back();
    applyClip();
}

void SdlRenderer::drawQuad(const Texture* texture, const Rect& src, const Vec2 corners[4], Color tint,
                           BlendMode blend) {
    SDL_Texture* handle = SdlTexture::handleOf(texture);
    if (!handle || tint.a == 0 || clips_.back().w == 0 || clips_.back().h == 0) return;
    SDL_SetTextureBlendMode(handle, sdlBlend(blend));
    // Corners come bottom-left, bottom-right, top-right, top-left of the picture.
    SDL_FPoint p[4];
    for (int i = 0; i < 4; ++i) p[i] = toPixels(corners[i]);

    // Most pictures are upright, perhaps mirrored: those are copied as rectangles, which the
    // software renderer blits several times faster than it fills triangles.
    auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    // Level top and bottom edges with vertical sides mean an upright picture. The tolerance, a
    // hundredth of a pixel, absorbs rounding in the corner arithmetic.
    if (same(p[0].y, p[1].y) && same(p[2].y, p[3].y) && same(p[0].x, p[3].x) && same(p[1].x, p[2].x)) {
        SDL_Rect from{int(src.minX()), int(src.minY()), int(src.size.width), int(src.size.height)};
        SDL_FRect to{std::min(p[0].x, p[1].x), std::min(p[0].y, p[3].y), std::fabs(p[1].x - p[0].x),
                     std::fabs(p[0].y - p[3].y)};
        // Unmirrored, corner 1 is right of corner 0 and corner 3 is above it, with the smaller y.
        // Corners at x 300 and 100 give a rectangle from 100, 200 wide, flipped sideways.
        int flip = (p[1].x < p[0].x ? SDL_FLIP_HORIZONTAL : 0) | (p[3].y > p[0].y ? SDL_FLIP_VERTICAL : 0);
        SDL_SetTextureColorMod(handle, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(handle, tint.a);
        SDL_RenderCopyExF(renderer_, handle, &from, &to, 0.0, nullptr, SDL_RendererFlip(flip));
        return;
    }

    // Geometry takes texture positions as fractions: source x 64 to 128 of a picture 256 wide
    // gives u 0.25 to 0.5. The bottom corners come first, so they take v1.
    float tw = float(texture->pixelWidth()), th = float(texture->pixelHeight());
    float u0 = src.minX() / tw, u1 = src.maxX() / tw;
    float v0 = src.minY() / th, v1 = src.maxY() / th;  // v0: the picture's top row
    const SDL_FPoint uv[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Color color = sdlColor(tint);
    SDL_Vertex quad[5];
    for (int i = 0; i < 4; ++i) quad[i] = {p[i], color, uv[i]};
    SDL_SetTextureColorMod(handle, 255, 255, 255);  // geometry carries its colour per vertex
    SDL_SetTextureAlphaMod(handle, 255);
    // A quarter turn leaves the picture's outline a screen-aligned rectangle, and SDL's
    // software renderer copies two triangles forming such a rectangle as an unturned
    // rectangle. Four triangles around the centre keep the turn.
    if (same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[0].y, p[3].y) && same(p[1].y, p[2].y)) {
        // Corners 0 and 2 are opposite, so their mean is the centre, and the mean of their texture
        // positions is the point shown there. The fan joins that centre to each side in turn.
        quad[4] = {{(p[0].x + p[2].x) * 0.5f, (p[0].y + p[2].y) * 0.5f}, color, {(u0 + u1) * 0.5f, (v0 + v1) * 0.5f}};
        static const int kFan[12] = {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0};
        SDL_RenderGeometry(renderer_, handle, quad, 5, kFan, 12);
        return;
    }
    static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, handle, quad, 4, kIndices, 6);
}

void SdlRenderer::drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count,
                                    BlendMode blend) {
    if (count < 3 || clips_.back().w == 0 || clips_.back().h == 0) return;
    SDL_Texture* handle = SdlTexture::handleOf(texture);
    vertices_.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex& v = vertices[i];
        vertices_.push_back({toPixels(v.position), sdlColor(v.color), {v.uv.x, v.uv.y}});
    }
    indices_.clear();
    // SDL takes separate triangles, so a strip of n vertices becomes n - 2 of them: five vertices
    // give 0 1 2, 1 2 3 and 2 3 4. Their alternating direction does not matter, as SDL draws both
    // faces.
    for (int i = 0; i + 2 < int(count); ++i) {
        indices_.push_back(i);
        indices_.push_back(i + 1);
        indices_.push_back(i + 2);
    }
    // Without a texture, SDL takes the blend mode for geometry from the renderer's draw state.
    if (handle)
        SDL_SetTextureBlendMode(handle, sdlBlend(blend));
    else
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
    SDL_RenderGeometry(renderer_, handle, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

// The blend mode is set each time because begin leaves it at none and an untextured strip may
// leave it additive. Unlike clips, the edges are not rounded to whole pixels.
void SdlRenderer::drawRect(const Rect& rect, Color color) {
    if (color.a == 0 || clips_.back().w == 0 || clips_.back().h == 0) return;
    SDL_FPoint topLeft = toPixels({rect.minX(), rect.maxY()});
    SDL_FRect pixels{topLeft.x, topLeft.y, rect.size.width * scaleX_, rect.size.height * scaleY_};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &pixels);
}

}  // namespace engine
