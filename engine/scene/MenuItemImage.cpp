/*
 * Builds a button out of two child sprites laid over each other, with one visible at a time. Both
 * factories load the two pictures and go through make, which gives null without a normal one.
 * After that, selected and unselected swap the visible picture, activate runs the call-back, and
 * containsWorldPoint is the hit test.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

RefPtr<MenuItemImage> make(RefPtr<Sprite> normal, RefPtr<Sprite> pressed, MenuItemImage::Callback callback,
                           const std::string& what) {
    if (!normal) {
        logLine("MenuItemImage: no picture \"" + what + "\"");
        return nullptr;
    }
    return makeRef<MenuItemImage>(std::move(normal), std::move(pressed), std::move(callback));
}

}  // namespace

RefPtr<MenuItemImage> MenuItemImage::create(const std::string& normalFile, const std::string& pressedFile,
                                            Callback callback) {
    return make(Sprite::create(normalFile), Sprite::create(pressedFile), std::move(callback), normalFile);
}

RefPtr<MenuItemImage> MenuItemImage::createWithSpriteFrameNames(const std::string& normalFrame,
                                                                const std::string& pressedFrame, Callback callback) {
    return make(Sprite::createWithSpriteFrameName(normalFrame), Sprite::createWithSpriteFrameName(pressedFrame),
                std::move(callback), normalFrame);
}

MenuItemImage::MenuItemImage(RefPtr<Sprite> normal, RefPtr<Sprite> pressed, Callback callback)
    : normal_(std::move(normal)), pressed_(std::move(pressed)), callback_(std::move(callback)) {
    // The normal picture stands in for a missing pressed one. normal_ must not be null here, which
    // make has checked.
    if (!pressed_) pressed_ = Sprite::createWithSpriteFrame(normal_->getSpriteFrame().get());
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(normal_->contentSize());
    for (Sprite* image : {normal_.get(), pressed_.get()}) {
        // Sprites are anchored at their centre by default; the corner anchor lays both over the
        // content rectangle, which starts at (0,0).
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    pressed_->setVisible(false);
}

void MenuItemImage::setEnabled(bool enabled) {
    enabled_ = enabled;
    // Drops the pressed look at once when the item is disabled in mid-touch.
    if (!enabled) unselected();
}

void MenuItemImage::selected() {
    selected_ = true;
    normal_->setVisible(false);
    pressed_->setVisible(true);
}

void MenuItemImage::unselected() {
    selected_ = false;
    normal_->setVisible(true);
    pressed_->setVisible(false);
}

void MenuItemImage::activate() {
    if (!enabled_ || !callback_) return;
    // Keeps the item alive should the handler release the last other reference to it.
    RefPtr<MenuItemImage> hold(this);
    Callback callback = callback_;  // the handler may replace or drop the item's call-back
    callback(this);
}

bool MenuItemImage::containsWorldPoint(Vec2 worldPoint) const {
    // Testing in the item's own space takes scale and rotation into account: at scale 2, a 100 by
    // 40 item answers over 200 by 80 of its parent.
    Vec2 p = convertToNodeSpace(worldPoint);
    Size s = contentSize();
    return Rect(0, 0, s.width, s.height).contains(p);
}

}  // namespace engine
