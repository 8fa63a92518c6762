// SdlTexture: a texture whose pixels live in an SDL_Texture of the backend's renderer. The
// renderer destroys its textures when it goes, so a texture that outlives the backend (held by
// a cache or a node being torn down late) only forgets its handle.
#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "engine/platform/Texture.h"

namespace engine {

class SdlTexture : public Texture {
public:
    // Takes ownership of texture; rendererAlive turns false when the renderer is destroyed.
    SdlTexture(SDL_Texture* texture, int width, int height, std::string path,
               std::shared_ptr<const bool> rendererAlive);
    ~SdlTexture() override;

    static SDL_Texture* handleOf(const Texture* texture) {
        return texture ? static_cast<SDL_Texture*>(texture->handle()) : nullptr;
    }

private:
    std::shared_ptr<const bool> rendererAlive_;
};

}  // namespace engine
