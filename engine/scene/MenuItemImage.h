// MenuItemImage: a button of a Menu: a normal and a pressed picture (files or sprite-sheet
// frames), a call-back taking the sender, a tag, and an enabled flag. Shows the pressed picture
// while a touch holds it. Anchored at its centre; its content size is the normal picture's.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    // From two picture files; null (logged) when the normal picture cannot be loaded. A missing
    // pressed picture falls back to the normal one.
    static RefPtr<MenuItemImage> create(const std::string& normalFile, const std::string& pressedFile,
                                        Callback callback);
    // From two sprite-sheet frames, with the same fallbacks.
    static RefPtr<MenuItemImage> createWithSpriteFrameNames(const std::string& normalFrame,
                                                            const std::string& pressedFrame, Callback callback);

    MenuItemImage(RefPtr<Sprite> normal, RefPtr<Sprite> pressed, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    // Pressed picture on / off.
    void selected();
    void unselected();
    // Runs the call-back with this item as the sender (only when enabled).
    void activate();

    Sprite* normalImage() const { return normal_.get(); }
    Sprite* pressedImage() const { return pressed_.get(); }
    // True when the world point lies on the item (its content rectangle, edges included).
    bool containsWorldPoint(Vec2 worldPoint) const;

private:
    RefPtr<Sprite> normal_;
    RefPtr<Sprite> pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace engine
