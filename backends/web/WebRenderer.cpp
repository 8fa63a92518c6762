/*
 * Turns design-space draw calls into batches of triangles and sends them to WebGL. The draw
 * methods append vertices through use() and put(), and flush() uploads and draws what has gathered
 * whenever the texture, the blend mode or the clip changes, and at the end of the frame. begin()
 * must run before any drawing or clipping: it binds the program, vertex array and buffer that
 * flush() relies on, and puts the viewport at the bottom of the clip stack. After a lost context,
 * remake() builds the GL objects again and drops the vertices still gathered.
 */
#include "backends/web/WebRenderer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/web/WebTexture.h"
#include "engine/base/Log.h"
#include "engine/director/DesignSize.h"

namespace engine {

namespace {

// Maps design coordinates to clip space with one multiply and one subtraction: with a scale of
// 2/1280, x = 0 gives -1, 640 gives 0 and 1280 gives 1. The three locations must match the
// attribute indices that build() sets up.
const char* const kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;
uniform vec2 designToClip;
void main() {
    vUv = uv;
    vColor = color;
    gl_Position = vec4(position * designToClip - 1.0, 0.0, 1.0);
}
)";

const char* const kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 outColor;
void main() {
    outColor = texture(picture, vUv) * vColor;
}
)";

// A failed compile is logged and the shader name is still returned, so the caller carries on with
// it.
GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        logLine(std::string("web: a shader does not compile: ") + log);
    }
    return shader;
}

// Works on edges rather than sizes. Rectangles that do not meet get a zero size: spans 0..100 and
// 150..200 give x0 = 150 and x1 = 100, so the width is 0. A negative size would be an error for
// glScissor.
WebRenderer::PixelRect intersect(const WebRenderer::PixelRect& a, const WebRenderer::PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

WebRenderer::WebRenderer() { build(); }

WebRenderer::~WebRenderer() { release(); }

void WebRenderer::remake() {
    // The old objects went with the lost context (deleting them now only draws warnings).
    bufferCapacity_ = 0;
    // Gathered vertices and the run's texture name belong to the old context, so both go. The
    // zeroed capacity makes the next flush() allocate storage for the new, still empty buffer.
    runTexture_ = 0;
    vertices_.clear();
    build();
}

void WebRenderer::build() {
    program_ = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fs = compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here and goes when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    scaleUniform_ = glGetUniformLocation(program_, "designToClip");

    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &buffer_);
    // The buffer has to be bound before the attribute pointers are set, because each pointer call
    // records the buffer bound at that moment in the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const GLsizei stride = sizeof(GpuVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, u)));
    glEnableVertexAttribArray(2);
    // The colour bytes are normalised, so 255 reaches the shader as 1.0. They follow the four
    // floats, at byte 16 of the vertex.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(GpuVertex, r)));

    // Multiplying by white leaves the vertex colour as it is, so plain fills go through the same
    // program as pictures.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps; without this the one-level texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void WebRenderer::release() {
    glDeleteTextures(1, &white_);
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteProgram(program_);
}

void WebRenderer::begin(int bufferWidth, int bufferHeight, PixelRect viewport) {
    vertices_.clear();
    // glClear obeys the scissor box, and the previous frame left the test on, so the bars around
    // the viewport would not be cleared.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, bufferWidth, bufferHeight);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    viewport_ = viewport;
    // One scale serves both axes, which relies on the viewport having the design area's
    // proportions. A viewport 960 pixels wide gives 0.75.
    scale_ = float(viewport.width) / kDesignSize.width;
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glUseProgram(program_);
    glUniform2f(scaleUniform_, 2.0f / kDesignSize.width, 2.0f / kDesignSize.height);
    glBindVertexArray(vertexArray_);
    // The array buffer binding is not part of the vertex array's state, and flush() uploads to
    // whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_BLEND);
    // Starting again with one entry also drops clips an earlier frame left on the stack.
    clips_.assign(1, viewport);
    glEnable(GL_SCISSOR_TEST);
    applyScissor();
}

void WebRenderer::finish() { flush(); }

std::vector<unsigned char> WebRenderer::readViewport(int& width, int& height) const {
    width = viewport_.width;
    height = viewport_.height;
    // RGBA rows are multiples of four bytes, so GL's default pack alignment adds no padding. A
    // viewport without area returns an empty vector, with width and height already set.
    std::vector<unsigned char> rgba(std::size_t(width) * std::size_t(height) * 4);
    if (rgba.empty()) return {};
    glReadPixels(viewport_.x, viewport_.y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows run bottom to top; pictures run top to bottom.
    std::vector<unsigned char> rgb(std::size_t(width) * std::size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(std::size_t(y) * width + x) * 3 + c] = rgba[(std::size_t(height - 1 - y) * width + x) * 4 + c];
    return rgb;
}

bool WebRenderer::clippedAway() const { return clips_.back().width == 0 || clips_.back().height == 0; }

void WebRenderer::applyScissor() {
    const PixelRect& clip = clips_.back();
    glScissor(clip.x, clip.y, clip.width, clip.height);
}

void WebRenderer::pushClip(const Rect& rect) {
    flush();
    int x0 = viewport_.x + int(std::lround(rect.minX() * scale_));
    int y0 = viewport_.y + int(std::lround(rect.minY() * scale_));
    int x1 = viewport_.x + int(std::lround(rect.maxX() * scale_));
    int y1 = viewport_.y + int(std::lround(rect.maxY() * scale_));
    // Intersecting with the clip below means a nested clip can only shrink the visible area.
    clips_.push_back(intersect(clips_.back(), {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}));
    applyScissor();
}

void WebRenderer::popClip() {
    flush();
    // The viewport entry stays, so an extra pop leaves the whole viewport visible and
    // clips_.back() valid.
    if (clips_.size() > 1) clips_.pop_back();
    applyScissor();
}

void WebRenderer::use(GLuint texture, BlendMode blend) {
    // flush() draws with runTexture_ and runBlend_, so it must run before they are overwritten.
    if (!vertices_.empty() && (texture != runTexture_ || blend != runBlend_)) flush();
    runTexture_ = texture;
    runBlend_ = blend;
}

void WebRenderer::put(Vec2 position, float u, float v, Color color) {
    vertices_.push_back({position.x, position.y, u, v, color.r, color.g, color.b, color.a});
}

void WebRenderer::flush() {
    if (vertices_.empty()) return;
    const auto bytes = GLsizei(vertices_.size() * sizeof(GpuVertex));
    // Growing to at least double keeps reallocations rare: with 1000 bytes held, a need for 1200
    // allocates 2000, and one for 5000 allocates 5000.
    if (bytes > bufferCapacity_) {
        bufferCapacity_ = std::max(bytes, bufferCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, bufferCapacity_, nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices_.data());
    // Bound at draw time, since creating or filling a texture binds it to the same target.
    glBindTexture(GL_TEXTURE_2D, runTexture_);
    // Colour blends with the picture's alpha; the buffer's own alpha is not shown.
    if (runBlend_ == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    vertices_.clear();
}

void WebRenderer::drawQuad(const Texture* texture, const Rect& src, const Vec2 corners[4], Color tint,
                           BlendMode blend) {
    const GLuint name = WebTexture::nameOf(texture);
    // nameOf() gives 0 for a null texture, so the name is tested before texture is dereferenced. A
    // pending texture has only a 1 x 1 placeholder object and is not drawn.
    if (!name || tint.a == 0 || texture->pending() || clippedAway()) return;
    use(name, blend);
    const float tw = float(texture->pixelWidth()), th = float(texture->pixelHeight());
    const float u0 = src.minX() / tw, u1 = src.maxX() / tw;
    const float v0 = src.minY() / th, v1 = src.maxY() / th;  // v0: the picture's top row
    // Corners come bottom-left, bottom-right, top-right, top-left of the picture.
    const float u[4] = {u0, u1, u1, u0};
    const float v[4] = {v1, v1, v0, v0};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal from corner 0 to corner 2.
    for (int i : {0, 1, 2, 0, 2, 3}) put(corners[i], u[i], v[i], tint);
}

void WebRenderer::drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count,
                                    BlendMode blend) {
    if (count < 3 || clippedAway()) return;
    // Only a null texture means a plain fill. One that exists but has no pixels gets the name 0
    // and draws nothing.
    const GLuint name = texture ? WebTexture::nameOf(texture) : white_;
    if (!name || (texture && texture->pending())) return;
    use(name, blend);
    // The strip is unrolled into separate triangles so that it can share a batch with quads: 5
    // vertices become 0-1-2, 1-2-3 and 2-3-4, 9 in all. Their winding alternates, which does not
    // matter while face culling is off, GL's default.
    for (std::size_t i = 0; i + 2 < count; ++i)
        for (std::size_t k = i; k < i + 3; ++k)
            put(vertices[k].position, vertices[k].uv.x, vertices[k].uv.y, vertices[k].color);
}

void WebRenderer::drawRect(const Rect& rect, Color color) {
    if (color.a == 0 || clippedAway()) return;
    use(white_, BlendMode::Normal);
    const Vec2 c[4] = {
        {rect.minX(), rect.minY()}, {rect.maxX(), rect.minY()}, {rect.maxX(), rect.maxY()}, {rect.minX(), rect.maxY()}};
    for (int i : {0, 1, 2, 0, 2, 3}) put(c[i], 0.5f, 0.5f, color);
}

}  // namespace engine
