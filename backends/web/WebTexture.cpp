#include "backends/web/WebTexture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <emscripten.h>

namespace engine {

namespace {

// The textures waiting for their pictures, in the order they were asked for.
std::vector<WebTexture*>& waiting() {
    static std::vector<WebTexture*> list;
    return list;
}

// A picture drawn smaller than it is samples between it and its half-size copy. Only the one
// copy: the frames of a sprite sheet stand 2 pixels apart, 1 in the copy, and a quarter-size
// copy would blend each frame's edge with its neighbour's.
void filter(WebTexture::Kind kind) {
    const bool mipmaps = kind == WebTexture::Kind::Picture;
    if (mipmaps) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
EM_JS(void, startDecode, (const char* path), {
    creasePacks.decode(UTF8ToString(path));
});

// Uploads the decoded picture into the texture object; false while it is not decoded yet.
EM_JS(bool, uploadDecoded, (const char* path, GLuint name), {
    const bitmap = creasePacks.take(UTF8ToString(path));
    if (!bitmap) return false;
    GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[name]);
    GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    GLctx.pixelStorei(GLctx.UNPACK_FLIP_Y_WEBGL, false);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA8, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
    bitmap.close();
    return true;
});
// clang-format on

}  // namespace

GLuint WebTexture::upload(const unsigned char* rgba, int width, int height, Kind kind) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    filter(rgba ? kind : Kind::Text);
    return name;
}

WebTexture::WebTexture(const unsigned char* rgba, int width, int height, std::string path, Kind kind)
    : Texture(width, height, std::move(path),
              reinterpret_cast<void*>(std::uintptr_t(upload(rgba, width, height, kind)))) {}

WebTexture::WebTexture(Waiting, int width, int height, std::string path)
    : Texture(width, height, std::move(path),
              reinterpret_cast<void*>(std::uintptr_t(upload(nullptr, 1, 1, Kind::Text)))) {
    setPending(true);
    waiting().push_back(this);
}

WebTexture::~WebTexture() {
    auto& list = waiting();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    GLuint name = nameOf(this);
    glDeleteTextures(1, &name);
}

RefPtr<WebTexture> WebTexture::waitingFor(const std::string& fullPath, int width, int height) {
    RefPtr<WebTexture> texture(new WebTexture(Waiting{}, width, height, fullPath));
    startDecode(fullPath.c_str());
    return texture;
}

void WebTexture::arrived() {
    auto& list = waiting();
    for (auto it = list.begin(); it != list.end();) {
        WebTexture* texture = *it;
        if (!uploadDecoded(texture->path().c_str(), nameOf(texture))) {
            ++it;
            continue;
        }
        filter(Kind::Picture);
        texture->setPending(false);
        it = list.erase(it);
    }
}

}  // namespace engine
