/*
 * Turns a sprite sheet into named frames that share one texture, and answers lookups by name.
 * Loading goes in stages (sheet, picture name, texture, frame dictionary), and a failure in one of
 * them logs and returns before frames_ is touched. Lookups hand out borrowed pointers, while the
 * map holds the reference.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// A missing key reads as 0, so a frame without "width" is still stored, with an empty rectangle.
int intOf(const PlistDict& d, const char* key) {
    auto it = d.find(key);
    return it == d.end() ? 0 : it->second.asInt();
}

// The picture named by a sheet sits beside the sheet.
std::string besideSheet(const std::string& sheet, const std::string& file) {
    // The slash is kept: "ui/menu.plist" with "menu.png" gives "ui/menu.png".
    auto slash = sheet.find_last_of('/');
    return slash == std::string::npos ? file : sheet.substr(0, slash + 1) + file;
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Allocated once and not deleted, so code that runs during exit can still reach it.
    static SpriteFrameCache* cache = new SpriteFrameCache;
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    PlistReadResult read = readPlistFile(Files::instance().fullPath(plist));
    if (!read.ok || !read.root.dict()) {
        logLine("SpriteFrameCache: cannot read sprite sheet \"" + plist +
                "\": " + (read.ok ? std::string("root is not a dictionary") : read.error));
        return false;
    }
    const PlistDict& root = *read.root.dict();
    // A picture name passed in is used as given; only the one from the metadata is placed beside
    // the sheet.
    std::string pictureName = textureFile;
    if (pictureName.empty()) {
        auto meta = root.find("metadata");
        if (meta != root.end() && meta->second.dict()) {
            auto name = meta->second.dict()->find("textureFileName");
            if (name != meta->second.dict()->end()) pictureName = besideSheet(plist, name->second.asString());
        }
    }
    if (pictureName.empty()) {
        logLine("SpriteFrameCache: sprite sheet \"" + plist + "\" names no picture");
        return false;
    }
    RefPtr<Texture> texture = TextureCache::instance().addImage(pictureName);
    if (!texture) {
        logLine("SpriteFrameCache: no picture \"" + pictureName + "\" for sheet \"" + plist + "\"");
        return false;
    }
    auto frames = root.find("frames");
    if (frames == root.end() || !frames->second.dict()) {
        logLine("SpriteFrameCache: sprite sheet \"" + plist + "\" has no frames");
        return false;
    }
    for (const auto& [name, value] : *frames->second.dict()) {
        const PlistDict* f = value.dict();
        if (!f) {
            logLine("SpriteFrameCache: frame \"" + name + "\" of \"" + plist + "\" is not a dictionary");
            // One bad entry costs only that frame; the others load and the result is still true.
            continue;
        }
        Rect rect(float(intOf(*f, "x")), float(intOf(*f, "y")), float(intOf(*f, "width")), float(intOf(*f, "height")));
        // A name already present is replaced, so the last sheet loaded wins, and a raw pointer got
        // earlier for that name may then dangle. Each frame holds its own texture reference.
        frames_[name] = makeRef<SpriteFrame>(texture, rect);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name) {
    // A null frame is ignored and leaves an existing entry of that name in place.
    if (frame) frames_[name] = std::move(frame);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it != frames_.end()) return it->second.get();
    // insert reports true only the first time a name goes in, which limits the log to one line per
    // name.
    if (reportedMissing_.insert(name).second) logLine("SpriteFrameCache: no sprite frame named \"" + name + "\"");
    return nullptr;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return frames_.count(name) != 0; }

// Names already reported stay recorded and are not logged again; reset forgets those too.
void SpriteFrameCache::removeSpriteFrames() { frames_.clear(); }

void SpriteFrameCache::reset() {
    frames_.clear();
    reportedMissing_.clear();
}

}  // namespace engine
