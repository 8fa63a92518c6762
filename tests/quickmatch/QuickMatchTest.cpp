// The quick-match picker and details screens, played through taps on the real screens.

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "competition/Match.h"
#include "data/ListManager.h"
#include "engine/platform/Files.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "screens/QuickMatch.h"
#include "screens/QuickMatchDetails.h"
#include "screens/TossClass.h"
#include "testing/HeadlessGame.h"
#include "tests/support/Documents.h"
#include "tests/support/SpriteSheets.h"

namespace {

// Listed in the order of the picker's indices, so an expected index doubles as a place in this
// list: 4 is South Africa, 7 is West Indies. With fourteen names the indices run from 0 to 13, and
// the wrap tests count on 13 being the last.
const std::vector<std::string> kNames = {"India",       "Australia", "England",     "Pakistan",   "South Africa",
                                         "New Zealand", "Sri Lanka", "West Indies", "Bangladesh", "Afghanistan",
                                         "Ireland",     "Zimbabwe",  "Netherlands", "Scotland"};

// Arrow places by tag (1 A back, 2 A forward, 3 B back, 4 B forward).
const engine::Vec2 kArrows[] = {{}, {62, 350}, {600, 350}, {680, 350}, {1216, 350}};

// Each test opens one of the two screens through openPicker or openDetails, drives it with taps,
// then reads the outcome from the screen's view() or from the shared Match. The openers hand back
// whatever layer is found, possibly null, so tests assert on the pointer before using it.
class QuickMatchScreens : public ::testing::Test {
protected:
    // The list manager is emptied before the documents are installed, so nothing read by an
    // earlier test is left in it. A failed sheet load is fatal here, and gtest then skips the test
    // body but still runs TearDown.
    void SetUp() override {
        ListManager::getInstance()->clearForTests();
        crease_test::installShippedDocuments(game.writablePath());
        ASSERT_TRUE(crease_test::loadSpriteSheets());
    }
    // The list manager is a singleton that outlives the fixture, so it is emptied again for
    // whichever test runs next.
    void TearDown() override { ListManager::getInstance()->clearForTests(); }

    // Opens a new picker with side A on 0 and side B on 1, and lets half a second pass before any
    // tap.
    QuickMatch* openPicker() {
        game.run(QuickMatch::scene());
        game.advance(0.5);
        return game.layer<QuickMatch>();
    }

    // Steps side A or B to the index with taps on its forward arrow.
    void stepTo(QuickMatch* picker, bool sideA, int index) {
        // A full lap is 13 taps, because the other side's team is skipped, so 20 rounds reach any
        // free index. An index held by the other side can't be reached and ends in the failure
        // below, which leaves only this helper, not the calling test.
        for (int guard = 0; guard < 20; ++guard) {
            if ((sideA ? picker->view().a : picker->view().b).index == index) return;
            // The arrow tags double as indices into kArrows, which is why that table begins with
            // an unused entry for 0.
            game.tap(kArrows[sideA ? QuickMatch::kAForward : QuickMatch::kBForward].x, 350);
        }
        FAIL() << "side " << (sideA ? 'A' : 'B') << " never reached " << index;
    }

    // The details screen for a match of the first two teams, settled in place.
    QuickMatchDetails* openDetails() {
        // Tests hold on to this same record through view().match, so whatever the screen writes
        // into it can be checked directly.
        std::shared_ptr<Match> match = Match::createMatch();
        match->setTeamA("India");
        match->setTeamB("Australia");
        game.run(QuickMatchDetails::scene(match));
        // Long enough for the slide-in to finish, so that buttons are tapped where they come to
        // rest. The slide-in test stops at 0.3 s instead to catch the screen still moving.
        game.advance(0.6);
        return game.layer<QuickMatchDetails>();
    }

    // Taps the middle of the node. The point is worked out in the node's own space and then
    // converted, so the offsets of its parents are counted too. A null node fails the test but
    // returns only from this helper.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::Vec2 at = node->convertToWorldSpace({node->contentSize().width / 2, node->contentSize().height / 2});
        game.tap(at.x, at.y);
    }

    // gtest builds a new fixture for each test, so the game exists before SetUp and lasts until
    // after TearDown.
    engine::HeadlessGame game;
};

TEST_F(QuickMatchScreens, StepsWrapRoundAndSkipTheOtherSidesTeam) {
    struct Case {
        const char* what;
        int a, b;   // where the sides stand first
        int arrow;  // the arrow tapped
        int expectA, expectB;
    };
    // Two rules meet in these rows: an index wraps between 0 and 13, and a step landing on the
    // other side's team goes one further the same way. A going back from 0 would land on 13, but
    // with B there it ends on 12.
    const Case cases[] = {
        {"A back from 0", 0, 1, QuickMatch::kABack, 13, 1},
        {"A back from 0 past B on 13", 0, 13, QuickMatch::kABack, 12, 13},
        {"B forward from 13", 2, 13, QuickMatch::kBForward, 2, 0},
        {"B forward from 13 past A on 0", 0, 13, QuickMatch::kBForward, 0, 1},
        {"A forward from 0 past B on 1", 0, 1, QuickMatch::kAForward, 2, 1},
        {"B back from 1 past A on 0", 0, 1, QuickMatch::kBBack, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuickMatch* picker = openPicker();
        ASSERT_NE(picker, nullptr);
        // B first, so A's walk never has to pass it on the way.
        stepTo(picker, false, c.b == 0 ? 13 : c.b);
        // For the row with A on 2 and B on 13, B has already walked from 1 to 13, so A needs just
        // two taps, 0 to 1 to 2.
        stepTo(picker, true, c.a);
        // Returns at once if B already stands in its place; it taps only when B was parked
        // elsewhere to let A through.
        stepTo(picker, false, c.b);
        game.tap(kArrows[c.arrow].x, kArrows[c.arrow].y);
        EXPECT_EQ(picker->view().a.index, c.expectA);
        EXPECT_EQ(picker->view().b.index, c.expectB);
        // The name is checked beside the index, since a step has to update both together.
        EXPECT_EQ(picker->view().a.name, kNames[std::size_t(c.expectA)]);
        EXPECT_EQ(picker->view().b.name, kNames[std::size_t(c.expectB)]);
    }
}

TEST_F(QuickMatchScreens, AWholeLapShowsEveryTeamButTheOpponentsWithItsPicturesAndBars) {
    QuickMatch* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Drops the sounds made while opening, so the count at the end covers the thirteen steps
    // alone.
    game.clearAudio();
    auto& frames = engine::SpriteFrameCache::instance();
    // The expected pictures and powers come from the team document itself, so changing a team's
    // figures there needs no change here.
    const engine::PlistDict teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
    std::set<int> visited;
    // Fourteen teams less the one B holds leave thirteen stops, so the thirteenth tap brings A
    // back to 0.
    for (int i = 0; i < 13; ++i) {
        game.tap(kArrows[QuickMatch::kAForward].x, 350);
        const int a = picker->view().a.index;
        ASSERT_NE(a, picker->view().b.index);
        visited.insert(a);
        const engine::PlistDict entry = teams.at(kNames[std::size_t(a)]).asDict();
        // One base name gives both pictures: the suffix "_team.png" for the team picture and
        // ".png" for the flag.
        const std::string stem = entry.at("Flag").asString();
        EXPECT_EQ(picker->view().a.nameLabel->getString(), kNames[std::size_t(a)]);
        EXPECT_TRUE(picker->view().a.picture->isFrameDisplayed(frames.getSpriteFrameByName(stem + "_team.png")));
        EXPECT_TRUE(picker->view().a.flag->isFrameDisplayed(frames.getSpriteFrameByName(stem + ".png")));
        // Powers are percentages and the bars are scaled by the fraction: a power of 80 must give
        // a scale of 0.8.
        EXPECT_FLOAT_EQ(picker->view().a.battingBar->scaleX(), entry.at("BattingPower").asFloat() / 100.0f);
        EXPECT_FLOAT_EQ(picker->view().a.bowlingBar->scaleX(), entry.at("BowlingPower").asFloat() / 100.0f);
    }
    EXPECT_EQ(picker->view().a.index, 0);
    // Thirteen different indices in thirteen taps means none was shown twice, and the one left out
    // is 1, where B stands.
    EXPECT_EQ(visited.size(), 13u);
    EXPECT_EQ(visited.count(1), 0u);
    // Every step is a carousel click.
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>(13, "sounds/click3.mp3"));
}

TEST_F(QuickMatchScreens, ScreenQuartersStepTheSidesAndAnArrowTapStepsOnce) {
    QuickMatch* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    // Quarter centres: A back, A forward, B back, B forward.
    game.tap(160, 250);
    EXPECT_EQ(picker->view().a.index, 13);
    game.tap(480, 250);
    EXPECT_EQ(picker->view().a.index, 0);
    game.tap(800, 250);
    EXPECT_EQ(picker->view().b.index, 13);
    game.tap(1120, 250);
    EXPECT_EQ(picker->view().b.index, 1);
    // The arrow sits inside a quarter; its menu keeps the touch, so the side moves one place.
    game.tap(kArrows[QuickMatch::kBForward].x, 350);
    // B was on 1. Had the quarter beneath taken the same touch as well, B would have moved on to
    // 3.
    EXPECT_EQ(picker->view().b.index, 2);
    // The two inner arrows, 80 apart, are drawn apart; each answers its own taps.
    std::vector<engine::MenuItemImage*> inner;
    // Picks the two arrows out by tag from all the image buttons on the screen. The size is
    // asserted before indexing, and sorting by x makes the first the left one whatever order the
    // search returned.
    for (auto* item : game.findAllOf<engine::MenuItemImage>())
        if (item->tag() == QuickMatch::kAForward || item->tag() == QuickMatch::kBBack) inner.push_back(item);
    ASSERT_EQ(inner.size(), 2u);
    std::sort(inner.begin(), inner.end(), [](auto* a, auto* b) { return a->position().x < b->position().x; });
    // The left arrow's right edge must stay short of the right arrow's left edge, half a width
    // being counted from each centre.
    EXPECT_LT(inner[0]->position().x + inner[0]->contentSize().width / 2,
              inner[1]->position().x - inner[1]->contentSize().width / 2);
    // This point is 28 left of B's back arrow at 680 but 52 right of A's forward arrow at 600, so
    // B goes from 2 to 1 and A stays.
    game.tap(652, 350);  // inside side B's back arrow only
    EXPECT_EQ(picker->view().b.index, 1);
    EXPECT_EQ(picker->view().a.index, 0);
    // Below the quarters nothing steps.
    game.tap(640, 20);
    EXPECT_EQ(picker->view().a.index, 0);
    EXPECT_EQ(picker->view().b.index, 1);
}

TEST_F(QuickMatchScreens, PlayBuildsTheRecordForTheTwoSidesAndOpensTheDetails) {
    QuickMatch* picker = openPicker();
    ASSERT_NE(picker, nullptr);
    stepTo(picker, false, 7);
    stepTo(picker, true, 4);
    game.clearAudio();
    // Taken before the tap, so the wait measured below runs from the press itself.
    const double pressed = game.director().totalTime();
    game.tap(965, 67);  // play
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    // The choice is fixed once play is pressed: the sides leave with the teams they showed.
    game.tap(160, 250);
    game.tap(965, 67);
    EXPECT_EQ(picker->view().a.index, 4);

    // The limit of 3 s only stops the wait if the details never open; the exact timing is checked
    // next.
    ASSERT_TRUE(game.advanceUntil([&] { return game.layer<QuickMatchDetails>() != nullptr; }, 3.0));
    // VS drops in, 0.2 s later the panels leave, 1.0 s after that the details open.
    EXPECT_NEAR(game.director().totalTime() - pressed, 1.2, 0.05);
    const std::shared_ptr<Match>& match = game.layer<QuickMatchDetails>()->view().match;
    ASSERT_TRUE(match);
    EXPECT_EQ(match->getTeamA()->getTeamName(), "South Africa");
    EXPECT_EQ(match->getTeamB()->getTeamName(), "West Indies");
    // Length and time of day are still blank at this point, because they are chosen on the details
    // screen.
    EXPECT_EQ(match->getOver(), 0);
    EXPECT_EQ(match->getdaynight(), "");
}

TEST_F(QuickMatchScreens, LeavingThePickerEmptiesTheTextureCacheAndBackGoesToTheMenu) {
    ASSERT_NE(openPicker(), nullptr);
    // Without something in the cache beforehand, finding the picture gone later would prove
    // nothing.
    ASSERT_GT(engine::TextureCache::instance().size(), 0u);
    game.clearAudio();
    game.back();
    game.frame();
    EXPECT_NE(game.layer<GameMenu>(), nullptr);
    EXPECT_EQ(game.effectsPlayed().front(), "sounds/click.mp3");
    // Only what the new menu loaded is cached: the picker's own pictures are gone.
    EXPECT_FALSE(engine::TextureCache::instance().hasTexture("quick_match.jpg"));

    // A second visit, this time left by the button on the screen instead of the back key.
    ASSERT_NE(openPicker(), nullptr);
    game.tap(286, 67);  // back button
    game.frame();
    EXPECT_NE(game.layer<GameMenu>(), nullptr);
}

TEST_F(QuickMatchScreens, PlayWithoutChoicesGivesAFiveOverDayMatchAndPushesTheToss) {
    QuickMatchDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    // The test keeps its own share of the record, to compare it with the one the toss receives.
    std::shared_ptr<Match> match = details->view().match;
    tapNode(details->view().playButton);
    game.frame();
    EXPECT_EQ(match->getOver(), 5);
    EXPECT_EQ(match->getdaynight(), "day");
    EXPECT_FLOAT_EQ(match->getTime(), 10.0f);
    EXPECT_FALSE(match->getIsWcup());
    // The toss lies over the details, which wait underneath for its back button.
    TossClass* toss = game.layer<TossClass>();
    ASSERT_NE(toss, nullptr);
    EXPECT_EQ(toss->view().match, match);
    EXPECT_EQ(game.director().sceneStackSize(), 2u);
    game.back();
    game.frame();
    // The same pointer as before shows the details screen was uncovered again, not built anew.
    EXPECT_EQ(game.layer<QuickMatchDetails>(), details);
}

TEST_F(QuickMatchScreens, TwoPlayPressesInOneFramePushOneTossAndPlayWorksAgainAfterItsBack) {
    QuickMatchDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    // Worked out once with the screen at rest, since both visits press the same spot.
    const engine::Vec2 play = details->view().playButton->convertToWorldSpace(
        {details->view().playButton->contentSize().width / 2, details->view().playButton->contentSize().height / 2});
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        // Queues two whole taps, began and ended twice over, before any frame runs, so the second
        // press arrives before the toss can cover the button.
        for (int press = 0; press < 2; ++press) {
            for (auto type : {engine::WindowEvent::Type::TouchBegan, engine::WindowEvent::Type::TouchEnded})
                game.queueTouch(type, play.x, play.y);
        }
        game.frame();
        game.frame();
        ASSERT_NE(game.layer<TossClass>(), nullptr);
        // Details and toss make two scenes; a second push would make three. The second visit then
        // shows that whatever blocks the repeated press is lifted once the toss is left.
        EXPECT_EQ(game.director().sceneStackSize(), 2u);
        game.back();
        game.frame();
        EXPECT_EQ(game.layer<QuickMatchDetails>(), details);
        EXPECT_EQ(game.director().sceneStackSize(), 1u);
    }
}

TEST_F(QuickMatchScreens, OversButtonsSetTheLengthAndMoveTheGlow) {
    struct Case {
        QuickMatchDetails::OversTag tag;
        int overs;
        float x;
    };
    // Five overs is also what play gives when nothing is chosen, so it comes last, after ten overs
    // has moved the length and the glow away from it.
    const Case cases[] = {{QuickMatchDetails::kSuperOver, 1, 202},
                          {QuickMatchDetails::kTenOvers, 10, 1081},
                          {QuickMatchDetails::kFiveOvers, 5, 642}};
    QuickMatchDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overs);
        tapNode(details->view().oversButton(c.tag));
        EXPECT_EQ(details->view().match->getOver(), c.overs);
        EXPECT_EQ(details->view().oversText, std::to_string(c.overs));
        EXPECT_FLOAT_EQ(details->view().highlight->position().x, c.x);
    }
    // The loop left the length at 5, so reading 1 after play shows that the choice is kept and not
    // replaced by the default of five.
    tapNode(details->view().oversButton(QuickMatchDetails::kSuperOver));
    tapNode(details->view().playButton);
    EXPECT_EQ(details->view().match->getOver(), 1);
}

TEST_F(QuickMatchScreens, APressDuringTheSlideInLeavesTheGlowBehindTheChoice) {
    std::shared_ptr<Match> match = Match::createMatch();
    game.run(QuickMatchDetails::scene(match));
    game.advance(0.3);
    auto* details = game.layer<QuickMatchDetails>();
    // Calls the handler directly, so the check doesn't depend on where the moving button happens
    // to be at 0.3 s.
    details->oversClicked(details->view().oversButton(QuickMatchDetails::kTenOvers));
    game.advance(0.5);
    // This is the resting place of the ten overs glow, so the rest of the slide-in must not carry
    // it elsewhere.
    EXPECT_FLOAT_EQ(details->view().highlight->position().x, 1081);
}

TEST_F(QuickMatchScreens, DayNightTogglesOnItsOwnButtonOnly) {
    QuickMatchDetails* details = openDetails();
    ASSERT_NE(details, nullptr);
    std::shared_ptr<Match> match = details->view().match;
    auto& frames = engine::SpriteFrameCache::instance();
    // From here each toggle adds exactly one click, so two toggles give two effects and the missed
    // tap at the end must leave the count at two.
    game.clearAudio();

    tapNode(details->view().dayNightButton);
    EXPECT_FALSE(details->view().isDay);
    EXPECT_EQ(match->getdaynight(), "night");
    EXPECT_FLOAT_EQ(match->getTime(), 14.0f);
    EXPECT_TRUE(details->view().dayNightButton->isFrameDisplayed(frames.getSpriteFrameByName("nightbtn.png")));

    tapNode(details->view().dayNightButton);
    EXPECT_TRUE(details->view().isDay);
    EXPECT_EQ(match->getdaynight(), "day");
    EXPECT_FLOAT_EQ(match->getTime(), 10.0f);
    EXPECT_TRUE(details->view().dayNightButton->isFrameDisplayed(frames.getSpriteFrameByName("daybtn.png")));
    EXPECT_EQ(game.effectsPlayed().size(), 2u);

    // Just outside the button: nothing toggles, no click.
    engine::Rect box = details->view().dayNightButton->boundingBox();
    // One unit to the left of the button's edge, at half its height.
    game.tap(box.origin.x - 1, box.origin.y + box.size.height / 2);
    EXPECT_TRUE(details->view().isDay);
    EXPECT_EQ(game.effectsPlayed().size(), 2u);
}

TEST_F(QuickMatchScreens, BackFromTheDetailsStartsTheTeamChoiceAgain) {
    // The first round leaves by the button and the second by the back key; both must open a picker
    // at its starting places, 0 and 1.
    for (bool key : {false, true}) {
        QuickMatchDetails* details = openDetails();
        ASSERT_NE(details, nullptr);
        if (key)
            game.back();
        else
            tapNode(details->view().backButton);
        game.frame();
        QuickMatch* picker = game.layer<QuickMatch>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->view().a.index, 0);
        EXPECT_EQ(picker->view().b.index, 1);
    }
}

}  // namespace
