// Menu: a node holding MenuItemImage buttons, placed in the menu's own coordinates. It listens
// to touches one by one and swallows what it claims: a touch is claimed only when it begins on
// an enabled, visible item while the menu and all its ancestors are visible and the menu is
// enabled; the item's call-back runs when that touch ends on the same item. Position (0,0),
// anchor (0,0).
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"

namespace engine {

class Touch;

class Menu : public Node {
public:
    static RefPtr<Menu> create();
    static RefPtr<Menu> create(std::initializer_list<RefPtr<MenuItemImage>> items);
    static RefPtr<Menu> createWithArray(const std::vector<RefPtr<MenuItemImage>>& items);

    Menu();

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    // The item a touch holds now (null when none).
    MenuItemImage* selectedItem() const { return selected_.get(); }

    void onExit() override;

private:
    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch);
    void touchCancelled(Touch* touch);
    MenuItemImage* itemAt(Vec2 worldPoint) const;
    bool isShownOnScreen() const;

    bool enabled_ = true;
    RefPtr<MenuItemImage> selected_;
};

}  // namespace engine
