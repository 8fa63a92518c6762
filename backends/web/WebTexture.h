// WebTexture: a texture whose pixels live in a WebGL texture object of the page's one context.
// The context lives as long as the page, so the handle is always valid to delete.
//
// A picture of a resource pack still on its way, or one big enough to be decoded by the
// browser off the page's thread, is made pending at its full size (the pack's index knows
// it) and filled once its pixels are decoded; arrived() fills every waiting one that can be.
#pragma once

#include <cstdint>
#include <string>

#include <GLES3/gl3.h>

#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class WebTexture : public Texture {
public:
    // How it is drawn smaller than it is: text is rendered at the size it is drawn at, a picture
    // may be drawn at any size, so it has a half-size copy to draw from (a mipmap).
    enum class Kind { Text, Picture };
    // Uploads width x height RGBA pixels (rows top to bottom); linear filtering, edges clamped.
    WebTexture(const unsigned char* rgba, int width, int height, std::string path, Kind kind);
    ~WebTexture() override;
    WebTexture(const WebTexture&) = delete;
    WebTexture& operator=(const WebTexture&) = delete;

    // A pending texture for the packed picture at fullPath, whose decode starts (once its pack is in).
    static RefPtr<WebTexture> waitingFor(const std::string& fullPath, int width, int height);
    // Fills the waiting textures whose pictures the browser has decoded (or gives up on those it
    // could not decode: they stay empty).
    static void arrived();

    // 0 for textures without pixels (the zero-width text of an empty line).
    static GLuint nameOf(const Texture* texture) {
        return texture ? GLuint(reinterpret_cast<std::uintptr_t>(texture->handle())) : 0;
    }

private:
    struct Waiting {};
    WebTexture(Waiting, int width, int height, std::string path);
    static GLuint upload(const unsigned char* rgba, int width, int height, Kind kind);
};

}  // namespace engine
