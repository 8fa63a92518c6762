#include "engine/scene/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"

namespace engine {

TextureCache& TextureCache::instance() {
    // Never destroyed: textures must outlive every node released at exit.
    static TextureCache* cache = new TextureCache;
    return *cache;
}

RefPtr<Texture> TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    Backend* backend = Director::instance().backend();
    if (!backend) {
        logLine("TextureCache: no backend to load \"" + name + "\"");
        return nullptr;
    }
    RefPtr<Texture> texture = backend->loadTexture(Files::instance().fullPath(name));
    if (!texture) return nullptr;  // the backend has said why
    textures_.emplace(name, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture*)> callback) {
    pending_.push_back({name, std::move(callback), Director::instance().frameCount()});
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second.get();
}

void TextureCache::removeAllTextures() { textures_.clear(); }

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second->referenceCount() == 1)
            it = textures_.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeTextureForKey(const std::string& name) { textures_.erase(name); }

void TextureCache::processAsyncLoads() {
    // Loads asked for in this very frame wait for the next one.
    const std::uint64_t frame = Director::instance().frameCount();
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_) (p.frame < frame ? due : later).push_back(std::move(p));
    pending_ = std::move(later);
    for (auto& p : due) {
        RefPtr<Texture> texture = addImage(p.name);
        if (p.callback) p.callback(texture.get());
    }
}

void TextureCache::reset() {
    textures_.clear();
    pending_.clear();
}

}  // namespace engine
