/*
 * Drives a PageView in a headless game with synthetic touches and checks how it turns, settles,
 * reports and clips. Every case builds a fresh PagesScreen, whose constructor runs the scene for
 * one frame before the first touch. A drag or scrollToPage changes the current index at once,
 * while the pages' positions and the Turning event follow as game time advances. That is why the
 * tests call advance(0.5) before they read positions or count events.
 */
#include "engine/ui/PageView.h"

#include <gtest/gtest.h>

#include "engine/scene/Sprite.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"
#include "tests/ui/RecordingRenderer.h"

using namespace engine;

namespace {

// The fixture picker's page view: full screen, six tagged pages, a 40-point threshold.
struct PagesScreen {
    HeadlessGame game;
    RefPtr<PageView> view = PageView::create();
    RefPtr<Node> fixed = Node::create();  // a button row on the view, not on a page
    std::vector<std::pair<Ref*, PageView::EventType>> events;
    int touchesBehind = 0;

    PagesScreen() {
        // Anchored at its centre and placed at (640, 360), the view covers x 0 to 1280, so the
        // page at rest in it has a world x of 0.
        view->setAnchorPoint({0.5f, 0.5f});
        view->setContentSize({1280, 720});
        view->setPosition(640, 360);
        for (int i = 0; i < 6; ++i) {
            auto page = Node::create();
            page->setTag(i);
            view->addPage(page);
        }
        view->setCustomScrollThreshold(40);
        // The handlers here capture this, so a PagesScreen must stay where it was built and not be
        // copied.
        view->addEventListener([this](Ref* sender, PageView::EventType type) { events.emplace_back(sender, type); });
        fixed->setPosition(1116, 59);
        view->addChild(fixed);

        auto scene = Scene::create();
        auto behind = Node::create();  // drawn first, so offered touches after the view
        auto listener = TouchListenerOneByOne::create();
        // The comma expression counts the touch and then returns true, which claims it.
        listener->onTouchBegan = [this](Touch*) { return ++touchesBehind, true; };
        behind->addEventListener(listener);
        scene->addChild(behind);
        scene->addChild(view, 3);
        game.run(scene);
        game.frame();
    }
    float pageX(int i) const { return view->page(i)->convertToWorldSpace({0, 0}).x; }
};

TEST(PageView, ADragPastTheThresholdTurnsOnePageAndAShorterOneSpringsBack) {
    struct Case {
        float dx;
        int page;
    } cases[] = {
        {-60, 1},             // leftwards past 40: the next page
        {-40, 0},             // exactly the threshold is not past it
        {-30, 0}, {-900, 1},  // one page per drag however long
        {60, 0},              // rightwards on the first page: nothing before it
    };
    for (const Case& c : cases) {
        PagesScreen s;
        // The finger also drifts 5 points in y, which must not keep a sideways drag from turning
        // the page.
        s.game.drag(700, 360, 700 + c.dx, 365, 0.1);
        EXPECT_EQ(s.view->currentPageIndex(), c.page) << "drag " << c.dx;
        s.game.advance(0.5);
        EXPECT_NEAR(s.pageX(c.page), 0, 1e-3) << "drag " << c.dx;
        // Springing back to page 0 is no turn, so those cases expect no event at all.
        ASSERT_EQ(s.events.size(), c.page == 0 ? 0u : 1u) << "drag " << c.dx;
        if (!s.events.empty()) {
            EXPECT_EQ(s.events[0].first, s.view.get());
            EXPECT_EQ(s.events[0].second, PageView::EventType::Turning);
        }
    }
}

TEST(PageView, ScrollToPageGlidesThereAndIgnoresPagesThatDoNotExist) {
    PagesScreen s;
    s.view->scrollToPage(3);
    EXPECT_EQ(s.view->currentPageIndex(), 3);
    EXPECT_TRUE(s.events.empty()) << "the event comes once the pages are at rest";
    s.game.advance(0.5);
    EXPECT_NEAR(s.pageX(3), 0, 1e-3);
    EXPECT_EQ(s.view->page(3)->tag(), 3);
    EXPECT_EQ(s.events.size(), 1u);

    // Pages run from 0 to 5, so 6 is the first index past the end.
    for (int bad : {-1, 6, 99}) s.view->scrollToPage(bad);
    s.game.advance(0.5);
    EXPECT_EQ(s.view->currentPageIndex(), 3);
    EXPECT_NEAR(s.pageX(3), 0, 1e-3);
    s.view->scrollToPage(3);
    s.game.advance(0.5);
    EXPECT_EQ(s.events.size(), 1u) << "coming to rest on the same page is no turn";

    // Sixty points rightwards goes back one page, from 3 to 2, and brings the second event.
    s.game.drag(700, 360, 760, 360, 0.1);
    s.game.advance(0.5);
    EXPECT_EQ(s.view->currentPageIndex(), 2);
    EXPECT_EQ(s.events.size(), 2u);
}

TEST(PageView, ChildrenOfTheViewStayPutWhilePagesTurn) {
    PagesScreen s;
    Vec2 before = s.fixed->convertToWorldSpace({0, 0});
    s.game.drag(700, 360, 600, 360, 0.1);
    s.game.advance(0.5);
    EXPECT_EQ(s.view->currentPageIndex(), 1);
    EXPECT_EQ(s.fixed->convertToWorldSpace({0, 0}), before);
}

TEST(PageView, SwallowsTouchesUnlessToldNotTo) {
    PagesScreen s;
    s.game.tap(640, 360);
    EXPECT_EQ(s.touchesBehind, 0);
    // The same tap now reaches the listener behind as well, so the count goes from 0 to 1.
    s.view->setSwallowTouches(false);
    s.game.tap(640, 360);
    EXPECT_EQ(s.touchesBehind, 1);
    s.view->setVisible(false);
    s.game.drag(700, 360, 600, 360, 0.1);
    EXPECT_EQ(s.view->currentPageIndex(), 0) << "a hidden view does not turn";
}

TEST(PageView, ClipsPagesToItsAreaAsItScales) {
    PagesScreen s;
    enginetest::writePng(s.game.writablePath() + "panel.png", 100, 100);
    s.view->page(0)->addChild(Sprite::create(s.game.writablePath() + "panel.png"));
    s.view->setScale(0.5f);
    crease_test::RecordingRenderer recorder;
    s.view->visit(recorder, Affine{}, 1.0f);
    ASSERT_EQ(recorder.pushed.size(), 1u);
    // Scaling by half about the centre leaves 640 x 360, with its corner at 640 - 320 = 320 and
    // 360 - 180 = 180. One clip serves the whole view, not one for each page.
    EXPECT_EQ(recorder.pushed[0], Rect(320, 180, 640, 360));
    EXPECT_EQ(recorder.drawsInsideClip, 1);
    EXPECT_EQ(recorder.drawsOutsideClip, 0);
}

}  // namespace
