// SpriteFrame: a rectangle of a texture shown as one picture (a sprite-sheet frame, or a whole
// picture file). One pixel is one design point, so the original size is the rectangle's size.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    // rectPixels: origin at the texture's top-left, in pixels.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rectPixels);
    // The whole texture.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture);
    // A picture file through the texture cache; null (logged) when it cannot be loaded.
    static RefPtr<SpriteFrame> createWithFile(const std::string& file);
    static RefPtr<SpriteFrame> createWithFile(const std::string& file, const Rect& rectPixels);

    SpriteFrame(RefPtr<Texture> texture, const Rect& rectPixels);

    Texture* texture() const { return texture_.get(); }
    const RefPtr<Texture>& textureRef() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Size originalSize() const { return rect_.size; }

private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

}  // namespace engine
