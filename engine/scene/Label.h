// Label: one or more lines of text in a TrueType font, centred horizontally, anchored at its
// centre. The backend renders the text into a texture; that happens only when the text, font,
// size or colour change, or when the label comes to be drawn at a clearly different size,
// never per frame. The content size is that of the text at its font size, in design points.
// A label drawn larger than its font size (scaled up, or in a window larger than the design, or
// on a screen of several pixels per window pixel) has its text rendered at the size it is
// drawn at, so it stays sharp.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);

    Label(std::string text, std::string fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color color);
    Color textColor() const { return textColor_; }
    void setFontSize(float size);
    float fontSize() const { return fontSize_; }
    const std::string& fontFile() const { return fontFile_; }
    Texture* texture() const { return texture_.get(); }
    // How many times the text has been rendered (the tests check it does not happen per frame).
    int renderCount() const { return renderCount_; }

    void draw(Renderer& renderer, const Affine& world, float alpha) override;

private:
    void render();
    // The size the text should be rendered at, as a multiple of the font size, for a label
    // drawn with this transform: at least 1, in steps of a half, at most kLargestRenderScale.
    static float renderScaleFor(const Affine& world);
    static constexpr float kLargestRenderScale = 4.0f;

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Color textColor_ = Color::white();
    RefPtr<Texture> texture_;
    float renderScale_ = 1.0f;  // the texture holds the text at this multiple of the font size
    int renderCount_ = 0;
};

}  // namespace engine
