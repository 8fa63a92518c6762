/*
 * Runs the points table screen in a headless game and checks the standings behind it, the rows it
 * draws, its group headers and its way on to the fixture picker. Tests write team records and the
 * player's team before opening the screen, because the career is read at that moment and handed to
 * the scene. Building the scene fills the static lists gVA and gVB from the weakest team up, so
 * the last name belongs to the highest row. Row checks find nodes by exact position, with rows 100
 * units apart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "competition/PointTable.h"
#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/ScrollView.h"
#include "screens/SelectOpponent.h"
#include "testing/HeadlessGame.h"
#include "tests/support/Documents.h"
#include "tests/support/SpriteSheets.h"

using engine::PlistDict;
using engine::PlistValue;

namespace {

class PointTableScreen : public ::testing::Test {
protected:
    // The document manager is cleared before the files are installed, so team records from an
    // earlier test are not carried over. A failed assertion in SetUp makes the framework skip the
    // test body.
    void SetUp() override {
        ListManager::getInstance()->clearForTests();
        crease_test::installShippedDocuments(game.writablePath());
        ASSERT_TRUE(crease_test::loadSpriteSheets());
    }

    // Changes a nested copy and stores each level back in turn; without the closing resetMap the
    // edit would stay in the copies. Lost and Tie keep their values, so the numbers given need not
    // add up.
    static void setRecord(const std::string& team, int matches, int won, int points) {
        PlistDict teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
        PlistDict entry = teams[team].asDict();
        PlistDict record = entry["World Cup"].asDict();
        record["Matches"] = PlistValue(matches);
        record["Won"] = PlistValue(won);
        record["Points"] = PlistValue(points);
        entry["World Cup"] = PlistValue(record);
        teams[team] = PlistValue(entry);
        ListManager::getInstance()->resetMap(teams, kTeamDocument.key);
    }

    // Reads the career afresh on each call, so records and preferences must be set before it. The
    // returned layer goes away with its scene; don't use the pointer after a scene change.
    PointTable* open() {
        game.run(PointTable::scene(WorldCupCareer::read()));
        game.frame();
        return game.layer<PointTable>();
    }

    // The text of the label at this place in the group's rows.
    std::string rowText(PointTable* table, int group, float x, float y) {
        for (engine::Label* label : game.findAllOf<engine::Label>(table->view().groupView[group]))
            if (label->position().x == x && label->position().y == y) return label->getString();
        // A misplaced cell gives the caller this text, which shows up as a readable mismatch. The
        // float comparison above is exact, so callers must pass the layout's own coordinates.
        return "(none)";
    }

    static std::vector<std::string> names(const std::vector<PlistValue>& list) {
        std::vector<std::string> out;
        for (const PlistValue& v : list) out.push_back(v.asString());
        return out;
    }

    engine::HeadlessGame game;
};

TEST_F(PointTableScreen, BuildingTheTableRefillsTheStandingsInReverseListOrderAtCareerStart) {
    // A leftover name shows whether the static list is emptied before it is refilled; if names
    // were appended, "stale" would still lead.
    PointTable::gVA = {PlistValue("stale")};
    ASSERT_NE(open(), nullptr);
    // Indices 12, 11, 10, 9, 8, 7, 4 and 5, 3, 13, 6, 1, 2, 0 of the team list.
    EXPECT_EQ(names(PointTable::gVA), (std::vector<std::string>{"Netherlands", "Zimbabwe", "Ireland", "Afghanistan",
                                                                "Bangladesh", "West Indies", "South Africa"}));
    EXPECT_EQ(names(PointTable::gVB), (std::vector<std::string>{"New Zealand", "Pakistan", "Scotland", "Sri Lanka",
                                                                "Australia", "England", "India"}));
}

TEST_F(PointTableScreen, RowsShowEachTeamsNumbersWithTheMostPointsHighest) {
    setRecord("Ireland", 2, 2, 6);
    setRecord("Zimbabwe", 2, 1, 3);
    PointTable* table = open();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(PointTable::gVA.back().asString(), "Ireland");
    EXPECT_EQ(PointTable::gVA[5].asString(), "Zimbabwe");

    // Row 6 (y = 600) is Ireland's, row 5 Zimbabwe's, row 0 the Netherlands' (nothing yet).
    EXPECT_EQ(rowText(table, 0, 1134, 750), "6");
    // Column positions follow the header: x 322 is Match, 526 Tie, 927 Won and 1134 Points.
    // Numbers sit at y = 150 + 100 * row, so row 6 is at 750 and row 0 at 150.
    EXPECT_EQ(rowText(table, 0, 322, 750), "2");
    EXPECT_EQ(rowText(table, 0, 927, 750), "2");
    EXPECT_EQ(rowText(table, 0, 1134, 650), "3");
    EXPECT_EQ(rowText(table, 0, 1134, 150), "0");
    EXPECT_EQ(rowText(table, 0, 526, 150), "0");
    // Ireland's badge and name head the top row; every row names its team.
    auto* flag = dynamic_cast<engine::Sprite*>(game.find(
        [](engine::Node* n) { return n->position().x == 68 && n->position().y == 760; }, table->view().groupView[0]));
    ASSERT_NE(flag, nullptr);
    EXPECT_TRUE(flag->isFrameDisplayed(engine::SpriteFrameCache::instance().getSpriteFrameByName("ireland (2).png")));
    for (int row = 0; row < 7; ++row) {
        const std::string team = PointTable::gVA[std::size_t(row)].asString();
        engine::Label* name = game.findLabel(team, table->view().groupView[0]);
        ASSERT_NE(name, nullptr) << team;
        EXPECT_EQ(name->position().y, 156.0f + 100.0f * float(row)) << team;
        // Left of the first column's divider, however long the name.
        EXPECT_LE(name->convertToWorldSpace({name->contentSize().width, 0}).x, 232.0f) << team;
    }
    // The header reads Match, Tie, Lost, Won, Points from the left.
    for (const char* title : {"Match", "Tie", "Lost", "Won", "Points"})
        EXPECT_TRUE(game.hasVisibleLabel(title)) << title;
}

TEST_F(PointTableScreen, ThePlayersRowIsEdgedInGoldAndInSightWhereverItStands) {
    auto rowOf = [this](PointTable* table, int group, float y) {
        return dynamic_cast<engine::Sprite*>(
            game.find([&](engine::Node* n) { return n->position().x == 640 && n->position().y == y; },
                      table->view().groupView[group]));
    };
    auto& frames = engine::SpriteFrameCache::instance();
    // Bangladesh, level with four others at the foot of the first group, then at its top.
    for (int points : {0, 9}) {
        SCOPED_TRACE(points);
        engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, "Bangladesh");
        // Dividing by 3 gives the wins, 0 or 3. Ireland and Zimbabwe have 3 points each, so
        // Bangladesh is below both in the first pass and leads in the second.
        setRecord("Bangladesh", 3, points / 3, points);
        setRecord("Ireland", 3, 1, 3);
        setRecord("Zimbabwe", 3, 1, 3);
        PointTable* table = open();
        ASSERT_NE(table, nullptr);
        const auto& standings = PointTable::gVA;
        // With 0 points several teams are level, so the row is looked up instead of assumed; 9
        // points put it at index 6.
        const int row =
            int(std::find(standings.begin(), standings.end(), PlistValue("Bangladesh")) - standings.begin());
        for (int r = 0; r < 7; ++r) {
            engine::Sprite* tab = rowOf(table, 0, 160.0f + 100.0f * float(r));
            ASSERT_NE(tab, nullptr) << r;
            EXPECT_TRUE(tab->isFrameDisplayed(frames.getSpriteFrameByName(r == row ? "tab_mine.png" : "tab.png"))) << r;
        }
        // Whole between the footer (up to 72) and the top of the view (420).
        engine::Sprite* mine = rowOf(table, 0, 160.0f + 100.0f * float(row));
        // World coordinates include the scroll offset. The visible band is 420 - 72 = 348 high and
        // rows are 100 apart, so seven rows cannot fit and the view must be scrolled for the row
        // to be in sight in both passes.
        const float bottom = mine->convertToWorldSpace({0, 0}).y;
        const float top = mine->convertToWorldSpace({0, mine->contentSize().height}).y;
        EXPECT_GE(bottom, 72.0f);
        EXPECT_LE(top, 420.0f);
        // Nobody else's row is marked in the other group.
        for (int r = 0; r < 7; ++r)
            EXPECT_TRUE(
                rowOf(table, 1, 160.0f + 100.0f * float(r))->isFrameDisplayed(frames.getSpriteFrameByName("tab.png")));
    }
}

TEST_F(PointTableScreen, TheTableOpensOnThePlayersGroup) {
    const std::pair<const char*, int> cases[] = {{"India", 1}, {"Ireland", 0}, {"", 0}};
    for (const auto& [team, group] : cases) {
        SCOPED_TRACE(team);
        engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, team);
        PointTable* table = open();
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->view().groupView[group]->isVisible(), true);
        EXPECT_EQ(table->view().groupHeader[group]->isVisible(), true);
        // Groups are numbered 0 and 1, so 1 - group is the other one. Header and view must switch
        // together.
        EXPECT_EQ(table->view().groupView[1 - group]->isVisible(), false);
        EXPECT_EQ(table->view().groupHeader[1 - group]->isVisible(), false);
    }
}

TEST_F(PointTableScreen, TouchingAGroupHeaderSwitchesGroupsAndTheGapBetweenThemDoesNothing) {
    PointTable* table = open();
    ASSERT_NE(table, nullptr);
    struct Touch {
        float x, y;
        int shownAfter;  // the group shown once the touch has ended
    };
    // The touches run in order on one table, so an entry that should do nothing expects the group
    // left by the one before: x 638 expects 1 because the touch at 640 had just shown the second
    // group. The headers span x 0 to 636 and 640 to 1276, y 485 to 600, edges included. A header
    // answers touches even while its own node is hidden.
    const Touch touches[] = {
        {640, 485, 1},                     // the second header's bottom-left corner
        {638, 540, 1},                     // between the two headers
        {636, 600, 0},                     // the first header's top-right corner
        {639.5f, 500, 0}, {1276, 600, 1},  // the second header's top-right corner
        {100, 484, 1},                     // just below the headers
        {1277, 540, 1},                    // just right of the second header
        {0, 485, 0},      {300, 601, 0},   // just above
    };
    for (const Touch& t : touches) {
        game.tap(t.x, t.y);
        EXPECT_EQ(table->view().groupView[0]->isVisible(), t.shownAfter == 0) << t.x << "," << t.y;
        EXPECT_EQ(table->view().groupHeader[0]->isVisible(), t.shownAfter == 0) << t.x << "," << t.y;
        EXPECT_EQ(table->view().groupView[1]->isVisible(), t.shownAfter == 1) << t.x << "," << t.y;
        EXPECT_EQ(table->view().groupHeader[1]->isVisible(), t.shownAfter == 1) << t.x << "," << t.y;
    }
}

TEST_F(PointTableScreen, ContinueOpensTheFixturePickerOfThePlayersTeamWithoutASound) {
    engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, "Ireland");
    ASSERT_NE(open(), nullptr);
    // Checked before the tap, because the later check that the texture is gone would prove nothing
    // had it never been loaded.
    ASSERT_TRUE(engine::TextureCache::instance().hasTexture("point_screen.jpg"));
    // Sounds from opening the screen are dropped, so the list checked below holds what followed
    // the tap.
    game.clearAudio();

    game.tap(640, 33);
    game.frames(2);
    ASSERT_NE(game.layer<SelectOpponent>(), nullptr);
    EXPECT_EQ(game.layer<SelectOpponent>()->view().team, "Ireland");
    EXPECT_EQ(game.layer<PointTable>(), nullptr);
    EXPECT_TRUE(game.effectsPlayed().empty());
    // The table is gone and took its pictures out of the cache.
    EXPECT_FALSE(engine::TextureCache::instance().hasTexture("point_screen.jpg"));
}

TEST_F(PointTableScreen, ShowsAndHandsOnTheCareerItIsGivenWhateverTheDocumentsSayNow) {
    setRecord("Ireland", 2, 2, 6);
    engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, "Ireland");
    // The career is taken while Ireland has 6 points and is the player's team; both are then
    // overwritten. open() would read the documents again, so the scene is run directly with the
    // kept copy, and Ireland on top with "6" shows that the screen used it.
    const WorldCupCareer career = WorldCupCareer::read();
    setRecord("Ireland", 0, 0, 0);
    engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, "Scotland");

    game.run(PointTable::scene(career));
    game.frame();
    PointTable* table = game.layer<PointTable>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(PointTable::gVA.back().asString(), "Ireland");
    EXPECT_EQ(rowText(table, 0, 1134, 750), "6");
    game.tap(640, 33);
    game.frames(2);
    ASSERT_NE(game.layer<SelectOpponent>(), nullptr);
    EXPECT_EQ(game.layer<SelectOpponent>()->view().team, "Ireland");
}

}  // namespace
