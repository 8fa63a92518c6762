/*
 * Turns text into a texture through the backend and draws it as one tinted quad. The constructor
 * and setters render at once, at the multiple of the font size last used; draw() renders again
 * only when the transform calls for another multiple. Each render also sets the content size, in
 * design points.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/director/Director.h"
#include "engine/platform/Backend.h"
#include "engine/platform/Files.h"

namespace engine {

RefPtr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return makeRef<Label>(text, fontFile, fontSize);
}

Label::Label(std::string text, std::string fontFile, float fontSize)
    : text_(std::move(text)), fontFile_(std::move(fontFile)), fontSize_(fontSize) {
    setAnchorPoint({0.5f, 0.5f});
    render();
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    render();
}

void Label::setTextColor(Color color) {
    if (color == textColor_) return;
    textColor_ = color;
    render();
}

void Label::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    render();
}

void Label::render() {
    Backend* backend = Director::instance().backend();
    ++renderCount_;
    if (!backend) {
        // No backend (a tool or a test without one): keep a size so layout still works.
        texture_.reset();
        // Four bytes of text at size 20 give 40 by 20.
        setContentSize({0.5f * fontSize_ * float(text_.size()), text_.empty() ? 0.0f : fontSize_});
        return;
    }
    texture_ = backend->renderText(Files::instance().fullPath(fontFile_), fontSize_ * renderScale_, text_, textColor_);
    // A null texture gives a zero size. Dividing by the multiple keeps layout in design points:
    // 200 pixels at 2 are 100 points.
    const Size pixels = texture_ ? texture_->contentSize() : Size();
    setContentSize({pixels.width / renderScale_, pixels.height / renderScale_});
}

float Label::renderScaleFor(const Affine& world) {
    // Design points to the screen's pixels (the letter-box in window pixels, times the screen's
    // pixels per window pixel), times the label's own scale in design space.
    const Director& director = Director::instance();
    const Backend* backend = director.backend();
    const float window =
        director.viewport().size.width / director.designSize().width * (backend ? backend->pixelDensity() : 1.0f);
    const float drawn = window * std::max(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
    // Rounds up to a half step, so below the cap the texture is not magnified: window 1.5 times
    // node scale 1.5 is 2.25, which gives 2.5.
    return std::clamp(std::ceil(drawn * 2.0f) / 2.0f, 1.0f, kLargestRenderScale);
}

void Label::draw(Renderer& renderer, const Affine& world, float alpha) {
    if (text_.empty()) return;
    if (const float wanted = renderScaleFor(world); wanted != renderScale_) {
        renderScale_ = wanted;
        render();
    }
    if (!texture_) return;
    // Read after any new render, which may have changed it.
    Size s = contentSize();
    Vec2 corners[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                       world.apply({0, s.height})};
    Color tint = color();
    // The text colour is already in the texture; the cascaded opacity replaces the tint's alpha,
    // rounded, so 0.5 gives 128.
    tint.a = std::uint8_t(alpha * 255.0f + 0.5f);
    Rect source(0, 0, float(texture_->pixelWidth()), float(texture_->pixelHeight()));
    renderer.drawQuad(texture_.get(), source, corners, tint, BlendMode::Normal);
}

}  // namespace engine
