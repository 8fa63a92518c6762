// TextureCache: pictures loaded once and shared, keyed by the name the game used. Sync loads,
// asynchronous loads whose completion call-backs run on the main loop during a later tick, and
// emptying (all, or those only the cache still holds). Sprites keep their own reference, so
// emptying the cache never breaks a sprite on screen.
// Depends on: Ref, Texture, Backend (through the Director), Files, Log.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    // Resolves name with Files::fullPath and loads it through the backend. Null after one log
    // line when it cannot be loaded (or no backend is installed).
    RefPtr<Texture> addImage(const std::string& name);
    // Queues the load; it completes on a later tick (the next one), then callback(texture or
    // null) runs on the main loop. Already cached pictures also answer on the next tick.
    void addImageAsync(const std::string& name, std::function<void(Texture*)> callback);
    Texture* textureForKey(const std::string& name) const;
    bool hasTexture(const std::string& name) const { return textureForKey(name) != nullptr; }
    std::size_t size() const { return textures_.size(); }

    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& name);

    // Completes the queued asynchronous loads (the director calls it once per tick).
    void processAsyncLoads();
    std::size_t pendingAsyncLoads() const { return pending_.size(); }
    // Empties the cache and forgets queued loads (used between tests).
    void reset();

private:
    struct Pending {
        std::string name;
        std::function<void(Texture*)> callback;
        std::uint64_t frame = 0;  // the frame it was asked for in
    };
    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::vector<Pending> pending_;
};

}  // namespace engine
