// What the actions do to their node: midway and final values, composites, frame animation,
// copies, and actions whose node goes away.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Support.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/testing/HeadlessGame.h"

using namespace engine;

namespace {

struct ActionsTest : ::testing::Test {
    HeadlessGame game;
    RefPtr<Scene> scene = Scene::create();
    void SetUp() override { game.run(scene); }
};

TEST_F(ActionsTest, PropertyActionsHalfwayAndAtTheEnd) {
    struct Case {
        const char* name;
        std::function<RefPtr<FiniteTimeAction>()> make;
        std::function<float(Node&)> read;
        float start, halfway, end;
    };
    auto x = [](Node& n) { return n.position().x; };
    const Case cases[] = {
        {"MoveTo", [] { return MoveTo::create(1, {110, 0}); }, x, 10, 60, 110},
        {"MoveBy", [] { return MoveBy::create(1, {-20, 0}); }, x, 10, 0, -10},
        {"ScaleTo", [] { return ScaleTo::create(1, 3.0f); }, [](Node& n) { return n.scaleY(); }, 1, 2, 3},
        {"ScaleTo x/y", [] { return ScaleTo::create(1, 2.0f, 5.0f); }, [](Node& n) { return n.scaleX(); }, 1, 1.5f, 2},
        // The shorter way round: from 10 to 350 is -20 degrees, not +340.
        {"RotateTo", [] { return RotateTo::create(1, 350); }, [](Node& n) { return n.rotation(); }, 10, 0, -10},
        {"FadeOut", [] { return FadeOut::create(1); }, [](Node& n) { return float(n.opacity()); }, 255, 128, 0},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, [](Node& n) { return float(n.opacity()); }, 255, 155, 55},
        {"Spawn", [] { return Spawn::create(MoveTo::create(0.5f, {20, 0}), DelayTime::create(1)); }, x, 10, 20, 20},
        {"Repeat", [] { return Repeat::create(MoveBy::create(0.25f, {4, 0}), 4); }, x, 10, 18, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto node = Node::create();
        node->setPosition(10, 0);
        node->setRotation(10);
        scene->addChild(node);
        node->runAction(c.make());
        game.frame();
        EXPECT_NEAR(c.read(*node), c.start, 0.01f);
        game.advance(0.5);
        EXPECT_NEAR(c.read(*node), c.halfway, 1.0f);
        game.advance(0.5);
        EXPECT_NEAR(c.read(*node), c.end, 0.01f);
        EXPECT_EQ(node->numberOfRunningActions(), 0);
        node->removeFromParent();
    }
}

TEST_F(ActionsTest, FadeInShowsATransparentNodeAndInstantsActAtOnce) {
    auto node = Node::create();
    node->setOpacity(0);
    node->setVisible(false);
    scene->addChild(node);
    node->runAction(Sequence::create(Show::create(), Place::create({5, 6}), FadeIn::create(0.3f), Hide::create()));
    game.frame();
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(5, 6));
    game.advance(0.3);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, RepeatForeverRunsUntilStoppedAndClonesAreIndependent) {
    auto a = Node::create(), b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    auto sweep = RepeatForever::create(Sequence::create(MoveTo::create(0.5f, {100, 0}), MoveTo::create(0.5f, {0, 0})));
    a->runAction(sweep);
    b->runAction(sweep->clone());
    game.frame();
    game.advance(2.25);
    EXPECT_NEAR(a->position().x, 50, 0.01f);
    EXPECT_EQ(a->position(), b->position());
    a->stopAllActions();
    game.advance(0.2);
    EXPECT_NEAR(a->position().x, 50, 0.01f);
    EXPECT_GT(b->position().x, 50.0f);
}

TEST_F(ActionsTest, AnimateShowsEachFrameAndRestoresTheOriginal) {
    for (int i = 1; i <= 3; ++i) enginetest::writePng(game.writablePath() + "f" + std::to_string(i) + ".png", 10 * i, 10);
    enginetest::writePng(game.writablePath() + "own.png", 7, 7);
    auto sprite = Sprite::create(game.writablePath() + "own.png");
    ASSERT_TRUE(sprite);
    scene->addChild(sprite);
    auto animation = Animation::create(0.1f);
    for (int i = 1; i <= 3; ++i) ASSERT_TRUE(animation->addSpriteFrameWithFile(game.writablePath() + "f" + std::to_string(i) + ".png"));
    EXPECT_FALSE(animation->addSpriteFrameWithFile(game.writablePath() + "missing.png"));
    animation->setRestoreOriginalFrame(true);
    EXPECT_FLOAT_EQ(animation->duration(), 0.3f);

    std::vector<float> widths;
    sprite->runAction(Animate::create(animation));
    for (int i = 0; i < 19; ++i) {
        game.frame();
        widths.push_back(sprite->contentSize().width);
    }
    // 0.1 s a frame: frames 1-6 show the first picture, 7-12 the second, 13-18 the third,
    // and the end puts the sprite's own picture back.
    EXPECT_EQ(widths[0], 10);
    EXPECT_EQ(widths[5], 10);
    EXPECT_EQ(widths[6], 20);
    EXPECT_EQ(widths[12], 30);
    EXPECT_EQ(widths[18], 7);
    EXPECT_EQ(sprite->numberOfRunningActions(), 0);
}

TEST_F(ActionsTest, ActionOfARemovedNodeStopsAndACallBackMayRemoveItsOwnNode) {
    int calls = 0;
    {
        auto node = Node::create();
        scene->addChild(node);
        node->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { ++calls; })));
        node->removeFromParent();  // with cleanup
    }
    // A call-back that removes (and so destroys) its own node in the middle of a sequence.
    {
        auto node = Node::create();
        scene->addChild(node);
        Node* raw = node.get();
        node->runAction(Sequence::create(CallFunc::create([&calls, raw] {
                                             ++calls;
                                             raw->removeFromParent();
                                         }),
                                         MoveTo::create(1, {5, 5}), CallFunc::create([&] { calls += 100; })));
    }
    game.advance(1.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(scene->children().empty());
}

}  // namespace
