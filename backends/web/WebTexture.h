// WebTexture: a texture whose pixels live in a WebGL texture object of the page's one context.
// The context lives as long as the page, so the handle is always valid to delete.
#pragma once

#include <cstdint>
#include <string>

#include <GLES3/gl3.h>

#include "engine/platform/Texture.h"

namespace engine {

class WebTexture : public Texture {
public:
    // Uploads width x height RGBA pixels (rows top to bottom); linear filtering, edges clamped.
    WebTexture(const unsigned char* rgba, int width, int height, std::string path);
    ~WebTexture() override;
    WebTexture(const WebTexture&) = delete;
    WebTexture& operator=(const WebTexture&) = delete;

    // 0 for textures without pixels (the zero-width text of an empty line).
    static GLuint nameOf(const Texture* texture) {
        return texture ? GLuint(reinterpret_cast<std::uintptr_t>(texture->handle())) : 0;
    }

private:
    static GLuint upload(const unsigned char* rgba, int width, int height);
};

}  // namespace engine
