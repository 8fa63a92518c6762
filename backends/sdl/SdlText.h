// SdlText: TrueType text turned into textures with SDL_ttf, with the fonts kept open per file
// and size. Lines (split at '\n') are centred horizontally, one line skip apart.
// Supports: UTF-8 text, any colour and alpha, blank lines, empty text (a texture with no
// pixels and the height of its lines). Does not support: kerning across lines, right-to-left
// shaping, outlines or shadows. A font that cannot be opened is logged once and its text gets
// a texture of a plausible size with no pixels, so layout still works.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class SdlText {
public:
    SdlText(SDL_Renderer* renderer, std::shared_ptr<const bool> rendererAlive);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // fontPath may be a bare resource name ("fonts/Teko-Regular.ttf") or a full path.
    RefPtr<Texture> render(const std::string& fontPath, float size, const std::string& text, Color color);
    std::size_t openFonts() const { return fonts_.size(); }

private:
    TTF_Font* font(const std::string& fullPath, int points);

    SDL_Renderer* renderer_;
    std::shared_ptr<const bool> rendererAlive_;
    bool ready_ = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> badFonts_;
};

}  // namespace engine
