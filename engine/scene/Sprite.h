// Sprite: a node showing one picture (a texture rectangle), anchored at its centre. Its content
// size is the picture's size. Factories return null after one log line when the picture cannot
// be found.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Sprite : public Node {
public:
    // A picture file (through the texture cache).
    static RefPtr<Sprite> create(const std::string& file);
    // A rectangle (pixels, origin top-left) of a picture file.
    static RefPtr<Sprite> create(const std::string& file, const Rect& rectPixels);
    // Nothing to show yet (a holder for animations or a later setTexture).
    static RefPtr<Sprite> create();
    static RefPtr<Sprite> createWithSpriteFrameName(const std::string& name);
    static RefPtr<Sprite> createWithSpriteFrame(SpriteFrame* frame);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture);
    static RefPtr<Sprite> createWithTexture(RefPtr<Texture> texture, const Rect& rectPixels);

    Sprite();

    // Shows the whole texture (content size follows); null shows nothing.
    void setTexture(RefPtr<Texture> texture);
    // Through the texture cache; an unknown file is logged and changes nothing.
    void setTexture(const std::string& file);
    Texture* getTexture() const { return texture_.get(); }
    // Shows this rectangle (pixels) of the current texture; the content size follows.
    void setTextureRect(const Rect& rectPixels);
    const Rect& textureRect() const { return rect_; }
    // Texture and rectangle of the frame; null changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    // Looks the frame up in the sprite-frame cache; unknown names change nothing.
    void setSpriteFrame(const std::string& frameName);
    // The picture shown now, as a frame (shares the texture).
    RefPtr<SpriteFrame> getSpriteFrame() const;
    // True when the current texture and rectangle are those of the frame.
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    BlendMode blendMode() const { return blend_; }
    void setBlendMode(BlendMode blend) { blend_ = blend; }

    // A sprite with nothing on it draws itself straight away, without the general walk.
    void visit(Renderer& renderer, const Affine& parentWorld, float parentAlpha) override;
    void draw(Renderer& renderer, const Affine& world, float alpha) final;

private:
    void drawPicture(Renderer& renderer, const Affine& world, float alpha) const;

    RefPtr<Texture> texture_;
    Rect rect_;
    BlendMode blend_ = BlendMode::Normal;
};

}  // namespace engine
