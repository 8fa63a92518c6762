#include "backends/web/WebTexture.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include <emscripten.h>

namespace engine {

namespace {

// The textures waiting for their pictures, in the order they were asked for.
std::vector<WebTexture*>& waiting() {
    static std::vector<WebTexture*> list;
    return list;
}

// Every WebTexture alive: what a context that came back must make again.
std::set<WebTexture*>& live() {
    static std::set<WebTexture*> textures;
    return textures;
}

void* handleOf(GLuint name) { return reinterpret_cast<void*>(std::uintptr_t(name)); }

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

// Uploads the decoded picture into the texture object: 0 while it is not decoded yet, 1 when
// uploaded, 2 when it could not be decoded (the page has said why).
EM_JS(int, uploadDecoded, (const char* path, GLuint name), {
    const bitmap = creasePacks.decoded(UTF8ToString(path));
    if (!bitmap) return 0;
    if (bitmap === 'failed') return 2;
    GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[name]);
    GLctx.pixelStorei(GLctx.UNPACK_COLORSPACE_CONVERSION_WEBGL, GLctx.NONE);
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    GLctx.pixelStorei(GLctx.UNPACK_FLIP_Y_WEBGL, false);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA8, GLctx.RGBA, GLctx.UNSIGNED_BYTE, bitmap);
    return 1;
});

EM_JS(void, releaseDecoded, (const char* path), {
    creasePacks.release(UTF8ToString(path));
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

WebTexture::WebTexture(const unsigned char* rgba, int width, int height, std::string path, Kind kind, Source source)
    : Texture(width, height, std::move(path), handleOf(upload(rgba, width, height, kind))), source_(std::move(source)) {
    live().insert(this);
}

WebTexture::WebTexture(Waiting, int width, int height, std::string path)
    : Texture(width, height, std::move(path), handleOf(upload(nullptr, 1, 1, Kind::Text))) {
    setPending(true);
    waiting().push_back(this);
    source_ = [fullPath = this->path(), width, height] { return RefPtr<Texture>(waitingFor(fullPath, width, height)); };
    live().insert(this);
}

WebTexture::~WebTexture() {
    live().erase(this);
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
    // Every texture waiting for a picture takes it (the texture cache may have been emptied
    // and the picture asked for again while the first texture was still waiting).
    auto& list = waiting();
    std::vector<std::string> done;
    for (auto it = list.begin(); it != list.end();) {
        WebTexture* texture = *it;
        const int state = uploadDecoded(texture->path().c_str(), nameOf(texture));
        if (state == 0) {
            ++it;
            continue;
        }
        // A picture that cannot be decoded stays empty, as a missing one does.
        if (state == 1) filter(Kind::Picture);
        texture->setPending(false);
        done.push_back(texture->path());
        it = list.erase(it);
    }
    for (const std::string& path : done) releaseDecoded(path.c_str());
}

bool WebTexture::remake() {
    auto& list = waiting();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    setPending(false);
    RefPtr<Texture> fresh = source_ ? source_() : nullptr;
    auto* copy = dynamic_cast<WebTexture*>(fresh.get());
    // The old object went with the lost context (deleting it now only draws a warning).
    if (!copy || copy->pixelWidth() != pixelWidth() || copy->pixelHeight() != pixelHeight()) {
        setHandle(nullptr);
        return false;
    }
    setHandle(copy->handle());
    copy->setHandle(nullptr);  // the object is this texture's now
    if (copy->pending()) {
        // Decoded again by the browser: it is this texture that waits for the pixels.
        std::replace(list.begin(), list.end(), copy, this);
        copy->setPending(false);
        setPending(true);
    }
    return true;
}

int WebTexture::remakeAll() {
    // A copy of the set: the fresh textures join it while this runs.
    const std::vector<WebTexture*> textures(live().begin(), live().end());
    int failed = 0;
    for (WebTexture* texture : textures)
        if (!texture->remake()) ++failed;
    return failed;
}

}  // namespace engine
