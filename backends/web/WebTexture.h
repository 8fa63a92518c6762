// WebTexture: a texture whose pixels live in a WebGL texture object of the page's one context.
// The page may lose that context (the browser takes it back, a phone's GPU is reset) and give
// it back; every texture's object is then gone, so each live texture knows how it is made (its
// picture's file, its text) and is made again, under the same Texture, by remakeAll().
//
// A picture of a resource pack still on its way, or one big enough to be decoded by the
// browser off the page's thread, is made pending at its full size (the pack's index knows
// it) and filled once its pixels are decoded; arrived() fills every waiting one that can be.
#pragma once

#include <cstdint>
#include <functional>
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
    // Makes the same pixels again as a new texture (null when it cannot).
    using Source = std::function<RefPtr<Texture>()>;
    // Uploads width x height RGBA pixels (rows top to bottom); linear filtering, edges clamped.
    WebTexture(const unsigned char* rgba, int width, int height, std::string path, Kind kind, Source source);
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

    // After the context came back: every live texture takes the object of a fresh copy from its
    // source (a picture decoded again is pending until it is). Returns how many could not be
    // made again (they draw as nothing).
    static int remakeAll();

private:
    struct Waiting {};
    WebTexture(Waiting, int width, int height, std::string path);
    static GLuint upload(const unsigned char* rgba, int width, int height, Kind kind);
    bool remake();

    Source source_;
};

}  // namespace engine
