// The game's sprite sheets, loaded as the loading scene loads them.
#pragma once

#include "data/GameSheets.h"
#include "engine/scene/SpriteFrameCache.h"

namespace crease_test {

// False when a sheet cannot be read.
inline bool loadSpriteSheets() {
    bool loaded = true;
    for (const GameSheet& sheet : kGameSheets)
        loaded = engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.frames, sheet.picture) && loaded;
    return loaded;
}

}  // namespace crease_test
