/*
 * Checks a vertical ScrollView's start position, dragging, edges, touch area and clipping in a
 * headless game. Each test reads the inner container's y, which is -400 with the top of the rows
 * in view and 0 with the bottom in view. Touches move that container, and the row inside it moves
 * along. After a release past an edge the container needs game time to settle, so the edge test
 * advances the game before it reads the resting place.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Sprite.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"
#include "tests/ui/RecordingRenderer.h"

using namespace engine;

namespace {

// The points table's view: 1280 x 420 at the bottom of the screen onto 820 points of rows.
struct ListScreen {
    HeadlessGame game;
    RefPtr<ScrollView> view = ScrollView::create();
    RefPtr<Node> row = Node::create();

    explicit ListScreen(bool bounce) {
        view->setContentSize({1280, 420});
        // The rows are 820 - 420 = 400 points taller than the view, which gives the container its
        // range of -400 to 0.
        view->setInnerContainerSize({1280, 820});
        view->setDirection(ScrollView::Direction::Vertical);
        view->setBounceEnabled(bounce);
        // At the start the row's world y is 760 - 400 = 360.
        row->setPosition(640, 760);
        view->addChild(row, 3);
        auto scene = Scene::create();
        scene->addChild(view);
        game.run(scene);
        game.frame();
    }
    float innerY() const { return view->innerContainer()->position().y; }
};

TEST(ScrollView, StartsAtTheTopAndChildrenScrollWithTheContainer) {
    ListScreen s(false);
    EXPECT_EQ(s.row->parent(), s.view->innerContainer());
    EXPECT_EQ(s.innerY(), -400);
    EXPECT_EQ(s.row->convertToWorldSpace({0, 0}).y, 360);
    // The finger rises 200 points, taking the container from -400 to -200 and the row from 360 to
    // 560. The 10 points sideways must have no effect.
    s.game.drag(640, 100, 650, 300, 0.2);
    EXPECT_NEAR(s.innerY(), -200, 1e-3);
    EXPECT_NEAR(s.row->convertToWorldSpace({0, 0}).y, 560, 1e-3);
    EXPECT_EQ(s.view->innerContainer()->position().x, 0) << "a vertical list does not slide sideways";
}

TEST(ScrollView, DragsStopAtTheEdgesOrBounceBackToThem) {
    struct Case {
        bool bounce;
        float fromY, toY;
        float rest;  // where the container settles after release
    } cases[] = {
        {false, 10, 700, 0},     // up past the bottom of the rows (the finger may leave the view)
        {false, 400, 10, -400},  // down past the top
        {true, 10, 700, 0},
        {true, 400, 10, -400},
    };
    for (const Case& c : cases) {
        ListScreen s(c.bounce);
        s.game.touchDown(640, c.fromY);
        // Multiplying before dividing makes the tenth step land on toY itself.
        for (int i = 1; i <= 10; ++i) s.game.touchMove(640, c.fromY + (c.toY - c.fromY) * i / 10.0f);
        float held = s.innerY();
        if (c.bounce) {
            EXPECT_NE(held, c.rest) << "a bouncing list is pulled past its edge while held";
            // Pulled from 400 to 10, the finger goes 390 points past the top edge, but the
            // container must stay within 390 * 0.5 + 1 = 196 of it, so the pull has to be damped.
            EXPECT_LT(std::fabs(held - c.rest), std::fabs(c.toY - c.fromY) * 0.5f + 1);
        } else {
            EXPECT_EQ(held, c.rest);
        }
        s.game.touchUp(640, c.toY);
        s.game.advance(0.4);
        EXPECT_EQ(s.innerY(), c.rest) << "bounce " << c.bounce << " from " << c.fromY;
        EXPECT_FALSE(s.view->isGliding());
    }
}

TEST(ScrollView, IgnoresTouchesOutsideItOrWhenHidden) {
    ListScreen s(true);
    s.game.drag(640, 500, 640, 700, 0.1);  // above the view
    EXPECT_EQ(s.innerY(), -400);
    s.view->setVisible(false);
    s.game.drag(640, 100, 640, 300, 0.1);
    EXPECT_EQ(s.innerY(), -400);
}

TEST(ScrollView, ClipsItsContentToItsArea) {
    ListScreen s(false);
    enginetest::writePng(s.game.writablePath() + "tab.png", 1200, 90);
    s.view->addChild(Sprite::create(s.game.writablePath() + "tab.png"));
    s.view->setPosition(0, 100);
    crease_test::RecordingRenderer recorder;
    s.view->visit(recorder, Affine{}, 1.0f);
    ASSERT_EQ(recorder.pushed.size(), 1u);
    // The clip follows the view's own position, here raised by 100. The depth of 0 below shows
    // that the push was matched by a pop.
    EXPECT_EQ(recorder.pushed[0], Rect(0, 100, 1280, 420));
    EXPECT_EQ(recorder.depth, 0);
    EXPECT_EQ(recorder.drawsInsideClip, 1);
    EXPECT_EQ(recorder.drawsOutsideClip, 0);
}

}  // namespace
