// TextureAtlas: the regions of a skeleton's pictures, read from its atlas text file. Each
// region is a pixel rectangle (origin at the page picture's top-left) on one page picture.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

class TextureAtlas {
public:
    struct Page {
        std::string file;  // relative to the atlas file's folder
        int width = 0, height = 0;
    };
    struct Region {
        int page = 0;
        Rect pixels;
    };

    // Reads the text of an atlas file. On failure returns false, leaves the atlas empty and
    // puts a one-line reason (with the line number) in `error`.
    bool parse(const std::string& text, std::string& error);

    const std::vector<Page>& pages() const { return pages_; }
    const Region* findRegion(const std::string& name) const;
    size_t regionCount() const { return regions_.size(); }

private:
    std::vector<Page> pages_;
    std::map<std::string, Region> regions_;
};

}  // namespace engine
