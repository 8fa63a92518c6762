// WebText: text textures rendered inside WebAssembly from the game's own TrueType fonts with
// stb_truetype, laid out as the desktop lays them out: the font's em at the asked size in
// pixels, lines one line-skip apart, each centred, the ink in the asked colour with the
// glyphs' coverage as alpha.
// Supports: UTF-8 text, several lines, pair kerning from the font's kern table.
// Does not support: shaping beyond pair kerning (ligatures, right-to-left), fallback fonts for
// characters a font lacks (they take the font's missing-glyph box).
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class WebText {
public:
    WebText();
    ~WebText();
    WebText(const WebText&) = delete;
    WebText& operator=(const WebText&) = delete;

    // Never null: an unusable font gives a pixel-less texture of a plausible size.
    RefPtr<Texture> render(const std::string& fontPath, float size, const std::string& text, Color color);

private:
    struct Font;
    const Font* font(const std::string& fullPath);

    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::set<std::string> badFonts_;
};

}  // namespace engine
