/*
 * Passes the SDL handle to the base class and destroys it only while the shared flag says the
 * renderer still exists.
 */
#include "backends/sdl/SdlTexture.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* texture, int width, int height, std::string path,
                       std::shared_ptr<const bool> rendererAlive)
    : Texture(width, height, std::move(path), texture), rendererAlive_(std::move(rendererAlive)) {}

SdlTexture::~SdlTexture() {
    if (handle() && *rendererAlive_) SDL_DestroyTexture(handleOf(this));
}

}  // namespace engine
