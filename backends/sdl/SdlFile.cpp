/*
 * Opens a file through openRegularStream and wraps it so that closing the SDL stream closes the
 * file too; if wrapping fails, it is closed here.
 */
#include "backends/sdl/SdlFile.h"

#include <cstdio>

#include "engine/platform/RegularFile.h"

namespace engine {

SDL_RWops* openForSdl(const std::string& path, std::string& error) {
    std::FILE* stream = openRegularStream(path, error);
    if (!stream) return nullptr;
    SDL_RWops* rw = SDL_RWFromFP(stream, SDL_TRUE);
    if (!rw) {
        error = std::string("cannot be opened (") + SDL_GetError() + ")";
        std::fclose(stream);
    }
    return rw;
}

}  // namespace engine
