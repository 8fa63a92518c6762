// The main menu through real taps, drags and key presses: the carousel, the centre tile, the
// side buttons, the two dialogs, sharing a screenshot and the title animation.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "batting/NetPractice.h"
#include "bridge/LeaderboardConfig.h"
#include "career/T20Career.h"
#include "competition/Match.h"
#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/TeamData.h"
#include "engine/director/Transition.h"
#include "engine/platform/Preferences.h"
#include "engine/plist/PlistIO.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "screens/CrossMatch.h"
#include "screens/GameMenu.h"
#include "screens/HelpScreen.h"
#include "screens/QuickMatch.h"
#include "screens/SelectOpponent.h"
#include "screens/SelectT20Opponent.h"
#include "screens/Settings.h"
#include "screens/StatsClass.h"
#include "screens/T20.h"
#include "screens/Tournament.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/MatchEnding.h"
#include "tests/support/ScreenFixture.h"

namespace {

using engine::Vec2;

// Short names for the menu's tile tags, the values that ring() reads back from the tiles on the
// strip.
constexpr int kQuick = GameMenu::kQuickMatchTile, kWorldCup = GameMenu::kWorldCupTile,
              kPractice = GameMenu::kPracticeTile, kPromoted = GameMenu::kPromotedAppTile, kT20 = GameMenu::kT20Tile;
// Ring order as the menu is built; the second tile is the centre one.
const std::vector<int> kStartRing = {kQuick, kT20, kPractice, kWorldCup, kPromoted};
// The middle of the centre card as the menu opens: halfway between (448, 25) and (766, 214) is
// (607, 119.5). Later turns shift the centre tile by some 20 points at most, far less than half a
// card, so the same point serves after them too.
constexpr Vec2 kCentreTap(607.0f, 120.0f);
constexpr float kSettled = 0.25f;  // a carousel step and the strip's slide back have ended

// The expected ring after swipes to the left: each step sends the leftmost tag to the right end.
// One step from kStartRing gives T20, practice, World Cup, promoted, quick, so practice takes the
// centre place at index 1.
std::vector<int> turnedLeft(std::vector<int> ring, int steps) {
    for (int i = 0; i < steps; ++i) std::rotate(ring.begin(), ring.begin() + 1, ring.end());
    return ring;
}
// The same rotation through reverse iterators, so each step brings the rightmost tag to the left
// end. One step from kStartRing puts the promoted tile first and quick in the centre.
std::vector<int> turnedRight(std::vector<int> ring, int steps) {
    for (int i = 0; i < steps; ++i) std::rotate(ring.rbegin(), ring.rbegin() + 1, ring.rend());
    return ring;
}

class GameMenuTest : public ScreenFixture {
protected:
    // Runs one frame before looking the layer up. The pointer belongs to the running scene, so a
    // test that leaves or rebuilds the menu may compare it afterwards but must not use it.
    GameMenu* openMenu() {
        game.run(GameMenu::scene());
        game.frame();
        return game.layer<GameMenu>();
    }

    engine::Node* strip() const { return game.findByName("strip"); }

    // The order of the strip's children need not be their order on screen, so they are sorted by
    // x. The positions are relative to the strip, which means that a strip still sliding does not
    // change the result.
    std::vector<engine::Node*> tilesLeftToRight() const {
        std::vector<engine::Node*> tiles;
        for (const auto& child : strip()->children()) tiles.push_back(child.get());
        std::sort(tiles.begin(), tiles.end(),
                  [](engine::Node* a, engine::Node* b) { return a->position().x < b->position().x; });
        return tiles;
    }

    // The ring as the player sees it once the tiles have stopped: tile tags from left to right.
    std::vector<int> ring() const {
        std::vector<int> tags;
        for (engine::Node* tile : tilesLeftToRight()) tags.push_back(tile->tag());
        return tags;
    }

    // The scales are compared as exact end values, 1.25 at index 1 and 0.8 elsewhere, so call this
    // only after the step's animation has run out.
    void expectCentreTileEnlarged() const {
        std::vector<engine::Node*> tiles = tilesLeftToRight();
        for (std::size_t i = 0; i < tiles.size(); ++i)
            EXPECT_FLOAT_EQ(tiles[i]->scale(), i == 1 ? 1.25f : 0.8f) << "tile " << tiles[i]->tag();
    }

    // The default height of 150 lies inside the band where a touch may begin a swipe, and
    // swipeLeft and swipeRight travel 400, twice the 200 that a turn needs.
    void swipe(float fromX, float toX, float y = 150.0f, double seconds = 0.1) { game.drag(fromX, y, toX, y, seconds); }
    void swipeLeft() { swipe(900.0f, 500.0f); }
    void swipeRight() { swipe(400.0f, 800.0f); }

    // Swipes left until the wanted tile is in the centre. From a fresh menu that takes no swipe
    // for T20, one for practice, two for the World Cup, three for the promoted tile and four for
    // quick match.
    void turnTo(int tag) {
        for (int i = 0; i < 5 && ring()[1] != tag; ++i) {
            swipeLeft();
            game.advance(kSettled);
        }
        // A failed assertion leaves only this helper, and the test goes on. Clearing the sounds
        // and calls after it means that a test counts just what follows the turning.
        ASSERT_EQ(ring()[1], tag);
        game.clearAudio();
        services().clearRecordedCalls();
    }

    engine::Node* dialog(const char* name) const { return game.findByName(name); }
    // The dialog's two buttons stand inside its inner panel, as drawn.
    void expectButtonsInsideInnerPanel(const char* name) {
        engine::Node* panel = dialog(name);
        ASSERT_NE(panel, nullptr);
        // Turns a node's content box into a world rectangle from two opposite corners, so that
        // nodes with different parents and scales can be compared. This holds only for nodes that
        // are not rotated.
        auto box = [](engine::Node* n) {
            const engine::Size s = n->contentSize();
            const Vec2 low = n->convertToWorldSpace({0, 0}), high = n->convertToWorldSpace({s.width, s.height});
            return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
        };
        // The inner panel has no name to look for; it is recognised as the sprite child drawn
        // below full size. If several children matched, the last one would be taken.
        engine::Node* inner = nullptr;
        for (const auto& child : panel->children())
            if (dynamic_cast<engine::Sprite*>(child.get()) && child->scale() < 1.0f) inner = child.get();
        ASSERT_NE(inner, nullptr);
        const engine::Rect area = box(inner);
        const std::vector<engine::MenuItemImage*> buttons = game.findAllOf<engine::MenuItemImage>(panel);
        ASSERT_EQ(buttons.size(), 2u);
        // Both boxes are upright rectangles, so finding a button's lowest and highest corner
        // inside the area proves that the whole button is inside.
        for (engine::MenuItemImage* button : buttons) {
            const engine::Rect b = box(button);
            EXPECT_TRUE(area.contains(b.origin) && area.contains({b.maxX(), b.maxY()}))
                << name << " button " << button->tag() << " " << b.minX() << ".." << b.maxX() << " in " << area.minX()
                << ".." << area.maxX();
        }
    }
    // A point of a dialog, given in the panel's own coordinates.
    Vec2 inDialog(const char* name, Vec2 local) const { return dialog(name)->convertToWorldSpace(local); }
    // The point is converted at the moment of the tap, so callers can use the panel's own numbers.
    // The dialog must be in the scene, since the lookup result is used directly.
    void tapInDialog(const char* name, Vec2 local) {
        Vec2 at = inDialog(name, local);
        game.tap(at.x, at.y);
    }

    // The process-wide instance. A test that needs a career under way sets its values here before
    // the centre tile is tapped, since they decide whether the resume dialog comes up.
    engine::Preferences& prefs = engine::Preferences::instance();
};

// Brings each tile to the centre and taps it twice within one frame. The four modes must answer
// once, with one click sound, although the second tap arrives before the new screen is there.
TEST_F(GameMenuTest, CentreTapStartsTheCentreModeOncePerMenu) {
    struct Case {
        int tile;
        const char* tracked;  // usage label, or null
        int clicks;           // for two taps in one frame
        std::function<bool(engine::HeadlessGame&)> opened;
    };
    const Case cases[] = {
        // With no career under way each league opens its team selection directly.
        {kT20, "IPL clicked", 1, [](engine::HeadlessGame& g) { return g.layer<T20>() != nullptr; }},
        {kPractice, "Practice clicked", 1, [](engine::HeadlessGame& g) { return g.layer<NetPractice>() != nullptr; }},
        {kWorldCup, nullptr, 1, [](engine::HeadlessGame& g) { return g.layer<Tournament>() != nullptr; }},
        {kQuick, "Quick Match clicked", 1, [](engine::HeadlessGame& g) { return g.layer<QuickMatch>() != nullptr; }},
        // The promoted app's store page opens on every tap.
        {kPromoted, nullptr, 2, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        openMenu();
        turnTo(c.tile);

        // Both taps land before another frame runs, which is the case where a mode could be
        // started twice.
        tapsInOneFrame(kCentreTap, 2);

        EXPECT_EQ(effectCount("sounds/click.mp3"), c.clicks);
        EXPECT_EQ(nativeCalls("appTracker"), c.tracked ? 1 : 0);
        // The World Cup and the promoted tile have no label here; for them the count above already
        // demands that nothing was tracked.
        if (c.tracked) {
            EXPECT_EQ(nativeCalls("appTracker", c.tracked), 1);
        }
        EXPECT_EQ(nativeCalls("googlePlay", "com.zorvane"), c.tile == kPromoted ? 2 : 0);
        EXPECT_FALSE(game.isOnScreen(dialog("resumeOrResetDialog")));
        // The counts are taken before this frame and the screen after it, because a requested
        // scene shows only once a frame has run.
        game.frame();
        EXPECT_TRUE(c.opened ? c.opened(game) : game.layer<GameMenu>() != nullptr);
    }
}

// The centre card is drawn over (448, 25) to (766, 214) when the menu opens, and every tile's
// card is the same part of its picture, wherever the steps leave the tile.
TEST_F(GameMenuTest, EveryCornerOfTheCentreCardStartsItsModeAndNoOtherCardDoes) {
    struct Card {
        Vec2 low, high;
    };
    // Reads the tile's place and scale at the time of the call, so the same corners in tile
    // coordinates give the right world card for an enlarged centre tile and for a small side tile.
    auto cardOf = [](engine::Node* tile, Vec2 lowInTile, Vec2 highInTile) {
        return Card{tile->convertToWorldSpace(lowInTile), tile->convertToWorldSpace(highInTile)};
    };
    // Runs the frame in which a new scene would take over. The promoted tile leaves the menu
    // standing, so for that one the store call is the sign that it started.
    auto started = [this] {
        game.frame();
        return game.layer<GameMenu>() == nullptr || nativeCalls("googlePlay") > 0;
    };
    // Left and right turns leave the centre tile at x 650, 630 or 647; each tile comes by.
    std::vector<int> turns{0};
    // Gives 0, -1, 1 and so on up to -5 and 5: eleven turns, negative to the left. With four
    // corners each, the test opens 44 fresh menus.
    for (int n = 1; n <= 5; ++n) {
        turns.push_back(-n);
        turns.push_back(n);
    }
    for (int turn : turns) {
        for (int corner = 0; corner < 4; ++corner) {
            SCOPED_TRACE("turn " + std::to_string(turn) + ", corner " + std::to_string(corner));
            openMenu();
            // The card's corners are taken in tile coordinates before any swipe, while the tile
            // still stands where (448, 25) and (766, 214) were measured. After a turn those world
            // points would no longer fit.
            engine::Node* opening = tilesLeftToRight()[1];
            const Vec2 low = opening->convertToNodeSpace({448, 25});
            const Vec2 high = opening->convertToNodeSpace({766, 214});
            for (int i = 0; i < std::abs(turn); ++i) {
                turn < 0 ? swipeLeft() : swipeRight();
                game.advance(kSettled);
            }
            // The swipes above leave their sounds and calls behind. started() reads the recorded
            // store calls, so it needs a clean list from here on.
            game.clearAudio();
            services().clearRecordedCalls();
            const std::vector<engine::Node*> tiles = tilesLeftToRight();
            const float inset = 4.0f;
            // Bit 0 of the corner number picks the right side and bit 1 the top. A positive
            // distance moves into the card and a negative one out of it: for corner 3 of the
            // opening card, 4 gives (762, 210) and -4 gives (770, 218).
            auto cornerOf = [&](const Card& c, float by) {
                const bool right = corner & 1, top = corner & 2;
                return Vec2(right ? c.high.x - by : c.low.x + by, top ? c.high.y - by : c.low.y + by);
            };
            // Just outside the centre card: nothing. On a card either side of it: that card
            // comes to the centre, and no mode starts (the arrow key turns the ring back).
            const Vec2 outside = cornerOf(cardOf(tiles[1], low, high), -inset);
            game.tap(outside.x, outside.y);
            ASSERT_FALSE(started()) << "at " << outside.x << "," << outside.y;
            // Index 0 is the tile left of the centre and 2 the one right of it. Tapping the left
            // tile turns the ring right, so the Right key undoes it, and the reverse for the other
            // side.
            for (int side : {0, 2}) {
                const Vec2 on = cornerOf(cardOf(tiles[std::size_t(side)], low, high), inset);
                game.tap(on.x, on.y);
                ASSERT_FALSE(started()) << "at " << on.x << "," << on.y;
                game.advance(kSettled);
                EXPECT_EQ(ring()[1], tiles[std::size_t(side)]->tag()) << "at " << on.x << "," << on.y;
                game.press(side == 0 ? engine::KeyCode::Right : engine::KeyCode::Left);
                game.advance(kSettled);
            }
            // The card is worked out again, since the taps and keys above bring the ring back in
            // order but may leave the centre tile at a slightly different x.
            const Vec2 at = cornerOf(cardOf(tiles[1], low, high), inset);
            game.tap(at.x, at.y);
            EXPECT_TRUE(started()) << "tile " << tiles[1]->tag() << " at " << at.x << "," << at.y;
        }
    }
}

// A turn depends on where the touch began, at a height of 320 or lower, and on how far it went
// across, 200 or more. The cases sit on both sides of each limit.
TEST_F(GameMenuTest, OnlyAFullSwipeAlongTheBottomBandTurnsTheCarousel) {
    struct Case {
        Vec2 from, to;
        int turn;  // +1 right, -1 left, 0 none
    };
    const Case cases[] = {
        {{400, 150}, {600, 150}, +1},                               // a travel of exactly 200
        {{600, 150}, {400, 150}, -1}, {{600, 150}, {401, 150}, 0},  // 199: too short, and too far for a tap
        {{600, 60}, {600, 200}, 0},    // up and down the centre tile: neither tap nor swipe
        {{400, 320}, {700, 320}, +1},  // the band's top edge still counts
        {{400, 321}, {700, 321}, 0},  {{900, 500}, {300, 150}, 0},  // begins above the band
        {{300, 300}, {900, 600}, +1},                               // only where the touch began matters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y);
        openMenu();
        game.clearAudio();
        game.drag(c.from.x, c.from.y, c.to.x, c.to.y, 0.1);
        game.advance(kSettled);

        // The expected ring comes from the start ring each time, because every case opens a new
        // menu; a turn left over from the case before would show up here.
        EXPECT_EQ(ring(), c.turn > 0   ? turnedRight(kStartRing, 1)
                          : c.turn < 0 ? turnedLeft(kStartRing, 1)
                                       : kStartRing);
        EXPECT_EQ(effectCount("sounds/click3.mp3"), c.turn ? 1 : 0);
        EXPECT_EQ(effectCount("sounds/click.mp3"), 0);  // no mode started
        EXPECT_TRUE(services().recordedCalls().empty());
        expectCentreTileEnlarged();
        EXPECT_TRUE(game.layer<GameMenu>());
    }
}

// Follows the ring through mixed input: a left tile tap and the Left key make two steps right, a
// right tile tap takes one back, and two Right keys end one step left of the start.
TEST_F(GameMenuTest, ASideTileTapTheArrowKeysAndTheWheelTurnTheCarousel) {
    openMenu();
    game.clearAudio();
    // A tap on the tile left of the centre brings it in; so does the Left key (and the mouse
    // wheel, which the desktop sends as the arrow keys).
    const Vec2 left = tilesLeftToRight()[0]->convertToWorldSpace({40, 40});
    game.tap(left.x, left.y);
    game.advance(kSettled);
    EXPECT_EQ(ring(), turnedRight(kStartRing, 1));
    game.press(engine::KeyCode::Left);
    game.advance(kSettled);
    EXPECT_EQ(ring(), turnedRight(kStartRing, 2));
    const Vec2 right = tilesLeftToRight()[2]->convertToWorldSpace({40, 40});
    game.tap(right.x, right.y);
    game.advance(kSettled);
    // The two presses come without any wait between them, and both must count; the second is not
    // dropped while the first step is still moving.
    game.press(engine::KeyCode::Right);
    game.press(engine::KeyCode::Right);
    game.advance(kSettled);
    EXPECT_EQ(ring(), turnedLeft(kStartRing, 1));
    // One sound for each step: two taps on side tiles and three key presses.
    EXPECT_EQ(effectCount("sounds/click3.mp3"), 5);
    EXPECT_EQ(effectCount("sounds/click.mp3"), 0);  // no mode started
    expectCentreTileEnlarged();
    EXPECT_TRUE(game.layer<GameMenu>());

    // Under a dialog the carousel stays put.
    game.back();
    game.advance(kSettled);
    game.press(engine::KeyCode::Left);
    game.advance(kSettled);
    EXPECT_EQ(ring(), turnedLeft(kStartRing, 1));
}

// The ring has five tiles, so five steps in one direction must end in the start order. The order
// and scales are checked after each step, since an error that cancels out over the round would
// otherwise go unseen.
TEST_F(GameMenuTest, FiveSwipesOneWayBringTheRingBack) {
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        openMenu();
        for (int step = 1; step <= 5; ++step) {
            left ? swipeLeft() : swipeRight();
            game.advance(kSettled);
            EXPECT_EQ(ring(), left ? turnedLeft(kStartRing, step) : turnedRight(kStartRing, step));
            expectCentreTileEnlarged();
        }
        EXPECT_EQ(ring(), kStartRing);
    }
}

TEST_F(GameMenuTest, QuickSwipesLeaveTheTilesWhereSlowOnesDo) {
    // Returns the x of the tiles from left to right after five swipes, with the given wait after
    // each. The last wait is the same for both runs, so they are compared at rest.
    auto placesAfterFiveSwipes = [this](double wait) {
        openMenu();
        for (int i = 0; i < 5; ++i) {
            swipe(900.0f, 500.0f, 150.0f, 0.03);
            game.advance(wait);
        }
        game.advance(kSettled);
        std::vector<float> places;
        for (engine::Node* tile : tilesLeftToRight()) places.push_back(tile->position().x);
        return places;
    };
    std::vector<float> slow = placesAfterFiveSwipes(kSettled);
    std::vector<float> quick = placesAfterFiveSwipes(0.0);  // each swipe lands mid-slide
    ASSERT_EQ(slow.size(), quick.size());
    // Comparing only the order would miss tiles that have drifted. A swipe that measured its step
    // from a half-finished slide would leave the places off by more than 0.01.
    for (std::size_t i = 0; i < slow.size(); ++i) EXPECT_NEAR(quick[i], slow[i], 0.01f) << i;
}

// Following and turning have different limits: the strip starts to move with the finger at a
// distance of 100, measured in a straight line, while a turn needs 200 across.
TEST_F(GameMenuTest, StripFollowsOnlyLongDragsFromTheBandAndAlwaysSlidesBack) {
    struct Case {
        Vec2 from, to;
        bool follows;
    };
    const Case cases[] = {
        {{300, 150}, {399, 150}, false},
        {{300, 150}, {400, 150}, true},
        {{300, 150}, {360, 230}, true},   // 100 away, though only 60 across
        {{300, 400}, {700, 400}, false},  // above the band
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.to.x << "," << c.to.y);
        openMenu();
        engine::Node* band = strip();
        const Vec2 rest = band->position();
        EXPECT_NEAR(rest.x, 0.64f, 1e-4f);
        EXPECT_NEAR(rest.y, -2.69f, 1e-4f);

        // The touch is held down here instead of using drag(), so that the strip can be checked in
        // the middle of the gesture.
        game.touchDown(c.from.x, c.from.y);
        game.touchMove(c.to.x, c.to.y);
        // The strip's x becomes the finger's travel itself, not the travel added to the resting
        // 0.64: a drag from 300 to 400 gives 100. The slanted case covers a distance of 100 but
        // moves the strip by 60, its part across.
        EXPECT_FLOAT_EQ(band->position().x, c.follows ? c.to.x - c.from.x : rest.x);
        EXPECT_FLOAT_EQ(band->position().y, rest.y);
        game.touchUp(c.to.x, c.to.y);
        game.advance(0.2);
        EXPECT_NEAR(band->position().x, 0.64f, 1e-4f);
        EXPECT_FLOAT_EQ(band->position().y, rest.y);
    }
}

// Each case names the button's place, the usage label, the native call and the screen it should
// lead to; null means that none is expected, and without a screen the menu must still be there.
TEST_F(GameMenuTest, SideButtonsDoTheirOneThingAfterAClick) {
    struct Case {
        Vec2 at;
        bool signedIn;
        const char* tracked;
        const char* call;
        const char* argument;
        std::function<bool(engine::HeadlessGame&)> shown;
    };
    const Case cases[] = {
        {{68, 633},
         false,
         nullptr,
         nullptr,
         nullptr,
         [](engine::HeadlessGame& g) { return g.layer<StatsClass>() != nullptr; }},
        {{68, 508}, false, "google play leaderboard clicked", "signIn", nullptr, nullptr},
        {{68, 508}, true, "google play leaderboard clicked", "showLeaderboard", kLeaderboardIdentifier, nullptr},
        {{68, 383},
         false,
         "settings clicked",
         nullptr,
         nullptr,
         [](engine::HeadlessGame& g) { return g.layer<Settings>() && g.director().sceneStackSize() == 2; }},
        {{1208, 633}, false, "moreapps clicked", "moreApps", nullptr, nullptr},
        {{1208, 508},
         false,
         "Help clicked",
         nullptr,
         nullptr,
         [](engine::HeadlessGame& g) { return g.layer<HelpScreen>() && g.director().sceneStackSize() == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
        openMenu();
        game.clearAudio();
        services().clearRecordedCalls();
        // The leaderboard button has two cases at the same point: signed out it asks for the
        // sign-in, signed in it shows the leaderboard with its identifier.
        services().setSignedIn(c.signedIn);

        game.tap(c.at.x, c.at.y);

        // Stops the test when no sound was played, because front() on an empty list is undefined.
        // Only the first sound is checked, so further sounds from an opened screen do no harm.
        ASSERT_FALSE(game.effectsPlayed().empty());
        EXPECT_EQ(game.effectsPlayed().front(), "sounds/click.mp3");
        EXPECT_EQ(nativeCalls("appTracker"), c.tracked ? 1 : 0);
        if (c.tracked) {
            EXPECT_EQ(nativeCalls("appTracker", c.tracked), 1);
        }
        if (c.call) {
            EXPECT_EQ(nativeCalls(c.call, c.argument), 1);
        }
        game.advance(0.25);  // the slide-in of a pushed screen
        EXPECT_TRUE(c.shown ? c.shown(game) : game.layer<GameMenu>() != nullptr);
        // Settings and help lie on top of the menu as a second scene, so the stack is emptied
        // before the next case opens its own menu.
        game.director().reset();
    }
}

TEST_F(GameMenuTest, SettingsAndHelpSlideInFromOppositeSides) {
    for (auto [at, kind] : {std::pair{Vec2(68, 383), engine::Transition::Kind::SlideInFromLeft},
                            std::pair{Vec2(1208, 508), engine::Transition::Kind::SlideInFromRight}}) {
        openMenu();
        game.tap(at.x, at.y);
        // Looked at straight after the tap, while the transition is itself the running scene. Its
        // 0.2 seconds are why other tests advance by 0.25 before they look for the pushed screen.
        auto* slide = dynamic_cast<engine::Transition*>(game.runningScene());
        ASSERT_NE(slide, nullptr);
        EXPECT_EQ(slide->kind(), kind);
        EXPECT_FLOAT_EQ(slide->duration(), 0.2f);
        game.director().reset();
    }
}

// Two presses must give a stack of two scenes, not three. The second visit shows that whatever
// blocks the double press is lifted again once the player is back on the menu.
TEST_F(GameMenuTest, TwoPressesInOneFramePushSettingsOrHelpOnceAndTheyOpenAgainAfterComingBack) {
    struct Case {
        const char* name;
        Vec2 button;
        std::function<bool(engine::HeadlessGame&)> shown;
        Vec2 leave;  // the screen's own way back
    };
    const Case cases[] = {
        {"settings", {68, 383}, [](engine::HeadlessGame& g) { return g.layer<Settings>() != nullptr; }, {131, 39}},
        {"help", {1208, 508}, [](engine::HeadlessGame& g) { return g.layer<HelpScreen>() != nullptr; }, {640, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameMenu* menu = openMenu();
        for (int visit = 0; visit < 2; ++visit) {
            tapsInOneFrame(c.button, 2);
            game.advance(0.25);
            EXPECT_TRUE(c.shown(game));
            EXPECT_EQ(game.director().sceneStackSize(), 2u);
            game.tap(c.leave.x, c.leave.y);
            game.frame();
            // The same pointer as at the start: the menu stayed alive under the pushed screen and
            // was not built anew.
            EXPECT_EQ(game.layer<GameMenu>(), menu);
            EXPECT_EQ(game.director().sceneStackSize(), 1u);
        }
        game.director().reset();
    }
}

TEST_F(GameMenuTest, ShareTwiceBeforeTheCaptureEndsSharesOnce) {
    openMenu();
    const std::string screenshot = game.writablePath() + "screenshot.png";

    // Both taps are tracked, but the second falls while the first capture is still pending, so a
    // single share call follows once the frame has run.
    tapsInOneFrame({1208, 383}, 2);
    game.frame();

    EXPECT_EQ(nativeCalls("appTracker", "share clicked"), 2);
    EXPECT_EQ(nativeCalls("share"), 1);
    EXPECT_EQ(nativeCalls("share", screenshot.c_str()), 1);
    EXPECT_TRUE(std::filesystem::exists(screenshot));

    game.tap(1208, 383);  // the capture has reported: sharing works again
    game.frame();
    EXPECT_EQ(nativeCalls("share"), 2);
}

TEST_F(GameMenuTest, AFailedCaptureIsOnlyLogged) {
    // The expected warnings are announced before the capture that logs them.
    crease_test::expectWarning("failed (as asked)");
    crease_test::expectWarning("Capture screen failed.");
    openMenu();
    game.backend().setCaptureFails(true);
    game.tap(1208, 383);
    game.frame();

    EXPECT_TRUE(game.logged("Capture screen failed."));
    EXPECT_EQ(nativeCalls("share"), 0);
    EXPECT_TRUE(game.layer<GameMenu>());

    // A failed capture must also end the waiting state; if it did not, this second tap would be
    // ignored and the share count would stay at 0.
    game.backend().setCaptureFails(false);
    game.tap(1208, 383);
    game.frame();
    EXPECT_EQ(nativeCalls("share"), 1);
}

// Cancel does more than hide the dialog: it replaces the whole menu, which the test sees by
// comparing the layer's address before and after. The old pointer is only compared, never used.
TEST_F(GameMenuTest, BackKeyOpensTheExitDialogAndCancelRebuildsTheMenu) {
    GameMenu* first = openMenu();
    game.back();
    EXPECT_TRUE(game.isOnScreen(dialog("exitDialog")));
    EXPECT_TRUE(game.hasVisibleLabel("Do You Want To Exit?"));
    expectButtonsInsideInnerPanel("exitDialog");

    // The carousel is asleep behind the dialog.
    swipeLeft();
    game.advance(kSettled);
    EXPECT_EQ(ring(), kStartRing);

    game.clearAudio();
    tapInDialog("exitDialog", {715, 153});  // cancel
    // Comparing the whole list, not a count, also rules out a second sound from the cancel button.
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    EXPECT_EQ(dialog("exitDialog"), nullptr);
    game.advance(0.2);
    GameMenu* rebuilt = game.layer<GameMenu>();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, first);

    // The new menu answers the back key again, and ok ends the game.
    game.back();
    ASSERT_TRUE(game.isOnScreen(dialog("exitDialog")));
    EXPECT_FALSE(game.director().isEnded());
    tapInDialog("exitDialog", {276, 153});
    EXPECT_TRUE(game.director().isEnded());
}

TEST_F(GameMenuTest, OnTheExitDialogEscapeIsCancelAndEnterIsOk) {
    GameMenu* first = openMenu();
    game.press(engine::KeyCode::Enter);
    // The dialog is part of the menu from the start and merely hidden, so visibility is what tells
    // here, and not whether the node exists.
    EXPECT_EQ(dialog("exitDialog")->isVisible(), false) << "Enter alone opens nothing";

    game.back();
    ASSERT_TRUE(game.isOnScreen(dialog("exitDialog")));
    game.clearAudio();
    game.back();
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    EXPECT_EQ(dialog("exitDialog"), nullptr);
    game.advance(0.2);
    ASSERT_NE(game.layer<GameMenu>(), first);
    EXPECT_FALSE(game.director().isEnded());

    game.back();
    ASSERT_TRUE(game.isOnScreen(dialog("exitDialog")));
    game.press(engine::KeyCode::Enter);
    EXPECT_TRUE(game.director().isEnded());
}

// Unlike cancel on the exit dialog, Escape here keeps the menu and wakes it. The swipes prove
// this: one step left from the World Cup brings the promoted tile to the centre, and one step
// right brings the World Cup back.
TEST_F(GameMenuTest, OnTheResumeDialogEscapeClosesItAndEnterResumes) {
    prefs.setInt("FIRSTPLAY", 1);
    prefs.setString("MYTEAM", "India");
    openMenu();
    turnTo(kWorldCup);
    game.tap(kCentreTap.x, kCentreTap.y);
    ASSERT_TRUE(game.isOnScreen(dialog("resumeOrResetDialog")));
    EXPECT_TRUE(game.hasVisibleLabel("Do You Want To Resume?"));
    expectButtonsInsideInnerPanel("resumeOrResetDialog");

    game.clearAudio();
    game.back();
    EXPECT_FALSE(game.isOnScreen(dialog("resumeOrResetDialog")));
    // One Escape must do one thing: close this dialog without also opening the exit dialog behind
    // it.
    EXPECT_FALSE(game.isOnScreen(dialog("exitDialog")));
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    // The menu is awake again: the carousel turns, and the tile opens the dialog once more.
    swipeLeft();
    game.advance(kSettled);
    EXPECT_EQ(ring()[1], kPromoted);
    swipeRight();
    game.advance(kSettled);
    game.tap(kCentreTap.x, kCentreTap.y);
    ASSERT_TRUE(game.isOnScreen(dialog("resumeOrResetDialog")));

    game.press(engine::KeyCode::Enter);
    game.frame();
    EXPECT_TRUE(game.layer<SelectOpponent>());
    EXPECT_EQ(prefs.getInt("FIRSTPLAY", 0), 1) << "resume resets nothing";
}

TEST_F(GameMenuTest, SideButtonsSleepWhileADialogCoversThem) {
    // Without this value the World Cup tile would open the team selection directly, and the second
    // case would have no dialog to test.
    prefs.setInt("FIRSTPLAY", 1);
    const std::function<void()> openDialog[] = {
        [this] { game.back(); },
        [this] {
            turnTo(kWorldCup);
            game.tap(kCentreTap.x, kCentreTap.y);
        },
    };
    for (const auto& open : openDialog) {
        openMenu();
        open();
        game.clearAudio();
        services().clearRecordedCalls();
        for (Vec2 at : {Vec2(68, 633), Vec2(68, 383), Vec2(1208, 633), Vec2(1208, 383)}) game.tap(at.x, at.y);
        // Leaves a wrongly pushed screen enough time to slide in, so that the checks below would
        // notice it.
        game.advance(0.25);
        EXPECT_TRUE(game.layer<GameMenu>());
        EXPECT_EQ(game.director().sceneStackSize(), 1u);
        EXPECT_TRUE(game.effectsPlayed().empty());
        EXPECT_TRUE(services().recordedCalls().empty());
    }
}

// A World Cup under way with India, three fixtures won and the knockouts reached, beside a T20
// career with Ember Bulls at their fourth fixture.
class CareerUnderWayTest : public GameMenuTest {
protected:
    // The two careers mark their state in opposite ways: FIRSTPLAY is 1 once the World Cup is
    // under way, while FIRSTPLAYT20 is false. A restart sets them back to 0 and true.
    CareerUnderWayTest() {
        prefs.setInt("FIRSTPLAY", 1);
        prefs.setString("MYTEAM", "India");
        prefs.setBool("LEVEL0", true);
        prefs.setBool("LEVEL3", true);
        prefs.setBool("IsQuaterFinal", true);
        prefs.setBool("FIRSTPLAYT20", false);
        prefs.setString("MYTEAMT20", "Ember Bulls");
        prefs.setInt("TOTALRUNS", 321);
        auto india = TeamData::createTeamData("India");
        india->setNumWin(3);
        // The number counts from zero, so 3 is the fourth fixture. It is set on the T20 teams in
        // memory and needs saveTeams() to reach the file.
        T20Career::readFor("Ember Bulls").setNextMatch(3);
        T20Career::saveTeams();
        // Confirms that the win count is already in the saved file before a test relies on it.
        // Googletest does not allow its fatal assertions in a constructor, hence EXPECT.
        EXPECT_EQ(savedWins("India"), 3);
    }

    // Reads the file anew on each call, so the checks see what was really saved and not what the
    // game holds in memory. A team that is not in the file gives an empty dictionary.
    engine::PlistDict savedTeam(const std::string& team) const {
        engine::PlistDict saved = engine::readPlistFile(game.writablePath() + "Team.plist").root.asDict();
        return saved.count(team) ? saved.at(team).asDict() : engine::PlistDict();
    }
    int savedNextMatch(const std::string& team) const { return savedTeam(team)["NextMatch"].asInt(); }
    int savedWins(const std::string& team) const { return savedTeam(team)["World Cup"].asDict()["Won"].asInt(); }

    // Opens a new menu and stops at the resume dialog. The lists are cleared last, so the tap that
    // opened it is not counted with the button pressed next.
    void openDialogFor(int tile) {
        openMenu();
        turnTo(tile);
        game.tap(kCentreTap.x, kCentreTap.y);
        ASSERT_TRUE(game.isOnScreen(dialog("resumeOrResetDialog")));
        services().clearRecordedCalls();
        game.clearAudio();
    }
};

TEST_F(CareerUnderWayTest, WorldCupRestartResetsTheWorldCupAndKeepsTheT20Career) {
    openDialogFor(kWorldCup);
    // The carousel is asleep behind the dialog.
    swipeLeft();
    game.advance(kSettled);
    EXPECT_EQ(ring()[1], kWorldCup);

    tapInDialog("resumeOrResetDialog", {276, 153});  // restart

    EXPECT_TRUE(game.layer<Tournament>());
    EXPECT_EQ(nativeCalls("appTracker", "World Cup clicked"), 1);
    EXPECT_EQ(effectCount("sounds/click.mp3"), 1);
    EXPECT_EQ(prefs.getInt("FIRSTPLAY"), 0);
    EXPECT_EQ(prefs.getString("MYTEAM"), "");
    EXPECT_FALSE(prefs.getBool("LEVEL3"));
    EXPECT_FALSE(prefs.getBool("IsQuaterFinal"));
    // LEVEL0 and TOTALRUNS survive the restart, while LEVEL3 and the knockout mark are cleared:
    // the first level stays open and the run total is not part of this World Cup.
    EXPECT_TRUE(prefs.getBool("LEVEL0"));
    EXPECT_EQ(prefs.getInt("TOTALRUNS"), 321);
    EXPECT_EQ(savedWins("India"), 0);
    EXPECT_EQ(savedNextMatch("Ember Bulls"), 3);
    // The default is the opposite of the expected value, so the check also fails if the restart
    // removed the key.
    EXPECT_FALSE(prefs.getBool("FIRSTPLAYT20", true));
    EXPECT_EQ(prefs.getString("MYTEAMT20"), "Ember Bulls");
}

TEST_F(CareerUnderWayTest, T20RestartSendsTheFranchiseBackToItsFirstFixture) {
    openDialogFor(kT20);
    tapInDialog("resumeOrResetDialog", {276, 153});  // restart

    EXPECT_TRUE(game.layer<T20>());
    // The dialog tracks the same label for both leagues, so this is the expected text for T20 as
    // well.
    EXPECT_EQ(nativeCalls("appTracker", "World Cup clicked"), 1);
    EXPECT_EQ(savedNextMatch("Ember Bulls"), 0);
    EXPECT_TRUE(prefs.getBool("FIRSTPLAYT20", false));
    EXPECT_EQ(prefs.getString("MYTEAMT20"), "");
    // The World Cup is not touched.
    EXPECT_EQ(prefs.getInt("FIRSTPLAY"), 1);
    EXPECT_TRUE(prefs.getBool("LEVEL3"));
    EXPECT_EQ(savedWins("India"), 3);
}

TEST_F(CareerUnderWayTest, AfterARestartTheTeamPickersBeginTheCareerTheRestartLeft) {
    // India won its first fixture and Ember Bulls stand at their fourth: a picker handed the
    // career from before the restart would open those fixtures again.
    std::shared_ptr<Match> first = MatchSchedule::createMatchSchedule("India")->getTeamSchedule().at(0);
    // Finishes India's first fixture as a World Cup win, so that the second would be open if the
    // old career were still in use; the checks on isLocked() below depend on it.
    first->setIsWcup(true);
    finish(*first, Outcome::Win);
    struct Case {
        int tile;
        int steps;  // to the career's team on the picker's next arrow
        Vec2 nextArrow, begin;
    };
    const Case cases[] = {{kWorldCup, 0, {1130, 360}, {1115, 59}}, {kT20, 4, {1129, 360}, {1115, 58}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        openDialogFor(c.tile);
        tapInDialog("resumeOrResetDialog", {276, 153});  // restart
        game.advance(0.6);
        // India is the first team shown, so it needs no arrow tap; Ember Bulls come up after four.
        for (int i = 0; i < c.steps; ++i) game.tap(c.nextArrow.x, c.nextArrow.y);
        game.tap(c.begin.x, c.begin.y);
        game.advance(0.6);
        // The two screens are different types, and the cast to their shared base lets the
        // conditional give one pointer. A missing layer stays null and is caught by the assertion
        // below.
        OpponentPicker* picker = c.tile == kWorldCup ? static_cast<OpponentPicker*>(game.layer<SelectOpponent>())
                                                     : game.layer<SelectT20Opponent>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(c.tile == kWorldCup ? game.layer<SelectOpponent>()->view().team
                                      : game.layer<SelectT20Opponent>()->view().team,
                  c.tile == kWorldCup ? "India" : "Ember Bulls");
        // A fresh career has just its first fixture open. After a restart that kept the old
        // progress, fixture 1 would be unlocked as well.
        EXPECT_FALSE(picker->isLocked(0));
        EXPECT_TRUE(picker->isLocked(1));
        EXPECT_EQ(picker->view().pages->currentPageIndex(), 0);
        game.director().reset();
    }
}

TEST_F(CareerUnderWayTest, ResumeOpensWhereEachCareerStands) {
    struct Case {
        int tile;
        bool knockouts;
        std::function<bool(engine::HeadlessGame&)> opened;
    };
    // The T20 case also has the knockout mark set and must still open its own picker, since that
    // mark belongs to the World Cup.
    const Case cases[] = {
        {kWorldCup, true, [](engine::HeadlessGame& g) { return g.layer<CrossMatch>() != nullptr; }},
        {kWorldCup, false, [](engine::HeadlessGame& g) { return g.layer<SelectOpponent>() != nullptr; }},
        {kT20, true, [](engine::HeadlessGame& g) { return g.layer<SelectT20Opponent>() != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.tile << (c.knockouts ? " knockouts" : ""));
        // Set before the menu is opened, since the constructor leaves the mark at true and the
        // second case needs it off.
        prefs.setBool("IsQuaterFinal", c.knockouts);
        // The knockouts are reached with their draw, as the league's last win makes it.
        if (c.knockouts) Match::createMatch()->quaterFinalTeams();
        openDialogFor(c.tile);
        tapInDialog("resumeOrResetDialog", {715, 153});  // resume
        game.frame();
        EXPECT_TRUE(c.opened(game));
        EXPECT_EQ(nativeCalls("appTracker", "World Cup clicked"), 1);
        EXPECT_EQ(prefs.getInt("FIRSTPLAY"), 1);
        EXPECT_EQ(prefs.getString("MYTEAMT20"), "Ember Bulls");
        EXPECT_EQ(savedNextMatch("Ember Bulls"), 3);
        game.director().reset();
    }
}

TEST_F(GameMenuTest, TitleAnimationPlaysOnce) {
    openMenu();
    game.advance(1.0);
    // Makes a test for game.find() that matches sprites by the end of their texture path, so the
    // folder in front does not matter. Nodes without a texture are passed over.
    auto isPicture = [](const char* file) {
        return [file](engine::Node* n) {
            auto* sprite = dynamic_cast<engine::Sprite*>(n);
            return sprite && sprite->getTexture() && sprite->getTexture()->path().ends_with(file);
        };
    };
    engine::Node* ball = game.find(isPicture("velquin_animation/animationball.png"));
    ASSERT_NE(ball, nullptr);
    EXPECT_FLOAT_EQ(ball->position().x, 1000.0f);
    EXPECT_FLOAT_EQ(ball->position().y, 520.0f);
    EXPECT_FLOAT_EQ(ball->scale(), 1.2f);
    engine::Node* bails = game.find(isPicture("velquin_animation/bails8.png"));
    ASSERT_NE(bails, nullptr);  // the last frame stays
    // With no action left on either node after one second, the animation has ended and is not set
    // to repeat.
    EXPECT_EQ(bails->numberOfRunningActions(), 0);
    EXPECT_EQ(ball->numberOfRunningActions(), 0);
    EXPECT_TRUE(game.find(isPicture("velquin_animation/velquin.png")));
}

}  // namespace
