/*
 * Draws a rectangle of a texture as a tinted, blended quad. The factories that take a file, frame
 * or texture give null when there is no picture, and otherwise fill a new sprite. The setters
 * update the node's content size along with texture_ and rect_. Both drawing routes, visit for a
 * sprite without children and draw for one with them, end in drawPicture.
 */
#include "engine/scene/Sprite.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

// The tint with its alpha byte replaced, moved as one word rather than four bytes.
Color withAlpha(Color color, float alpha) {
    // Building the mask and the alpha word from Color by bit_cast keeps this right for either byte
    // order. Adding 0.5 rounds to nearest, so alpha 0.5 gives 128. alpha must lie in 0 to 1 to fit
    // the byte.
    constexpr auto rgbOnly = std::bit_cast<std::uint32_t>(Color(255, 255, 255, 0));
    const auto a = std::bit_cast<std::uint32_t>(Color(0, 0, 0, std::uint8_t(alpha * 255.0f + 0.5f)));
    return std::bit_cast<Color>((std::bit_cast<std::uint32_t>(color) & rgbOnly) | a);
}

}  // namespace

Sprite::Sprite() { setAnchorPoint({0.5f, 0.5f}); }

RefPtr<Sprite> Sprite::create() { return makeRef<Sprite>(); }

RefPtr<Sprite> Sprite::create(const std::string& file) {
    return createWithTexture(TextureCache::instance().addImage(file));
}

RefPtr<Sprite> Sprite::create(const std::string& file, const Rect& rectPixels) {
    return createWithTexture(TextureCache::instance().addImage(file), rectPixels);
}

RefPtr<Sprite> Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(name));
}

RefPtr<Sprite> Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto sprite = makeRef<Sprite>();
    sprite->setSpriteFrame(frame);
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture) {
    if (!texture) return nullptr;
    auto sprite = makeRef<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

RefPtr<Sprite> Sprite::createWithTexture(RefPtr<Texture> texture, const Rect& rectPixels) {
    if (!texture) return nullptr;
    auto sprite = makeRef<Sprite>();
    // Set directly, since setTexture would first select the whole texture.
    sprite->texture_ = std::move(texture);
    sprite->setTextureRect(rectPixels);
    return sprite;
}

void Sprite::setTexture(RefPtr<Texture> texture) {
    texture_ = std::move(texture);
    Rect whole;
    if (texture_) whole = Rect(0, 0, float(texture_->pixelWidth()), float(texture_->pixelHeight()));
    setTextureRect(whole);
}

void Sprite::setTexture(const std::string& file) {
    if (RefPtr<Texture> texture = TextureCache::instance().addImage(file)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rectPixels) {
    rect_ = rectPixels;
    setContentSize(rectPixels.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    texture_ = frame->textureRef();
    rect_ = frame->rect();
    setContentSize(frame->originalSize());
}

void Sprite::setSpriteFrame(const std::string& frameName) {
    setSpriteFrame(SpriteFrameCache::instance().getSpriteFrameByName(frameName));
}

RefPtr<SpriteFrame> Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    // Makes a new frame on each call, so compare pictures with isFrameDisplayed, which looks at
    // texture and rectangle rather than at the frame's address.
    return makeRef<SpriteFrame>(texture_, rect_);
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->texture() == texture_.get() && frame->rect() == rect_;
}

inline void Sprite::drawPicture(Renderer& renderer, const Affine& world, float alpha) const {
    // world.apply of the four corners of the content rectangle, sharing the products.
    const Size s = contentSize();
    // Each product serves two corners. For size 100 by 50, scale 2 and origin (10,20), aw is 200
    // and dh is 100, giving (10,20), (210,20), (210,120) and (10,120): around the edge, starting
    // from the origin.
    const float aw = world.a * s.width, bw = world.b * s.width;
    const float ch = world.c * s.height, dh = world.d * s.height;
    const Vec2 corners[4] = {{world.tx, world.ty},
                             {aw + world.tx, bw + world.ty},
                             {aw + ch + world.tx, bw + dh + world.ty},
                             {ch + world.tx, dh + world.ty}};
    renderer.drawQuad(texture_.get(), rect_, corners, withAlpha(color(), alpha), blend_);
}

void Sprite::visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) {
    // The short route below must match Node::visit in visibility and opacity. It can bypass draw
    // because draw is final, so no subclass can have its own version.
    if (!children().empty()) return Node::visit(renderer, parentWorld, parentAlpha);
    if (!isVisible() || !texture_) return;
    const Affine& local = nodeToParentTransform();
    drawPicture(renderer, parentWorld * local, parentAlpha * (float(opacity()) / 255.0f));
}

void Sprite::draw(Renderer& renderer, const Affine& world, float alpha) {
    if (texture_) drawPicture(renderer, world, alpha);
}

}  // namespace engine
