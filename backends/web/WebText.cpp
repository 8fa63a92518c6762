/*
 * Renders a text into a texture: the font is found or loaded, each line is measured and rasterised
 * into its own strip of coverage, and the strips are then centred in one RGBA picture. Loaded
 * fonts and failed paths are both remembered, so a font file is read at most once per WebText.
 * Each texture with pixels carries a callback that calls render() again on this object, so the
 * WebText must still exist whenever such a texture is remade.
 */
#include "backends/web/WebText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "backends/web/WebTexture.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/TextLines.h"

namespace engine {

// info points into bytes, so bytes must stay unchanged once stbtt_InitFont has run.
struct WebText::Font {
    std::string bytes;  // stb_truetype reads the file in place
    stbtt_fontinfo info{};
};

namespace {

// UTF-8 to code points; a broken sequence reads as U+FFFD.
std::vector<int> codePoints(const std::string& line) {
    std::vector<int> out;
    for (std::size_t i = 0; i < line.size();) {
        const auto c = static_cast<unsigned char>(line[i]);
        // The lead byte's top bits give the length: 0 is one byte, 110 two, 1110 three and 11110
        // four. A stray continuation byte gives 0, and a sequence cut off by the end of the line
        // is treated the same way.
        int length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + std::size_t(length) > line.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shift keeps only the lead byte's payload bits. For E2 82 AC it leaves 2; the next
        // bytes make that 130 and then 8364, which is U+20AC.
        int cp = length == 1 ? c : c & (0x7F >> length);
        bool ok = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(line[i + std::size_t(k)]);
            if ((next & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(ok ? cp : 0xFFFD);
        // A broken sequence gives up one byte only, so a good character after it survives: C3 41
        // reads as U+FFFD and then A.
        i += ok ? std::size_t(length) : 1;
    }
    return out;
}

struct LineInk {
    std::vector<unsigned char> coverage;  // width x height
    int width = 0;
};

}  // namespace

// Constructor and destructor are defined here, where Font is a complete type, as the unique_ptr in
// fonts_ needs.
WebText::WebText() = default;
WebText::~WebText() = default;

// A path that fails goes into badFonts_, so it is logged once and not read again. The returned
// pointer stays valid as long as this WebText, since entries are not removed from fonts_.
const WebText::Font* WebText::font(const std::string& fullPath) {
    if (auto it = fonts_.find(fullPath); it != fonts_.end()) return it->second.get();
    if (badFonts_.count(fullPath)) return nullptr;
    auto f = std::make_unique<Font>();
    std::optional<std::string> bytes = Files::instance().readText(fullPath);
    // The bytes move to their final place before data is taken, because info will keep that
    // address.
    if (bytes) f->bytes = std::move(*bytes);
    const auto* data = reinterpret_cast<const unsigned char*>(f->bytes.data());
    if (!bytes || stbtt_GetFontOffsetForIndex(data, 0) < 0 ||
        !stbtt_InitFont(&f->info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        logLine("web: cannot open the font " + fullPath);
        badFonts_.insert(fullPath);
        return nullptr;
    }
    return (fonts_[fullPath] = std::move(f)).get();
}

RefPtr<Texture> WebText::render(const std::string& fontPath, float size, const std::string& text, Color color) {
    const std::string path = "text:" + text;
    const std::vector<std::string> lines = textLines(text);
    const int points = std::max(1, int(std::lround(size)));
    const Font* f = font(Files::instance().fullPath(fontPath));
    if (!f) {
        std::size_t longest = 0;
        for (const auto& line : lines) longest = std::max(longest, line.size());
        // Without a font the size is a guess of half an em per byte of the longest line: size 20,
        // 10 bytes and 2 lines give 100 x 40.
        return makeRef<Texture>(int(std::lround(0.5f * size * float(longest))),
                                int(std::lround(size * float(lines.size()))), path);
    }

    const stbtt_fontinfo& info = f->info;
    const float scale = stbtt_ScaleForMappingEmToPixels(&info, float(points));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // stb_truetype's descent is normally negative, so subtracting it adds to the height. With
    // ascent 1536, descent -512, gap 256 and scale 1/64, the baseline lies at 24, a line is 32
    // high and the skip is 36; three lines take 2 * 36 + 32 = 104.
    const int ascentPx = int(std::ceil(float(ascent) * scale));
    const int lineHeight = int(std::ceil(float(ascent - descent) * scale));
    const int skip = int(std::ceil(float(ascent - descent + gap) * scale));
    const int height = skip * int(lines.size() - 1) + lineHeight;

    std::vector<LineInk> inks;
    int width = 0;
    for (const auto& line : lines) {
        LineInk ink;
        const std::vector<int> cps = codePoints(line);
        // First the pen's run, then the ink in a line-high strip.
        float pen = 0.0f;
        // The furthest ink is tracked apart from the pen, because a slanted or wide glyph can
        // reach past its own advance.
        float right = 0.0f;
        std::vector<float> at;
        for (std::size_t i = 0; i < cps.size(); ++i) {
            at.push_back(pen);
            int advance = 0, bearing = 0;
            stbtt_GetCodepointHMetrics(&info, cps[i], &advance, &bearing);
            int x0, y0, x1, y1;
            // The pen's fraction goes into the glyph's shape and its whole part into the position:
            // a pen at 10.25 draws at pixel 10 with a shift of 0.25. The second pass must use the
            // same shift to get the same box.
            stbtt_GetCodepointBitmapBoxSubpixel(&info, cps[i], scale, scale, pen - std::floor(pen), 0, &x0, &y0, &x1,
                                                &y1);
            right = std::max(right, std::floor(pen) + float(x1));
            pen += float(advance) * scale;
            if (i + 1 < cps.size()) pen += float(stbtt_GetCodepointKernAdvance(&info, cps[i], cps[i + 1])) * scale;
        }
        ink.width = cps.empty() ? 0 : int(std::ceil(std::max(pen, right)));
        ink.coverage.assign(std::size_t(ink.width) * std::size_t(lineHeight), 0);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            const float shift = at[i] - std::floor(at[i]);
            int x0, y0, x1, y1;
            stbtt_GetCodepointBitmapBoxSubpixel(&info, cps[i], scale, scale, shift, 0, &x0, &y0, &x1, &y1);
            const int w = x1 - x0, h = y1 - y0;
            // Spaces have an empty box: they move the pen but leave no ink.
            if (w <= 0 || h <= 0) continue;
            std::vector<unsigned char> glyph(std::size_t(w) * std::size_t(h));
            stbtt_MakeCodepointBitmapSubpixel(&info, glyph.data(), w, h, w, scale, scale, shift, 0, cps[i]);
            // y0 counts from the baseline and is negative above it: with ascentPx 24 and y0 -18
            // the glyph starts in row 6.
            const int left = int(std::floor(at[i])) + x0, top = ascentPx + y0;
            for (int y = 0; y < h; ++y) {
                const int py = top + y;
                if (py < 0 || py >= lineHeight) continue;
                for (int x = 0; x < w; ++x) {
                    const int px = left + x;
                    // Ink left of the line's start, from a negative bearing, is cut off here.
                    if (px < 0 || px >= ink.width) continue;
                    unsigned char& dst = ink.coverage[std::size_t(py) * std::size_t(ink.width) + std::size_t(px)];
                    // Neighbouring glyphs may overlap, so coverage adds up and stops at 255
                    // instead of wrapping round.
                    dst = std::uint8_t(std::min(255, dst + glyph[std::size_t(y) * std::size_t(w) + std::size_t(x)]));
                }
            }
        }
        width = std::max(width, ink.width);
        inks.push_back(std::move(ink));
    }
    // Text without any width still keeps its height, for callers that lay out by size, but gets no
    // GL object.
    if (width == 0) return makeRef<Texture>(0, height, path);

    std::vector<unsigned char> rgba(std::size_t(width) * std::size_t(height) * 4, 0);
    // Transparent pixels get the text colour too. Linear filtering mixes neighbouring pixels, and
    // black ones would darken the glyphs' edges.
    for (std::size_t p = 0; p < rgba.size(); p += 4) {
        rgba[p] = color.r;
        rgba[p + 1] = color.g;
        rgba[p + 2] = color.b;
    }
    for (std::size_t i = 0; i < inks.size(); ++i) {
        const LineInk& ink = inks[i];
        const int left = (width - ink.width) / 2, top = int(i) * skip;
        for (int y = 0; y < lineHeight && top + y < height; ++y)
            for (int x = 0; x < ink.width; ++x) {
                // Coverage is scaled by the colour's own alpha: 128 at alpha 200 gives 25600 / 255
                // = 100.
                const unsigned cover = ink.coverage[std::size_t(y) * std::size_t(ink.width) + std::size_t(x)];
                rgba[(std::size_t(top + y) * std::size_t(width) + std::size_t(left + x)) * 4 + 3] =
                    std::uint8_t(cover * color.a / 255);
            }
    }
    // The callback holds its own copies of the arguments, so the same call can be repeated later.
    // remake() accepts the result only if its size is unchanged.
    return makeRef<WebTexture>(rgba.data(), width, height, path, WebTexture::Kind::Text,
                               [this, fontPath, size, text, color] { return render(fontPath, size, text, color); });
}

}  // namespace engine
