/*
 * Turns touches into presses on the menu's image items. The constructor registers one listener
 * whose callbacks share selected_, the item being held: a touch beginning on an item sets it,
 * moves switch its look, and an end, a cancel or onExit() releases it. An item is activated only
 * when the touch ends over it.
 */
#include "engine/scene/Menu.h"

#include "engine/director/EventListener.h"

namespace engine {

RefPtr<Menu> Menu::create() { return makeRef<Menu>(); }

RefPtr<Menu> Menu::create(std::initializer_list<RefPtr<MenuItemImage>> items) {
    return createWithArray(std::vector<RefPtr<MenuItemImage>>(items));
}

RefPtr<Menu> Menu::createWithArray(const std::vector<RefPtr<MenuItemImage>>& items) {
    auto menu = makeRef<Menu>();
    for (const auto& item : items)
        if (item) menu->addChild(item);
    return menu;
}

Menu::Menu() {
    auto listener = TouchListenerOneByOne::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](Touch* t) { return touchBegan(t); };
    listener->onTouchMoved = [this](Touch* t) { touchMoved(t); };
    listener->onTouchEnded = [this](Touch* t) { touchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t) { touchCancelled(t); };
    addEventListener(listener);
}

bool Menu::isShownOnScreen() const {
    // Each node holds its own visible flag, so a hidden ancestor is found only by walking up to
    // the root.
    for (const Node* n = this; n; n = n->parent())
        if (!n->isVisible()) return false;
    return true;
}

MenuItemImage* Menu::itemAt(Vec2 worldPoint) const {
    // Front-most first: the item drawn last wins.
    const auto& items = children();
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        // Children of other types are passed over, so they neither take a press nor block an item
        // behind them.
        auto* item = dynamic_cast<MenuItemImage*>(it->get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    // While one item is held, a second touch is refused, so two items are never pressed at once.
    if (!enabled_ || selected_ || !isShownOnScreen()) return false;
    MenuItemImage* item = itemAt(touch->location());
    if (!item) return false;
    selected_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    if (!selected_) return;
    if (selected_->containsWorldPoint(touch->location()))
        selected_->selected();
    else
        selected_->unselected();
}

void Menu::touchEnded(Touch* touch) {
    // The local reference keeps the item alive through activate(), even if that removes it from
    // the menu.
    RefPtr<MenuItemImage> item = std::move(selected_);
    if (!item) return;
    item->unselected();
    // Checked anew because the item may have been disabled or removed during the press. Activation
    // comes last, so nothing here uses the menu afterwards.
    if (item->parent() == this && item->isEnabled() && item->containsWorldPoint(touch->location())) item->activate();
}

void Menu::touchCancelled(Touch*) {
    if (RefPtr<MenuItemImage> item = std::move(selected_)) item->unselected();
}

void Menu::onExit() {
    // A menu that leaves the screen mid-press lets the item go.
    if (RefPtr<MenuItemImage> item = std::move(selected_)) item->unselected();
    Node::onExit();
}

}  // namespace engine
