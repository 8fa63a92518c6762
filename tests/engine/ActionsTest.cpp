// What the actions do to their node: midway and final values, composites, frame animation,
// copies, and actions whose node goes away.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"
#include "tests/support/ExpectedWarnings.h"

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
        {"MoveTo",
         [] {
             return MoveTo::create(1, {110, 0});
         },
         x, 10, 60, 110},
        {"MoveBy",
         [] {
             return MoveBy::create(1, {-20, 0});
         },
         x, 10, 0, -10},
        {"ScaleTo", [] { return ScaleTo::create(1, 3.0f); }, [](Node& n) { return n.scaleY(); }, 1, 2, 3},
        {"ScaleTo x/y", [] { return ScaleTo::create(1, 2.0f, 5.0f); }, [](Node& n) { return n.scaleX(); }, 1, 1.5f, 2},
        // The shorter way round: from 10 to 350 is -20 degrees, not +340.
        {"RotateTo", [] { return RotateTo::create(1, 350); }, [](Node& n) { return n.rotation(); }, 10, 0, -10},
        {"FadeOut", [] { return FadeOut::create(1); }, [](Node& n) { return float(n.opacity()); }, 255, 128, 0},
        {"FadeTo", [] { return FadeTo::create(1, 55); }, [](Node& n) { return float(n.opacity()); }, 255, 155, 55},
        {"Spawn",
         [] {
             return Spawn::create(MoveTo::create(0.5f, {20, 0}), DelayTime::create(1));
         },
         x, 10, 20, 20},
        {"Repeat",
         [] {
             return Repeat::create(MoveBy::create(0.25f, {4, 0}), 4);
         },
         x, 10, 18, 26},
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
    crease_test::expectWarning("missing.png\"");
    for (int i = 1; i <= 3; ++i)
        enginetest::writePng(game.writablePath() + "f" + std::to_string(i) + ".png", 10 * i, 10);
    enginetest::writePng(game.writablePath() + "own.png", 7, 7);
    auto sprite = Sprite::create(game.writablePath() + "own.png");
    ASSERT_TRUE(sprite);
    scene->addChild(sprite);
    auto animation = Animation::create(0.1f);
    for (int i = 1; i <= 3; ++i)
        ASSERT_TRUE(animation->addSpriteFrameWithFile(game.writablePath() + "f" + std::to_string(i) + ".png"));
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

    // A sprite that showed nothing shows nothing again, with the size it had.
    auto holder = Sprite::create();
    holder->setContentSize({4, 4});
    scene->addChild(holder);
    holder->runAction(Animate::create(animation));
    game.frames(19);
    EXPECT_EQ(holder->getTexture(), nullptr);
    EXPECT_EQ(holder->contentSize().width, 4);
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

// An action whose last step takes its node off the stage is over all the same: it is let go
// then, beside the node's other actions, and is not stepped again when the node comes back.
TEST_F(ActionsTest, AnActionThatEndsByTakingItsNodeOffTheStageIsLetGo) {
    auto node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] {
                                         ++calls;
                                         node->removeFromParent(false);
                                     })));
    node->runAction(DelayTime::create(10));
    game.advance(0.5);
    EXPECT_EQ(node->numberOfRunningActions(), 1) << "only the long wait is left";
    scene->addChild(node);
    game.advance(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
}

// The manager carries most steps of a lone action itself, without stepping the whole action;
// every frame must leave the node exactly where stepping the action would. Each program runs
// on a node in the scene and, in step, on a copy stepped by hand on a node outside it, through
// frames of uneven length, a spell off the stage (no steps), and a second action for a while.
TEST_F(ActionsTest, ManagerStepsMatchTheActionStepItself) {
    struct Program {
        const char* name;
        std::function<RefPtr<Action>()> make;
    };
    const Program programs[] = {
        {"forever sequence",
         [] {
             return RepeatForever::create(Sequence::create(
                 MoveTo::create(0.5f, {300, 200}), ScaleTo::create(0.3f, 1.5f), FadeTo::create(0.7f, 100),
                 DelayTime::create(0.25f), RotateTo::create(0.4f, 90), MoveBy::create(0.2f, {-50, 10})));
         }},
        {"forever single",
         [] {
             return RepeatForever::create(MoveBy::create(0.35f, {7, -3}));
         }},
        {"lone move",
         [] {
             return MoveTo::create(2.5f, {640, 360});
         }},
        {"sequence of parts",
         [] {
             return Sequence::create(FadeOut::create(0.6f),
                                     Spawn::create(MoveBy::create(0.5f, {10, 0}), ScaleTo::create(0.8f, 2.0f)),
                                     Repeat::create(MoveBy::create(0.3f, {0, 5}), 3), FadeIn::create(0.45f));
         }},
    };
    const float frameTimes[] = {1 / 60.0f, 1 / 60.0f, 1 / 30.0f, 1 / 144.0f, 0.1f, 1 / 60.0f, 0.05f};
    for (const Program& program : programs) {
        SCOPED_TRACE(program.name);
        auto managed = Node::create();
        auto byHand = Node::create();
        for (Node* n : {managed.get(), byHand.get()}) n->setPosition(20, 30);
        scene->addChild(managed);
        managed->runAction(program.make());
        RefPtr<Action> copy = program.make();
        copy->startWithTarget(byHand.get());
        RefPtr<Action> second;
        for (int frame = 0; frame < 600; ++frame) {
            const bool offStage = frame >= 200 && frame < 230;
            if (frame == 200) managed->removeFromParent(false);
            if (frame == 230) scene->addChild(managed);
            if (frame == 300) {
                managed->runAction(ScaleTo::create(0.5f, 0.25f));
                second = ScaleTo::create(0.5f, 0.25f);
                second->startWithTarget(byHand.get());
            }
            const float dt = frameTimes[frame % std::size(frameTimes)];
            const bool firstOfSecond = frame == 300;
            Director::instance().tick(dt);
            if (!offStage && !copy->isDone()) copy->step(frame == 0 ? 0.0f : dt);
            if (second && !second->isDone()) second->step(firstOfSecond ? 0.0f : dt);
            ASSERT_EQ(managed->position().x, byHand->position().x) << "frame " << frame;
            ASSERT_EQ(managed->position().y, byHand->position().y) << "frame " << frame;
            ASSERT_EQ(managed->scaleX(), byHand->scaleX()) << "frame " << frame;
            ASSERT_EQ(managed->opacity(), byHand->opacity()) << "frame " << frame;
            ASSERT_EQ(managed->rotation(), byHand->rotation()) << "frame " << frame;
        }
        copy->stop();
        managed->removeFromParent();
    }
}

}  // namespace
