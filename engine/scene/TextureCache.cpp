#include "engine/scene/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

// Making textures stops for the tick after this long, so a screen asking for many pictures
// has them uploaded over a few frames rather than in one long one.
constexpr auto kUploadBudget = std::chrono::milliseconds(4);

// Decoding is left a core for the main loop.
unsigned decodeThreads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1u, 1u, 4u);
}

}  // namespace

TextureCache& TextureCache::instance() {
    // Never destroyed: textures must outlive every node released at exit.
    static TextureCache* cache = new TextureCache;
    return *cache;
}

RefPtr<Texture> TextureCache::addImage(const std::string& name) {
    auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    if (decoding_.count(name)) return finishDecode(name);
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
    if (textures_.count(name) || decoding_.count(name)) return;
    if (Backend* backend = Director::instance().backend())
        if (PictureDecoder decoder = backend->pictureDecoder()) startDecode(name, decoder);
}

void TextureCache::prefetch(const std::vector<std::string>& names, PictureDecoder decoder) {
    for (const std::string& name : names)
        if (!textures_.count(name) && !decoding_.count(name)) startDecode(name, decoder);
}

void TextureCache::startDecode(const std::string& name, const PictureDecoder& decoder) {
    if (!workers_) workers_ = std::make_unique<WorkerPool>(decodeThreads());
    auto task = std::make_shared<std::packaged_task<DecodedPicture()>>(
        [decoder, path = Files::instance().fullPath(name)] { return decoder(path); });
    decoding_.emplace(name, task->get_future());
    workers_->submit([task] { (*task)(); });
}

RefPtr<Texture> TextureCache::finishDecode(const std::string& name) {
    auto it = decoding_.find(name);
    DecodedPicture picture = it->second.get();
    decoding_.erase(it);
    if (!picture.pixels) {
        logLine(picture.error);
        return nullptr;
    }
    Backend* backend = Director::instance().backend();
    if (!backend) {
        logLine("TextureCache: no backend to load \"" + name + "\"");
        return nullptr;
    }
    RefPtr<Texture> texture = backend->textureFromPicture(std::move(picture));
    if (!texture) return nullptr;  // the backend has said why
    textures_.emplace(name, texture);
    return texture;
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
    // Loads asked for in this very frame wait for the next one; the rest complete in the order
    // they were asked for, so one still decoding holds back those behind it.
    if (pending_.empty()) return;
    const std::uint64_t frame = Director::instance().frameCount();
    const auto started = std::chrono::steady_clock::now();
    while (!pending_.empty() && pending_.front().frame < frame) {
        auto decoding = decoding_.find(pending_.front().name);
        if (decoding != decoding_.end() &&
            (decoding->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready ||
             std::chrono::steady_clock::now() - started > kUploadBudget))
            break;
        Pending due = std::move(pending_.front());
        pending_.pop_front();
        RefPtr<Texture> texture = addImage(due.name);
        if (due.callback) due.callback(texture.get());
    }
}

void TextureCache::reset() {
    // A decode not yet begun is dropped (its future then holds no picture); only those under
    // way are waited for.
    if (workers_) workers_->dropQueued();
    for (auto& [name, decode] : decoding_) decode.wait();
    decoding_.clear();
    textures_.clear();
    pending_.clear();
}

}  // namespace engine
