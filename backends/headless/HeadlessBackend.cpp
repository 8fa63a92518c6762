/*
 * Carries out the backend's calls without a screen or speakers: pictures and texts become textures
 * that have only a size and a name, and draw and audio calls become records a test can read. A
 * frame runs from beginFrame(), which rewinds the slot counter, through the draw calls, each
 * filling the next slot, to endFrame(), which cuts off the slots left over. Slots are reused from
 * frame to frame, so a draw call must set every field or the last frame's value shows through.
 * Audio calls instead pile up until the test clears them.
 */
#include "backends/headless/HeadlessBackend.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/platform/TextLines.h"

namespace engine {
namespace {

// The most significant byte comes first: 00 00 05 00 gives 1280.
std::uint32_t bigEndian32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | std::uint32_t(p[3]);
}

// Only the header is read: a PNG's size is in its first chunk, a JPEG's in its start-of-frame
// segment, found by skipping the segments before it (metadata may be large) without reading them.
bool pngSize(std::FILE* in, int& w, int& h) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4, at offset 12),
    // then width (at 16) and height (at 20).
    unsigned char p[24];
    if (std::fseek(in, 0, SEEK_SET) != 0 || std::fread(p, 1, sizeof p, in) != sizeof p ||
        std::memcmp(p, signature, 8) != 0 || std::memcmp(p + 12, "IHDR", 4) != 0)
        return false;
    w = int(bigEndian32(p + 16));
    h = int(bigEndian32(p + 20));
    // A size of 2^31 or more turns negative as an int, so this refuses it along with zero.
    return w > 0 && h > 0;
}

bool jpegSize(std::FILE* in, int& w, int& h) {
    unsigned char p[9];
    // Starts again from the beginning, because pngSize() has already moved the read position.
    if (std::fseek(in, 0, SEEK_SET) != 0 || std::fread(p, 1, 2, in) != 2 || p[0] != 0xFF || p[1] != 0xD8) return false;
    while (true) {
        if (std::fread(p, 1, 2, in) != 2 || p[0] != 0xFF) return false;
        unsigned char marker = p[1];
        // A marker may be preceded by extra FF bytes. Stepping back one byte lets this FF be read
        // again as the first of the next pair.
        if (marker == 0xFF) {
            if (std::fseek(in, -1, SEEK_CUR) != 0) return false;
            continue;
        }
        // These markers stand alone with no length after them, so the next pair follows directly.
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) continue;
        if (std::fread(p + 2, 1, 2, in) != 2) return false;
        // The length counts its own two bytes, which are already read; hence the seek of length -
        // 2 below.
        long length = (long(p[2]) << 8) | p[3];
        // Start-of-frame markers carry the size; C4, C8 and CC are other tables.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The five bytes are the sample precision, the height and the width, height first: 02
            // D0 05 00 in the last four means 1280 wide and 720 high.
            if (std::fread(p + 4, 1, 5, in) != 5) return false;
            h = int((std::size_t(p[5]) << 8) | p[6]);
            w = int((std::size_t(p[7]) << 8) | p[8]);
            return w > 0 && h > 0;
        }
        // Reaching the end-of-image marker means no size was found. A length under 2 would seek
        // backwards and could loop for ever.
        if (marker == 0xD9 || length < 2 || std::fseek(in, length - 2, SEEK_CUR) != 0) return false;
    }
}

// The CRC-32 that PNG uses, taken a byte at a time through a table built on the first call. The
// value is inverted on entry and on return, so passing an earlier result as crc carries on from
// it.
std::uint32_t crc32(const unsigned char* data, std::size_t n, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void put32(std::string& out, std::uint32_t v) {
    out.push_back(char(v >> 24));
    out.push_back(char(v >> 16));
    out.push_back(char(v >> 8));
    out.push_back(char(v));
}

// The length written first counts the data alone, while the checksum covers the type and the data
// but not the length. The type must have four characters.
void chunk(std::string& out, const char* type, const std::string& data) {
    put32(out, std::uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put32(out, crc32(reinterpret_cast<const unsigned char*>(body.data()), body.size()));
}

// A small black RGB picture with the design's 16:9 shape, stored without compression.
std::string blankPng(int w, int h) {
    // Each row is a filter byte and three bytes a pixel: at 64 x 36 that is 36 x 193 = 6948 bytes.
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        raw.append(std::size_t(w) * 3, '\0');
    }
    // The two-byte zlib header; read as one number, 30721, it is a multiple of 31, as the format
    // demands.
    std::string z = "\x78\x01";
    std::size_t pos = 0;
    do {
        // A stored block gives its length in 16 bits, so longer data is split. Each block has a
        // last-block flag, the length and its complement, low byte first: 6948 is written 24 1B DB
        // E4.
        std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(char(len & 0xFF));
        z.push_back(char(len >> 8));
        z.push_back(char(~len & 0xFF));
        z.push_back(char((~len >> 8) & 0xFF));
        z.append(raw, pos, len);
        pos += len;
    } while (pos < raw.size());
    // The Adler-32 sum of the uncompressed bytes, which closes the zlib stream. As every byte is
    // zero, a stays 1 and b grows by 1 a byte, so 6948 bytes give b = 6948.
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);

    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string ihdr;
    put32(ihdr, std::uint32_t(w));
    put32(ihdr, std::uint32_t(h));
    // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    chunk(png, "IHDR", ihdr);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", "");
    return png;
}

// Rectangles that do not meet give a size of 0, never a negative one: spans 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and width 0.
Rect intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::size_t codePoints(const std::string& s) {
    std::size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted, so a two-byte letter
    // counts once.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

RefPtr<Texture> HeadlessBackend::loadTexture(const std::string& fullPath) {
    std::string error;
    std::FILE* in = openRegularStream(fullPath, error);
    if (!in) {
        logLine("HeadlessBackend: the picture \"" + fullPath + "\" " + error);
        return nullptr;
    }
    int w = 0, h = 0;
    const bool picture = pngSize(in, w, h) || jpegSize(in, w, h);
    // Closed before the result is looked at, so that both ways out release the stream.
    std::fclose(in);
    if (!picture) {
        logLine("HeadlessBackend: \"" + fullPath + "\" is not a PNG or JPEG picture");
        return nullptr;
    }
    // Counts successful loads only.
    ++textureLoads_;
    return makeRef<Texture>(w, h, fullPath);
}

RefPtr<Texture> HeadlessBackend::renderText(const std::string&, float size, const std::string& text, Color) {
    ++textRenders_;
    const std::vector<std::string> lines = textLines(text);
    std::size_t widest = 0;
    for (const std::string& line : lines) widest = std::max(widest, codePoints(line));
    // Rounded to the nearest pixel: one line of 7 characters at size 40 is 140 wide and 40 high.
    // An empty text has no height.
    int w = int(0.5f * size * float(widest) + 0.5f);
    int h = text.empty() ? 0 : int(size * float(lines.size()) + 0.5f);
    return makeRef<Texture>(w, h, "text:" + text);
}

Renderer& HeadlessBackend::beginFrame(const Rect& viewport) {
    viewport_ = viewport;
    // The slots themselves stay, to be overwritten. Clearing the clips keeps one left pushed in
    // the last frame from cutting this one.
    used_ = 0;
    clips_.clear();
    return *this;
}

void HeadlessBackend::endFrame() {
    // Until this runs, the end of frame_ may still hold calls of a longer frame before, so
    // drawCalls() is to be read after it.
    frame_.resize(used_);
    ++framesDrawn_;
}

bool HeadlessBackend::captureFrame(const std::string& path) {
    if (captureFails_) {
        logLine("HeadlessBackend: capture to \"" + path + "\" failed (as asked)");
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The picture is the same whatever was drawn.
    std::string png = blankPng(64, 36);
    out.write(png.data(), std::streamsize(png.size()));
    if (!out) {
        logLine("HeadlessBackend: cannot write \"" + path + "\"");
        return false;
    }
    return true;
}

void HeadlessBackend::pollEvents(std::vector<WindowEvent>& out) {
    // Events are added after what out already holds, in the order they were queued; clearing the
    // queue hands each over once.
    out.insert(out.end(), events_.begin(), events_.end());
    events_.clear();
}

// --- Renderer --------------------------------------------------------------------------------

// Each kind of call writes every field of its slot once. A slot usually shows the texture it
// showed last frame already, so the path is copied only when the texture changes.
DrawCall& HeadlessBackend::nextSlot(DrawCall::Kind kind, const Texture* texture) {
    // The vector may move its slots when it grows, so the reference returned holds only until the
    // next slot is taken.
    if (used_ == frame_.size()) frame_.emplace_back();
    DrawCall& call = frame_[used_++];
    call.kind = kind;
    if (call.textureSerial != (texture ? texture->serial() : 0)) {
        call.textureSerial = texture ? texture->serial() : 0;
        if (texture)
            call.texture = texture->path();
        else
            call.texture.clear();
    }
    call.clipped = !clips_.empty();
    // The last clip is already cut to those around it, so it alone is enough.
    call.clip = call.clipped ? clips_.back() : Rect();
    return call;
}

inline void HeadlessBackend::writeQuad(DrawCall& call, const Rect& sourcePixels, const Vec2 corners[4], Color tint,
                                       BlendMode blend) {
    call.source = sourcePixels;
    // The size is taken from the slot's array because the corners parameter is really a pointer.
    std::memcpy(call.corners, corners, sizeof call.corners);
    call.color = tint;
    call.blend = blend;
    // The slot may have held a strip last frame, whose count must not remain.
    call.vertexCount = 0;
}

void HeadlessBackend::drawQuad(const Texture* texture, const Rect& sourcePixels, const Vec2 corners[4], Color tint,
                               BlendMode blend) {
    // The common case, a slot that exists and names this texture, outside any clip, calls
    // nothing.
    const std::uint64_t serial = texture ? texture->serial() : 0;
    // The size test must come first: it guards the slot read after it.
    if (used_ == frame_.size() || frame_[used_].textureSerial != serial || !clips_.empty()) [[unlikely]] {
        return drawQuadInNewSlot(texture, sourcePixels, corners, tint, blend);
    }
    DrawCall& call = frame_[used_++];
    call.kind = DrawCall::Kind::Quad;
    // The slot may have been clipped in the last frame, so both clip fields are reset.
    call.clipped = false;
    call.clip = Rect();
    writeQuad(call, sourcePixels, corners, tint, blend);
}

// Out of line, so the common case above saves no registers.
[[gnu::noinline]] void HeadlessBackend::drawQuadInNewSlot(const Texture* texture, const Rect& sourcePixels,
                                                          const Vec2 corners[4], Color tint, BlendMode blend) {
    writeQuad(nextSlot(DrawCall::Kind::Quad, texture), sourcePixels, corners, tint, blend);
}

void HeadlessBackend::drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count,
                                        BlendMode blend) {
    DrawCall& call = nextSlot(DrawCall::Kind::Strip, texture);
    call.source = Rect();
    // A strip's geometry is not kept, only its vertex count and its first vertex's colour; the
    // corners are zeroed to remove an earlier quad's.
    for (Vec2& corner : call.corners) corner = Vec2();
    call.color = count ? vertices[0].color : Color();
    call.blend = blend;
    call.vertexCount = count;
}

void HeadlessBackend::drawRect(const Rect& rect, Color color) {
    DrawCall& call = nextSlot(DrawCall::Kind::Rect, nullptr);
    call.source = Rect();
    // The corners go round from the origin in the same order as a quad's.
    call.corners[0] = rect.origin;
    call.corners[1] = {rect.maxX(), rect.minY()};
    call.corners[2] = {rect.maxX(), rect.maxY()};
    call.corners[3] = {rect.minX(), rect.maxY()};
    call.color = color;
    call.blend = BlendMode::Normal;
    call.vertexCount = 0;
}

void HeadlessBackend::pushClip(const Rect& rect) {
    // Storing the intersection means a nested clip can only shrink the area, and popping brings
    // the outer one back unchanged.
    clips_.push_back(clips_.empty() ? rect : intersect(clips_.back(), rect));
}

void HeadlessBackend::popClip() {
    // A pop without a push does nothing.
    if (!clips_.empty()) clips_.pop_back();
}

// --- AudioDevice -----------------------------------------------------------------------------

void HeadlessBackend::preloadBackgroundMusic(const std::string& file) {
    audio_.push_back({AudioCall::Kind::PreloadMusic, file});
}

void HeadlessBackend::playBackgroundMusic(const std::string& file, bool loop) {
    AudioCall call{AudioCall::Kind::PlayMusic, file};
    call.loop = loop;
    audio_.push_back(call);
}

void HeadlessBackend::stopBackgroundMusic() { audio_.push_back({AudioCall::Kind::StopMusic, ""}); }
void HeadlessBackend::pauseBackgroundMusic() { audio_.push_back({AudioCall::Kind::PauseMusic, ""}); }
void HeadlessBackend::resumeBackgroundMusic() { audio_.push_back({AudioCall::Kind::ResumeMusic, ""}); }

void HeadlessBackend::setBackgroundMusicVolume(float volume) {
    AudioCall call{AudioCall::Kind::MusicVolume, ""};
    call.volume = volume;
    audio_.push_back(call);
}

void HeadlessBackend::preloadEffect(const std::string& file) {
    audio_.push_back({AudioCall::Kind::PreloadEffect, file});
}

unsigned HeadlessBackend::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    AudioCall call{AudioCall::Kind::PlayEffect, file};
    call.loop = loop;
    call.pitch = pitch;
    call.pan = pan;
    call.gain = gain;
    audio_.push_back(call);
    // The ids count up from 1, and clearing the recorded calls does not restart them.
    return nextEffectId_++;
}

void HeadlessBackend::setEffectsVolume(float volume) {
    AudioCall call{AudioCall::Kind::EffectsVolume, ""};
    call.volume = volume;
    audio_.push_back(call);
}

void HeadlessBackend::stopAllEffects() { audio_.push_back({AudioCall::Kind::StopAllEffects, ""}); }

}  // namespace engine
