// WebRenderer: draws one frame of design-space calls with WebGL 2. Calls are gathered into one
// vertex array and drawn in as few draws as the order allows: a run of calls with the same
// texture, blend mode and clip is one draw.
//
// Supports: the 1280 x 720 design area letter-boxed at any drawing-buffer size (the viewport
// is the letter-box rectangle in buffer pixels; design y-up is GL's own y-up); textured quads
// with any corners, tint and alpha; normal and additive blending (straight alpha, as the
// pictures are stored); textured or plain triangle strips; solid rectangles; nested clip
// rectangles as scissor boxes; reading the frame back for a capture.
// Does not support: render targets, shaders beyond the one tinted-texture program,
// premultiplied-alpha textures.
#pragma once

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/platform/Renderer.h"

namespace engine {

class WebRenderer : public Renderer {
public:
    // Needs the page's WebGL 2 context current.
    WebRenderer();
    ~WebRenderer() override;
    WebRenderer(const WebRenderer&) = delete;
    WebRenderer& operator=(const WebRenderer&) = delete;

    // The context came back after it was lost: the program, buffers and plain texture are made
    // again in it.
    void remake();

    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;  // buffer pixels, origin bottom-left
    };
    // Starts a frame: the whole buffer cleared to black, design space mapped onto viewport.
    void begin(int bufferWidth, int bufferHeight, PixelRect viewport);
    // Draws what is still gathered; the page shows the buffer when the frame's callback returns.
    void finish();
    // The viewport's pixels of the frame just finished, RGB rows top to bottom.
    std::vector<unsigned char> readViewport(int& width, int& height) const;

    void drawQuad(const Texture* texture, const Rect& sourcePixels, const Vec2 corners[4], Color tint,
                  BlendMode blend) override;
    void drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count, BlendMode blend) override;
    void drawRect(const Rect& rect, Color color) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

private:
    void build();
    void release();

    struct GpuVertex {
        float x, y, u, v;
        std::uint8_t r, g, b, a;
    };
    // Starts a new run when the texture or the blend mode changes.
    void use(GLuint texture, BlendMode blend);
    void put(Vec2 position, float u, float v, Color color);
    void flush();
    bool clippedAway() const;
    void applyScissor();

    GLuint program_ = 0;
    GLuint vertexArray_ = 0;
    GLuint buffer_ = 0;
    GLuint white_ = 0;  // a 1 x 1 white texture for plain fills
    GLint scaleUniform_ = -1;

    PixelRect viewport_;
    float scale_ = 1.0f;            // buffer pixels per design point
    std::vector<PixelRect> clips_;  // the viewport at the bottom

    std::vector<GpuVertex> vertices_;
    GLuint runTexture_ = 0;
    BlendMode runBlend_ = BlendMode::Normal;
    GLsizei bufferCapacity_ = 0;
};

}  // namespace engine
