/*
 * Assembles one picker page as a detached node and hands back its parts, so the caller can place
 * the page and still reach the picture, flag, name and lock. Everything hangs under the page node,
 * with the panel added first and the lock last.
 */
#include "screens/FixturePages.h"

#include "screens/ScreenParts.h"

using engine::RefPtr;
using engine::Sprite;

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

    // Page has no field for the bars, so their tags are the way to find them again under the node.
    ScreenParts::addStrengthBar(page.node.get(), {layout.barX, layout.battingY}, opponent.batting)->setTag(1);
    ScreenParts::addStrengthBar(page.node.get(), {layout.barX, layout.bowlingY}, opponent.bowling)->setTag(2);

    // The lock is created for open opponents too and merely hidden, so page.lock can be toggled
    // later.
    page.lock = ScreenParts::frameSprite("lock.png");
    page.lock->setPosition(layout.panel);
    page.lock->setVisible(opponent.locked);
    page.node->addChild(page.lock);
    return page;
}
