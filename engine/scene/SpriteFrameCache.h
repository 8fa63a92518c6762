// SpriteFrameCache: the named frames of the loaded sprite sheets. A sheet is an XML property
// list: "frames" maps each frame name to a dictionary of integer x, y, width, height (pixel
// rectangle, origin top-left), "metadata" holds "textureFileName", "width" and "height".
#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Loads every frame of the sheet. textureFile may be empty: the sheet's
    // "textureFileName" is then used, looked up beside the sheet. Returns false (logged) when
    // the sheet or its picture cannot be read; frames already loaded stay.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile = "");
    void addSpriteFrame(RefPtr<SpriteFrame> frame, const std::string& name);
    // Null for an unknown name, logged once per name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;
    std::size_t size() const { return frames_.size(); }

    void removeSpriteFrames();
    // Empties the cache (used between tests).
    void reset();

private:
    std::unordered_map<std::string, RefPtr<SpriteFrame>> frames_;
    mutable std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
