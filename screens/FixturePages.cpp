#include "screens/FixturePages.h"

#include "engine/actions/Actions.h"
#include "screens/ScreenParts.h"

using engine::RefPtr;
using engine::Sprite;

RefPtr<engine::PageView> FixturePages::createView(engine::Size size, engine::Vec2 at) {
    RefPtr<engine::PageView> view = engine::PageView::create();
    view->setAnchorPoint({0.5f, 0.5f});
    view->setContentSize(size);
    view->setPosition(at);
    view->setScale(0.2f);
    return view;
}

FixturePages::Page FixturePages::buildPage(const Layout& layout, RefPtr<Sprite> panel, const Opponent& opponent) {
    Page page;
    page.node = engine::Node::create();
    page.node->setContentSize(layout.size);
    page.node->setTag(opponent.tag);

    panel->setPosition(layout.panel);
    page.node->addChild(panel);

    if (!opponent.title.empty()) {
        RefPtr<engine::Label> title = engine::Label::createWithTTF(opponent.title, "fonts/Teko-Regular.ttf", 24);
        title->setPosition(layout.title);
        title->setScale(2.0f);
        page.node->addChild(title);
    }

    page.picture = ScreenParts::frameSprite(opponent.pictureFrame);
    page.picture->setPosition(layout.picture);
    page.picture->setScale(1.5f);
    page.node->addChild(page.picture);

    page.flag = ScreenParts::frameSprite(opponent.flagFrame);
    page.flag->setPosition(layout.flag);
    page.flag->setScale(1.45f);
    page.node->addChild(page.flag);

    page.name = ScreenParts::addTeamName(page.node.get(), layout.name, opponent.name);

    ScreenParts::addStrengthBar(page.node.get(), {layout.barX, layout.battingY}, opponent.batting)->setTag(1);
    ScreenParts::addStrengthBar(page.node.get(), {layout.barX, layout.bowlingY}, opponent.bowling)->setTag(2);

    page.lock = ScreenParts::frameSprite("lock.png");
    page.lock->setPosition(layout.panel);
    page.lock->setVisible(opponent.locked);
    page.node->addChild(page.lock);
    return page;
}

void FixturePages::show(engine::Node* layer, engine::PageView* view, int page, engine::PageView::Listener listener) {
    view->runAction(engine::ScaleTo::create(0.2f, 1.0f));
    view->scrollToPage(page);
    view->setCustomScrollThreshold(40);
    view->addEventListener(std::move(listener));
    layer->addChild(view, 3);
}

FixturePages::Buttons FixturePages::addButtons(engine::PageView* view, engine::Vec2 playAt,
                                               engine::MenuItemImage::Callback play, engine::Vec2 backAt,
                                               engine::MenuItemImage::Callback back) {
    RefPtr<engine::Menu> menu = engine::Menu::create();
    Buttons buttons;
    buttons.play = ScreenParts::addButton("bringiton.png", "bringiton_touch.png", playAt, std::move(play), menu.get());
    buttons.back = ScreenParts::addButton("back_btn.png", "back_touch.png", backAt, std::move(back), menu.get());
    view->addChild(menu);
    return buttons;
}
