// Texture: a picture the backend has loaded (or a rendered text line), known by its pixel size
// and the path it came from. Backends that hold real pixels derive from it and release their
// handle in the destructor; the headless backend uses it as it is (size only, no pixels).
#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture : public Ref {
public:
    Texture(int pixelWidth, int pixelHeight, std::string path, void* handle = nullptr)
        : width_(pixelWidth), height_(pixelHeight), path_(std::move(path)), handle_(handle), serial_(nextSerial()) {}

    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    // One pixel is one design point.
    Size contentSize() const { return {float(width_), float(height_)}; }
    // The file it was loaded from (for text textures: "text:" followed by the text).
    const std::string& path() const { return path_; }
    // Whatever the backend keeps for drawing it (null for the headless backend).
    void* handle() const { return handle_; }
    // Unique for the life of the process (unlike the address, which a later texture may reuse).
    std::uint64_t serial() const { return serial_; }
    // A picture whose pixels are still on their way (a backend that fetches or decodes some
    // pictures while the game runs): its size is known, it draws as nothing until they come.
    // The director holds a change of screen while the incoming screen draws one.
    bool pending() const { return pending_; }

protected:
    void setPending(bool pending) { pending_ = pending; }
    // A backend whose drawing objects can be lost makes them again under the same texture.
    void setHandle(void* handle) { handle_ = handle; }

private:
    static std::uint64_t nextSerial() {
        static std::uint64_t next = 0;
        return ++next;
    }

    int width_;
    int height_;
    std::string path_;
    void* handle_;
    std::uint64_t serial_;
    bool pending_ = false;
};

}  // namespace engine
