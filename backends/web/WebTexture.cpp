/*
 * Uploads RGBA bytes to a GL texture, carries its name in the base class's pointer-sized handle,
 * and deletes it on destruction.
 */
#include "backends/web/WebTexture.h"

#include <cstdint>

namespace engine {

GLuint WebTexture::upload(const unsigned char* rgba, int width, int height) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // The default minifying filter needs mipmaps; with level 0 alone the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// upload is static because it runs before the base class is constructed.
WebTexture::WebTexture(const unsigned char* rgba, int width, int height, std::string path)
    : Texture(width, height, std::move(path), reinterpret_cast<void*>(std::uintptr_t(upload(rgba, width, height)))) {}

WebTexture::~WebTexture() {
    GLuint name = nameOf(this);
    glDeleteTextures(1, &name);
}

}  // namespace engine
