/*
 * Builds frames through factories that turn a null texture into a null frame, which lets the file
 * variants pass on a failed picture load without a check of their own.
 */
#include "engine/scene/SpriteFrame.h"

#include "engine/scene/TextureCache.h"

namespace engine {

SpriteFrame::SpriteFrame(RefPtr<Texture> texture, const Rect& rectPixels)
    : texture_(std::move(texture)), rect_(rectPixels) {}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rectPixels) {
    if (!texture) return nullptr;
    return makeRef<SpriteFrame>(std::move(texture), rectPixels);
}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    // The size has to be read first, because the next line gives the texture reference away.
    Rect whole(0, 0, float(texture->pixelWidth()), float(texture->pixelHeight()));
    return makeRef<SpriteFrame>(std::move(texture), whole);
}

RefPtr<SpriteFrame> SpriteFrame::createWithFile(const std::string& file) {
    return create(TextureCache::instance().addImage(file));
}

RefPtr<SpriteFrame> SpriteFrame::createWithFile(const std::string& file, const Rect& rectPixels) {
    return create(TextureCache::instance().addImage(file), rectPixels);
}

}  // namespace engine
