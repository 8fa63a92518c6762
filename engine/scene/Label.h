// Label: one or more lines of text in a TrueType font, centred horizontally, anchored at its
// centre. The backend renders the text into a texture whose size is the content size; that
// happens only when the text, font, size or colour change, never per frame.
// Depends on: Node, Texture, Backend (through the Director), Files.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static RefPtr<Label> createWithTTF(const std::string& text, const std::string& fontFile,
                                       float fontSize);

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

    std::string text_;
    std::string fontFile_;
    float fontSize_;
    Color textColor_ = Color::white();
    RefPtr<Texture> texture_;
    int renderCount_ = 0;
};

}  // namespace engine
