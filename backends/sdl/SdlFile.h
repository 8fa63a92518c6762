// The files SDL's loaders read (pictures, fonts, sounds), opened as the engine opens every file
// it reads (RegularFile.h: regular files only, never waiting on a FIFO) and handed to SDL as a
// stream.
#pragma once

#include <string>

#include <SDL.h>

namespace engine {

// A stream over the file, or null with `error` set. A loader given it with `freesrc` set closes
// it, even when the load fails.
SDL_RWops* openForSdl(const std::string& path, std::string& error);

}  // namespace engine
