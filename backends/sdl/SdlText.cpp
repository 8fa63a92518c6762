/*
 * Draws text with SDL_ttf into one texture per call, keeping fonts open by path and point size.
 * render gets its font from font(), renders the lines to separate surfaces, copies them onto one
 * page and uploads that page. When the font or the page fails, a plain Texture that carries only a
 * size takes its place, so the caller still gets a texture.
 */
#include "backends/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

#include "backends/sdl/SdlFile.h"
#include "backends/sdl/SdlTexture.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/TextLines.h"

namespace engine {

SdlText::SdlText(SDL_Renderer* renderer, std::shared_ptr<const bool> rendererAlive)
    : renderer_(renderer), rendererAlive_(std::move(rendererAlive)) {
    ready_ = TTF_Init() == 0;  // counted: each TTF_Quit undoes one TTF_Init
    if (!ready_) logLine(std::string("sdl: text is unavailable: ") + TTF_GetError());
}

SdlText::~SdlText() {
    // Fonts are closed while SDL_ttf is still up, so this has to come before TTF_Quit.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    if (ready_) TTF_Quit();
}

TTF_Font* SdlText::font(const std::string& fullPath, int points) {
    auto key = std::make_pair(fullPath, points);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (!ready_ || badFonts_.count(fullPath)) return nullptr;
    std::string error;
    SDL_RWops* file = openForSdl(fullPath, error);
    // The font reads its file as it draws, and closes it with itself.
    TTF_Font* font = file ? TTF_OpenFontRW(file, 1, points) : nullptr;
    if (!font) {
        logLine("sdl: cannot open the font " + fullPath + ": " + (file ? TTF_GetError() : error));
        // Keyed by path without the size: one failure ends further tries for the file's other
        // sizes, except those already open, which the lookup above finds first.
        badFonts_.insert(fullPath);
        return nullptr;
    }
    fonts_[key] = font;
    return font;
}

RefPtr<Texture> SdlText::render(const std::string& fontPath, float size, const std::string& text, Color color) {
    const std::string path = "text:" + text;
    const std::vector<std::string> lines = textLines(text);
    // Sizes round to whole points, at least 1: 23.6 and 24.4 share the 24-point font, and 0.3
    // becomes 1.
    const int points = std::max(1, int(std::lround(size)));
    TTF_Font* f = font(Files::instance().fullPath(fontPath), points);
    if (!f) {
        // Half the size per byte of the longest line, one size per line: at size 20, "Hi" above
        // "Hello" gives 50 by 40.
        std::size_t longest = 0;
        for (const auto& line : lines) longest = std::max(longest, line.size());
        return makeRef<Texture>(int(std::lround(0.5f * size * float(longest))),
                                int(std::lround(size * float(lines.size()))), path);
    }

    const int skip = TTF_FontLineSkip(f);
    // The last line takes its full height, not a skip: three lines with skip 30 and height 28 need
    // 2 * 30 + 28 = 88 pixels.
    const int height = skip * int(lines.size() - 1) + TTF_FontHeight(f);
    std::vector<SDL_Surface*> rendered;
    int width = 0;
    const SDL_Color ink{color.r, color.g, color.b, color.a};
    for (const auto& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), ink);
        if (!line.empty() && !s) logLine(std::string("sdl: cannot render text: ") + TTF_GetError());
        if (s) width = std::max(width, s->w);
        // Blank and failed lines keep a null entry, so the index still gives each line its row.
        rendered.push_back(s);
    }

    RefPtr<Texture> texture;
    if (width == 0) {
        texture = makeRef<Texture>(0, height, path);
    } else {
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (page) {
            // Transparent, but in the ink's colour, so filtering at the glyph edges does not mix
            // in black.
            SDL_FillRect(page, nullptr, SDL_MapRGBA(page->format, ink.r, ink.g, ink.b, 0));
            for (std::size_t i = 0; i < rendered.size(); ++i) {
                if (!rendered[i]) continue;
                // Copies the glyphs' alpha as it is; blending onto the transparent page would
                // change it.
                SDL_SetSurfaceBlendMode(rendered[i], SDL_BLENDMODE_NONE);
                SDL_Rect at{(width - rendered[i]->w) / 2, int(i) * skip, rendered[i]->w, rendered[i]->h};
                SDL_BlitSurface(rendered[i], nullptr, page, &at);
            }
            if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, page))
                texture = makeRef<SdlTexture>(t, width, height, path, rendererAlive_);
            SDL_FreeSurface(page);
        }
        if (!texture) {
            logLine(std::string("sdl: cannot make a text texture: ") + SDL_GetError());
            texture = makeRef<Texture>(width, height, path);
        }
    }
    for (SDL_Surface* s : rendered) SDL_FreeSurface(s);
    return texture;
}

}  // namespace engine
