// Touches and keys: who gets them first, claiming and swallowing, menus, and handlers that
// change the tree while they run.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/scene/Menu.h"
#include "testing/HeadlessGame.h"
#include "tests/support/EngineFixtures.h"

using namespace engine;

namespace {

// Listeners made by the helpers append to log, and tests compare the whole of it, so a wrong
// order, an extra call and a missing one all fail.
struct InputTest : ::testing::Test {
    HeadlessGame game;
    RefPtr<Scene> scene = Scene::create();
    std::vector<std::string> log;

    void SetUp() override {
        // Written before any button is made: 100 x 50 is the size from which the hit areas in the
        // tests are worked out.
        enginetest::writePng(game.writablePath() + "button.png", 100, 50);
        enginetest::writePng(game.writablePath() + "button_on.png", 100, 50);
        game.run(scene);
    }

    // A one-by-one listener on a new child of parent that logs "<name> <phase>".
    TouchListenerOneByOne* oneByOne(Node* parent, const std::string& name, bool claim, bool swallow, int z = 0) {
        auto node = Node::create();
        parent->addChild(node, z);
        auto l = TouchListenerOneByOne::create();
        l->swallowTouches = swallow;
        l->onTouchBegan = [this, name, claim](Touch*) {
            log.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*) { log.push_back(name + " ended"); };
        return static_cast<TouchListenerOneByOne*>(node->addEventListener(l));
    }

    void allAtOnce(Node* parent, const std::string& name) {
        auto l = TouchListenerAllAtOnce::create();
        l->onTouchesBegan = [this, name](const std::vector<Touch*>& t) {
            log.push_back(name + " began " + std::to_string(t.size()));
        };
        l->onTouchesEnded = [this, name](const std::vector<Touch*>&) { log.push_back(name + " ended"); };
        parent->addEventListener(l);
    }

    RefPtr<MenuItemImage> button(int tag) {
        auto item = MenuItemImage::create(
            game.writablePath() + "button.png", game.writablePath() + "button_on.png",
            [this](Ref* sender) { log.push_back("item " + std::to_string(static_cast<Node*>(sender)->tag())); });
        item->setTag(tag);
        return item;
    }
};

using Log = std::vector<std::string>;

TEST_F(InputTest, FrontMostFirstAndSwallowingHidesTheTouchFromThoseBehind) {
    allAtOnce(scene.get(), "all");
    oneByOne(scene.get(), "back", true, false, -5);
    oneByOne(scene.get(), "watcher", false, false, 1);
    oneByOne(scene.get(), "front", true, true, 3);
    game.tap(10, 10);
    EXPECT_EQ(log, (Log{"front began", "front ended"})) << "the front listener swallowed the touch";

    log.clear();
    // Children are kept in z order, so the last one is front, with z 3.
    scene->children().back()->removeFromParent();  // take the swallowing one away
    // The all-at-once listener comes after the one-by-one ones in both phases, even after back,
    // whose node lies behind the scene that all listens on.
    game.tap(10, 10);
    // Not claimed by the watcher; claimed without swallowing by the back one: everyone sees it.
    EXPECT_EQ(log, (Log{"watcher began", "back began", "all began 1", "back ended", "all ended"}));
}

TEST_F(InputTest, LaterEventsGoOnlyToTheClaimer) {
    oneByOne(scene.get(), "claims", true, false, 1);
    oneByOne(scene.get(), "declines", false, false, 2);
    // The drag lasts two frames, so two moves come between began and ended. The declining listener
    // is asked first, with z 2, and hears no more after returning false.
    game.drag(10, 10, 50, 10, 2.0 / 60);
    EXPECT_EQ(log, (Log{"declines began", "claims began", "claims moved", "claims moved", "claims ended"}));
}

TEST_F(InputTest, NestedNodesFollowDrawingOrder) {
    // A child with negative z is drawn before its parent, so its parent hears first.
    auto parent = Node::create();
    scene->addChild(parent, 1);
    oneByOne(parent.get(), "under-child", false, false, -1);
    oneByOne(parent.get(), "over-child", false, false, 1);
    auto l = TouchListenerOneByOne::create();
    l->onTouchBegan = [this](Touch*) {
        log.push_back("parent began");
        return false;
    };
    parent->addEventListener(l);
    // With z 0 it lies behind parent at z 1, so parent's whole subtree is asked first, even
    // under-child with z -1: z orders a node among its siblings, not across the tree.
    oneByOne(scene.get(), "sibling-behind", false, false, 0);
    game.tap(1, 1);
    EXPECT_EQ(log, (Log{"over-child began", "parent began", "under-child began", "sibling-behind began"}));
}

TEST_F(InputTest, MenuClaimsOnlyTouchesThatBeginOnAnEnabledShownItem) {
    allAtOnce(scene.get(), "all");
    auto menu = Menu::create({button(1), button(2)});
    menu->getChildByTag(1)->setPosition(200, 200);  // covers 150..250 x 175..225
    // Covers 550..650 x 175..225, so x = 400 in the cases below lies on neither item.
    menu->getChildByTag(2)->setPosition(600, 200);
    scene->addChild(menu);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        float x, y;
        Log expected;
    };
    // A tap on an item logs just the item, since the menu swallows it; elsewhere the touch falls
    // through to the all-at-once listener on the scene. The edge case (250, 225) is the very
    // corner of item 1, which still counts as on it.
    const Case cases[] = {
        {"on an item", [] {}, 200, 200, {"item 1"}},
        {"on the item's edge", [] {}, 250, 225, {"item 1"}},
        {"between items", [] {}, 400, 200, {"all began 1", "all ended"}},
        {"disabled item",
         [&] { static_cast<MenuItemImage*>(menu->getChildByTag(2))->setEnabled(false); },
         600,
         200,
         {"all began 1", "all ended"}},
        {"hidden item", [&] { menu->getChildByTag(1)->setVisible(false); }, 200, 200, {"all began 1", "all ended"}},
        {"hidden menu", [&] { menu->setVisible(false); }, 200, 200, {"all began 1", "all ended"}},
        {"disabled menu", [&] { menu->setEnabled(false); }, 200, 200, {"all began 1", "all ended"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases switch things off and leave them so, hence the menu and both items are put
        // back before the next one is arranged.
        menu->setVisible(true);
        menu->setEnabled(true);
        for (int tag : {1, 2}) {
            menu->getChildByTag(tag)->setVisible(true);
            static_cast<MenuItemImage*>(menu->getChildByTag(tag))->setEnabled(true);
        }
        c.arrange();
        log.clear();
        game.tap(c.x, c.y);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(InputTest, MenuItemShowsPressedPictureAndFiresOnlyWhenReleasedOnIt) {
    auto item = button(5);
    item->setPosition(300, 300);
    item->setScale(1.5f);  // 150 x 75 around (300, 300)
    auto menu = Menu::create({item});
    scene->addChild(menu);
    // 370 is a hit because of the scale: the item reaches from 225 to 375, and unscaled it would
    // end at 350.
    game.touchDown(370, 300);
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(game.isOnScreen(item->pressedImage()));
    EXPECT_FALSE(game.isOnScreen(item->normalImage()));
    game.touchMove(500, 300);
    EXPECT_FALSE(item->isSelected());
    game.touchUp(500, 300);
    EXPECT_TRUE(log.empty()) << "released off the item";
    game.touchDown(300, 300);
    game.touchMove(500, 300);
    game.touchMove(301, 301);
    game.touchUp(301, 301);
    EXPECT_EQ(log, (Log{"item 5"}));
    EXPECT_FALSE(item->isSelected());
}

TEST_F(InputTest, HandlersMayRemoveListenersAndNodesWhileDispatching) {
    auto doomed = Node::create();
    scene->addChild(doomed, 2);
    auto l = TouchListenerOneByOne::create();
    // Captures doomed by reference: a copy would be a reference held by the listener that the node
    // itself holds, and neither would ever be freed.
    l->onTouchBegan = [&](Touch*) {
        log.push_back("doomed began");
        doomed->removeFromParent();  // destroys the node and its listener mid-dispatch
        doomed.reset();
        return true;
    };
    doomed->addEventListener(l);
    l.reset();
    TouchListenerOneByOne* self = oneByOne(scene.get(), "self-removing", false, false, 1);
    self->onTouchBegan = [&, self](Touch*) {
        log.push_back("self-removing began");
        self->node()->removeEventListener(self);
        return false;
    };
    oneByOne(scene.get(), "behind", false, false, 0);
    auto menuItem = button(9);
    menuItem->setCallback([&](Ref*) {
        log.push_back("menu removes itself");
        // The menu goes while its item's call-back is running; menuItem in the test still holds
        // the item.
        menuItem->parent()->removeFromParent();
    });
    menuItem->setPosition(800, 400);
    scene->addChild(Menu::create({menuItem}), 3);
    game.tap(10, 10);
    game.tap(10, 10);
    game.tap(800, 400);
    game.tap(800, 400);
    // The first tap logs three names and removes two listeners, so the second finds just the one
    // behind. The third is swallowed by the menu, which then removes itself, and the fourth gets
    // through to the one behind again.
    EXPECT_EQ(log, (Log{"doomed began", "self-removing began", "behind began", "behind began", "menu removes itself",
                        "behind began"}));
}

TEST_F(InputTest, BackKeyReachesKeyListenersAndPausedDirectorStillDispatches) {
    std::vector<KeyCode> keys;
    auto keyListener = KeyListener::create();
    keyListener->onKeyReleased = [&](KeyCode k) { keys.push_back(k); };
    scene->addEventListener(keyListener);
    oneByOne(scene.get(), "touch", false, false);
    int timerCalls = 0;
    scene->schedule([&](float) { ++timerCalls; }, "t");
    // Pausing stops the timers but not the input; the timer's first call comes with the frame
    // after resume.
    game.director().pause();
    game.back();
    game.tap(1, 1);
    EXPECT_EQ(keys, std::vector<KeyCode>{KeyCode::Back});
    EXPECT_EQ(log, (Log{"touch began"}));
    EXPECT_EQ(timerCalls, 0);
    game.director().resume();
    game.frame();
    EXPECT_EQ(timerCalls, 1);
}

TEST_F(InputTest, ListenersOfAScenePushedUnderAreAsleepUntilItComesBack) {
    oneByOne(scene.get(), "under", false, false);
    auto top = Scene::create();
    oneByOne(top.get(), "top", false, false);
    game.director().pushScene(top);
    game.frame();
    game.tap(5, 5);
    game.director().popScene();
    game.frame();
    game.tap(5, 5);
    EXPECT_EQ(log, (Log{"top began", "under began"}));
}

// A window taller than 16:9 (1280 x 960: bands of 120 pixels above and below), as a desktop
// backend reports it: the director maps pixels to design points through the letter-box, drops
// a finger that goes down in a band, and ends a lost finger where it last was.
TEST_F(InputTest, WindowPixelsBecomeDesignPointsThroughTheLetterBox) {
    std::vector<std::string> seen;
    auto node = Node::create();
    scene->addChild(node);
    auto l = TouchListenerOneByOne::create();
    auto note = [&seen](const char* phase, Touch* t) {
        seen.push_back(std::string(phase) + " " + std::to_string(int(t->location().x)) + "," +
                       std::to_string(int(t->location().y)));
    };
    l->onTouchBegan = [note](Touch* t) {
        note("began", t);
        return true;
    };
    l->onTouchMoved = [note](Touch* t) { note("moved", t); };
    l->onTouchEnded = [note](Touch* t) { note("ended", t); };
    l->onTouchCancelled = [note](Touch* t) { note("cancelled", t); };
    node->addEventListener(l);

    using T = WindowEvent::Type;
    auto send = [&](T type, double x = 0, double y = 0) {
        WindowEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.size = {1280, 960};
        game.backend().queueEvent(e);
    };
    // Queued first, since the mapping of the touches after it depends on the new size; the whole
    // queue is worked through in the one frame below.
    send(T::Resized);
    send(T::TouchBegan, 10, 50);  // in the top band
    // The finger was dropped when it went down, so its move and end are dropped as well.
    send(T::TouchMoved, 20, 60);
    send(T::TouchEnded, 10, 50);
    send(T::TouchMoved, 30, 70);  // no finger down
    // The view is 1280 x 720 pixels starting at y = 120, so the scale is 1 and design y = 840 -
    // window y: 120 gives 720, 480 gives 360 and 840 gives 0. A finger going down on the top edge
    // itself is accepted.
    send(T::TouchBegan, 640, 120);
    send(T::TouchMoved, 320, 480);
    send(T::TouchEnded, 0, 840);
    send(T::TouchBegan, 100, 500);
    send(T::TouchMoved, 200, 600);
    // Sent with 0, 0, but the listener is given the last known place, window (200, 600), which is
    // design (200, 240).
    send(T::TouchCancelled);
    game.frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"began 640,720", "moved 320,360", "ended 0,0", "began 100,340",
                                              "moved 200,240", "cancelled 200,240"}));
    EXPECT_EQ(game.director().windowSize(), Size(1280, 960));
    EXPECT_EQ(game.backend().viewport(), Rect(0, 120, 1280, 720)) << "drawn into the letter-box";
}

// Screens come and go without a touch in between (a career simulated by taps far apart): the
// listeners of a dropped screen are let go within the frame, not kept until input arrives.
TEST_F(InputTest, ListenersOfDroppedScreensAreLetGoWithoutInput) {
    // These references keep the listeners around after their nodes have gone, so a count of 1 at
    // the end means that nothing else still holds one.
    std::vector<RefPtr<EventListener>> kept;
    for (int i = 0; i < 50; ++i) {
        auto screen = Scene::create();
        auto node = Node::create();
        screen->addChild(node);
        kept.push_back(node->addEventListener(TouchListenerOneByOne::create()));
        game.director().replaceScene(screen);
        game.frame();
    }
    // The last screen of the loop is still running; replacing it too lets all 50 listeners be
    // checked.
    game.director().replaceScene(Scene::create());
    game.frame();
    for (const auto& listener : kept) EXPECT_EQ(listener->referenceCount(), 1u);
}

// What a session recorder sees: each touch and key as the scene will get it, in design points
// and with its instant within the frame; not the window's own life, nor what arrives while the
// frame loop is stopped.
TEST_F(InputTest, TheInputObserverSeesWhatIsQueuedForTheScene) {
    std::vector<std::string> seen;
    game.director().setInputObserver([&seen](const InputEvent& e, double frameStart) {
        seen.push_back(std::to_string(int(e.type)) + " " + std::to_string(int(e.location.x)) + "," +
                       std::to_string(int(e.location.y)) + " " + std::to_string(int(e.key)) + " +" +
                       std::to_string(std::lround((*e.time - frameStart) * 1000)) + " ms");
    });
    using T = WindowEvent::Type;
    game.frame();  // the event clock has been read once
    const double start = game.director().totalTime();
    game.queueTouch(T::TouchBegan, 640, 120, 0, start + 0.004);
    game.queueTouch(T::TouchMoved, 650, 130);
    WindowEvent background;
    background.type = T::EnterBackground;
    game.backend().queueEvent(background);
    game.frame();
    game.director().stopAnimation();
    game.queueTouch(T::TouchEnded, 660, 140);  // dropped
    game.frame();
    game.director().startAnimation();
    game.queueKey(T::KeyReleased, KeyCode::Back);
    game.frame();
    using I = InputEvent::Type;
    auto line = [](I type, int x, int y, KeyCode key, int ms) {
        return std::to_string(int(type)) + " " + std::to_string(x) + "," + std::to_string(y) + " " +
               std::to_string(int(key)) + " +" + std::to_string(ms) + " ms";
    };
    EXPECT_EQ(seen, (std::vector<std::string>{line(I::TouchBegan, 640, 120, KeyCode::None, 4),
                                              line(I::TouchMoved, 650, 130, KeyCode::None, 0),
                                              line(I::KeyReleased, 0, 0, KeyCode::Back, 0)}));
}

// A touch or key happened where its stamp puts it within the frame that delivers it: a stamp
// past the frame's end is its end, one before its start (or none) its start. The listeners read
// it from the touch, and a key's from the director while it is handed over.
TEST_F(InputTest, EventsCarryTheirInstantWithinTheirFrame) {
    std::vector<double> heard;
    auto l = TouchListenerOneByOne::create();
    l->onTouchBegan = [&heard](Touch* t) {
        heard.push_back(t->time());
        return true;
    };
    l->onTouchEnded = [&heard](Touch* t) { heard.push_back(t->time()); };
    scene->addEventListener(l);
    auto keys = KeyListener::create();
    keys->onKeyPressed = [&heard, this](KeyCode) { heard.push_back(game.director().inputTime()); };
    scene->addEventListener(keys);

    game.frames(3);
    const double start = game.director().totalTime();
    using T = WindowEvent::Type;
    game.queueTouch(T::TouchBegan, 100, 100, 0, start + 0.004);
    game.queueKey(T::KeyPressed, KeyCode::Space);
    game.queueTouch(T::TouchEnded, 100, 100, 0, start + 0.5);
    game.queueTouch(T::TouchBegan, 200, 100, 1, start - 1.0);
    game.frame(0.01);
    const double end = start + 0.01f;
    EXPECT_EQ(heard, (std::vector<double>{start + 0.004, start, end, start}));
    EXPECT_EQ(game.director().inputTime(), game.director().totalTime()) << "nothing is being handed over";

    // A backend's own clock: the stamp's distance from the previous poll is its place in the
    // frame that poll began.
    heard.clear();
    Director& director = game.director();
    game.backend().setEventClock(5000.0);
    director.pollEvents();
    director.tick(0.02f);
    const double frame = director.totalTime();
    WindowEvent down;
    down.type = T::TouchBegan;
    down.touchId = 2;
    down.x = down.y = 300;
    down.time = 5000.0 + 0.0125;
    game.backend().queueEvent(down);
    game.backend().setEventClock(5000.0 + 0.02);
    director.pollEvents();
    director.tick(0.02f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], frame + 0.0125, 1e-9);
}

}  // namespace
