// The node tree: child order, transforms and bounding boxes, drawing order and opacity.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Sprite.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"
#include "tests/support/ExpectedWarnings.h"

using namespace engine;

namespace {

// Builds small node trees and checks what the engine makes of them: the order of siblings, boxes
// and points after transforms, and the draw calls of a rendered frame. The two helpers serve the
// ordering test: one makes children told apart by tag, the other flattens a child list into a
// string so that a whole order is compared at once. Each test creates its HeadlessGame before its
// first node.
std::string tags(const Node& parent) {
    std::string out;
    for (const auto& c : parent.children()) out += std::to_string(c->tag()) + " ";
    return out;
}

RefPtr<Node> tagged(int tag) {
    auto n = Node::create();
    n->setTag(tag);
    return n;
}

TEST(NodeTest, ChildrenOrderedByZThenByArrival) {
    // Provoked further down, where a node that already has a parent is added to a second one.
    crease_test::expectWarning("Node::addChild: the node already has a parent; ignored");
    HeadlessGame game;
    auto parent = Node::create();
    parent->addChild(tagged(1), 0);
    parent->addChild(tagged(2), -1);
    parent->addChild(tagged(3), 5);
    parent->addChild(tagged(4), 0);
    parent->addChild(tagged(5), -1);
    // Lowest z comes first and equal z keeps arrival order: 2 and 5 at -1, then 1 and 4 at 0, then
    // 3 at 5.
    EXPECT_EQ(tags(*parent), "2 5 1 4 3 ");
    parent->getChildByTag(1)->setLocalZOrder(0);  // goes behind nothing: last among z 0
    EXPECT_EQ(tags(*parent), "2 5 4 1 3 ");
    parent->getChildByTag(3)->setLocalZOrder(-2);
    EXPECT_EQ(tags(*parent), "3 2 5 4 1 ");
    auto named = Node::create();
    named->setName("n");
    parent->addChild(named, 0, 42);
    EXPECT_EQ(parent->getChildByName("n"), named.get());
    EXPECT_EQ(parent->getChildByTag(42), named.get());
    EXPECT_EQ(parent->getChildByTag(99), nullptr);
    // A node already in a tree is not adopted twice.
    auto other = Node::create();
    other->addChild(named);
    EXPECT_EQ(named->parent(), parent.get());
    parent->removeChildByTag(42);
    // The local RefPtr keeps the node alive after its removal, so its parent can still be read.
    EXPECT_EQ(named->parent(), nullptr);
    parent->removeAllChildren();
    EXPECT_TRUE(parent->children().empty());
}

TEST(NodeTest, BoundingBoxFollowsAnchorScaleRotationAndMirroring) {
    HeadlessGame game;
    struct Case {
        const char* name;
        std::function<void(Node&)> set;
        // Expected x, y, width and height in the parent's space, for a 40 x 20 node placed at
        // (100, 50).
        Rect box;
    };
    const Case cases[] = {
        {"plain node anchors at its corner", [](Node&) {}, {100, 50, 40, 20}},
        {"centre anchor",
         [](Node& n) {
             n.setAnchorPoint({0.5f, 0.5f});
         },
         {80, 40, 40, 20}},
        {"scaled about the anchor",
         [](Node& n) {
             n.setAnchorPoint({0.5f, 0.5f});
             n.setScale(2);
         },
         {60, 30, 80, 40}},
        {"x and y scale",
         [](Node& n) {
             n.setScaleX(0.5f);
             n.setScaleY(3);
         },
         {100, 50, 20, 60}},
        {"quarter turn clockwise", [](Node& n) { n.setRotation(90); }, {100, 10, 20, 40}},
        {"mirrored about the anchor",
         [](Node& n) {
             n.setAnchorPoint({0.5f, 0.5f});
             // About the centre the mirrored box equals the unmirrored one; about the corner, in
             // the next case, x runs from 100 - 40 = 60 to 100.
             n.setRotationSkewY(-180);
         },
         {80, 40, 40, 20}},
        {"mirrored from the corner", [](Node& n) { n.setRotationSkewY(-180); }, {60, 50, 40, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = Node::create();
        n->setContentSize({40, 20});
        n->setPosition(100, 50);
        c.set(*n);
        Rect b = n->boundingBox();
        EXPECT_NEAR(b.origin.x, c.box.origin.x, 1e-3f);
        EXPECT_NEAR(b.origin.y, c.box.origin.y, 1e-3f);
        EXPECT_NEAR(b.size.width, c.box.size.width, 1e-3f);
        EXPECT_NEAR(b.size.height, c.box.size.height, 1e-3f);
    }
}

TEST(NodeTest, MirroringFlipsTheXAxisOnly) {
    HeadlessGame game;
    auto n = Node::create();
    n->setRotationSkewY(-180);
    // The node has no parent and was never moved, so world space shows the effect of its own
    // mirroring alone.
    Vec2 p = n->convertToWorldSpace({10, 5});
    EXPECT_NEAR(p.x, -10, 1e-4f);
    EXPECT_NEAR(p.y, 5, 1e-4f);
}

TEST(NodeTest, WorldSpaceRoundTripsThroughNestedTransforms) {
    HeadlessGame game;
    auto outer = Node::create(), inner = Node::create();
    outer->setPosition(200, 100);
    outer->setScale(2);
    outer->setRotation(30);
    inner->setPosition(10, 20);
    inner->setContentSize({10, 10});
    inner->setAnchorPoint({0.5f, 0.5f});
    inner->setScale(0.5f, 3);
    outer->addChild(inner);
    Vec2 world = inner->convertToWorldSpace({3, 4});
    Vec2 back = inner->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, 3, 1e-3f);
    EXPECT_NEAR(back.y, 4, 1e-3f);
    // The anchor point lands on the position in the parent.
    Vec2 anchorInParent = inner->nodeToParentTransform().apply({5, 5});
    // (5, 5) is the middle of the 10 x 10 node; it lands on (10, 20) whatever the scale, and the
    // outer node's transform plays no part.
    EXPECT_NEAR(anchorInParent.x, 10, 1e-4f);
    EXPECT_NEAR(anchorInParent.y, 20, 1e-4f);
}

TEST(NodeTest, DrawsBackToFrontWithCascadedOpacity) {
    HeadlessGame game;
    for (const char* name : {"back", "parent", "front", "hidden", "child"})
        enginetest::writePng(game.writablePath() + name + ".png", 8, 8);
    auto sprite = [&](const char* name) { return Sprite::create(game.writablePath() + name + ".png"); };
    auto scene = Scene::create();
    auto parent = sprite("parent");
    // Only the parent's opacity is set, so the 128 expected in the children's draw calls has to
    // come from it.
    parent->setOpacity(128);
    scene->addChild(parent);
    parent->addChild(sprite("front"), 1);
    parent->addChild(sprite("back"), -1);
    auto hidden = sprite("hidden");
    hidden->setVisible(false);
    // The child is not hidden itself; it stays undrawn because its parent is.
    hidden->addChild(sprite("child"));
    parent->addChild(hidden, 2);
    game.run(scene);
    game.frame();
    std::vector<std::string> order;
    for (const auto& call : game.drawCalls()) order.push_back(std::filesystem::path(call.texture).stem().string());
    // Children with negative z are drawn before their parent's own picture, the others after it:
    // -1, the parent, then 1.
    EXPECT_EQ(order, (std::vector<std::string>{"back", "parent", "front"}));
    for (const auto& call : game.drawCalls()) EXPECT_EQ(call.color.a, 128);
    parent->getChildByTag(-1);  // (tags are -1 by default)
    EXPECT_EQ(parent->children().front()->tag(), -1);
    EXPECT_FALSE(game.isOnScreen(hidden->children().front().get()));
    EXPECT_TRUE(game.isOnScreen(parent.get()));
}

}  // namespace
