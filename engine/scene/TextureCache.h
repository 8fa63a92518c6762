// TextureCache: pictures loaded once and shared, keyed by the name the game used. Sync loads,
// asynchronous loads whose completion call-backs run on the main loop during a later tick, and
// emptying (all, or those only the cache still holds). Sprites keep their own reference, so
// emptying the cache never breaks a sprite on screen.
//
// When the backend offers a picture decoder (the desktop window does), asynchronous loads
// decode on worker threads and the tick only makes the textures, so a screen that asks for
// many pictures does not stop the frames; the call-backs still run in the order the loads were
// asked for, each in a tick after the one it was asked in, and a picture asked for again while
// it decodes is decoded once. prefetch starts decoding before there is a backend (while the
// window opens); a sync load of a picture that is decoding waits for that decode. Without a
// decoder (the headless backend) every due load completes in the next tick, as the tests rely
// on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/WorkerPool.h"
#include "engine/platform/Picture.h"
#include "engine/platform/Texture.h"

namespace engine {

class TextureCache {
public:
    static TextureCache& instance();

    // Resolves name with Files::fullPath and loads it through the backend. Null after one log
    // line when it cannot be loaded (or no backend is installed).
    RefPtr<Texture> addImage(const std::string& name);
    // Queues the load; it completes on a later tick, then callback(texture or null) runs on the
    // main loop. Already cached pictures also answer on the next tick.
    void addImageAsync(const std::string& name, std::function<void(Texture*)> callback);
    // Starts decoding these pictures with decoder (which must be the one the backend installed
    // later offers), before any backend is installed.
    void prefetch(const std::vector<std::string>& names, PictureDecoder decoder);
    // A decode of it is under way (or done and not yet made into a texture): addImage would
    // wait for it.
    bool isDecoding(const std::string& name) const { return decoding_.count(name) != 0; }
    Texture* textureForKey(const std::string& name) const;
    bool hasTexture(const std::string& name) const { return textureForKey(name) != nullptr; }
    std::size_t size() const { return textures_.size(); }

    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeTextureForKey(const std::string& name);

    // Completes the queued asynchronous loads that are ready (the director calls it once per
    // tick).
    void processAsyncLoads();
    std::size_t pendingAsyncLoads() const { return pending_.size(); }
    // Empties the cache and forgets queued loads, dropping the decodes not yet begun and
    // waiting for those under way (used between tests and before the backend goes).
    void reset();

private:
    struct Pending {
        std::string name;
        std::function<void(Texture*)> callback;
        std::uint64_t frame = 0;  // the frame it was asked for in
    };
    using Decode = std::future<DecodedPicture>;

    void startDecode(const std::string& name, const PictureDecoder& decoder);
    // The texture of a finished decode, now in the cache (null when it failed).
    RefPtr<Texture> finishDecode(const std::string& name);

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
    std::deque<Pending> pending_;
    std::unordered_map<std::string, Decode> decoding_;
    std::unique_ptr<WorkerPool> workers_;
};

}  // namespace engine
