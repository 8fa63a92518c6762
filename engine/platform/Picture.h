// DecodedPicture: a picture file decoded into memory, off the main loop, waiting to become a
// texture. A PictureDecoder makes one from a file on any thread, touching nothing the main
// loop uses and needing no window, so pictures can decode while the window opens and while
// frames are drawn; the backend that offers the decoder turns its pictures into textures on
// the main loop (Backend::textureFromPicture).
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::string path;              // the file it was decoded from
    std::shared_ptr<void> pixels;  // the decoder's own form of the pixels, freed with the picture
    // Why the file could not be decoded (missing, not a picture); pixels are then null. The
    // main loop logs it: a decoder on a worker thread logs nothing itself.
    std::string error;
};

using PictureDecoder = std::function<DecodedPicture(const std::string& fullPath)>;

}  // namespace engine
