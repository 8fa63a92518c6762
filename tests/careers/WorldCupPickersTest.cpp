// The World Cup team picker and fixture picker: the carousel, starting a career, the fixture
// locks worked out from the recorded winners, the locked message, and the ways back.

#include <algorithm>
#include <cstdio>
#include <utility>

#include "career/WorldCupPreferenceFields.h"
#include "screens/CrossMatch.h"
#include "screens/GameMenu.h"
#include "screens/SelectOpponent.h"
#include "screens/TossClass.h"
#include "screens/Tournament.h"
#include "tests/careers/CareerScreens.h"

namespace {

// Matches must be exact, so counting "sounds/click.mp3" leaves out "sounds/click3.mp3"; the result
// is an int so it compares with plain literals.
int count(const std::vector<std::string>& list, const std::string& item) {
    return int(std::count(list.begin(), list.end(), item));
}

// Fixture for the team carousel. Its helpers look the layer up again on each call, because a test
// may open several pickers in turn and a kept pointer would belong to an earlier scene.
class TeamPicker : public CareerScreens {
protected:
    Tournament* picker() { return game.layer<Tournament>(); }
    engine::MenuItemImage* arrow(int tag) {
        return static_cast<engine::MenuItemImage*>(game.find(
            [tag](engine::Node* n) { return n->tag() == tag && dynamic_cast<engine::MenuItemImage*>(n) != nullptr; }));
    }
    // The label, both pictures and both bars show the team at this carousel place.
    void expectShowing(int index) {
        // Expected values come from the registered documents at the time of the call, so the check
        // still holds after a test reorders the lists. Names and Flags are parallel: one index
        // picks both the name and the picture stem.
        engine::PlistDict about = ListManager::getInstance()->GetPlistData(kAboutDocument.key);
        engine::PlistDict teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
        const std::string name = about["Names"].asArray().at(std::size_t(index)).asString();
        const std::string stem = about["Flags"].asArray().at(std::size_t(index)).asString();
        EXPECT_EQ(picker()->view().index, index);
        EXPECT_EQ(picker()->chosenTeam(), name);
        EXPECT_EQ(picker()->view().shownName->getString(), name);
        EXPECT_TRUE(game.hasVisibleLabel(name)) << "the player reads the name on the panel";
        EXPECT_TRUE(shows(picker()->view().teamPicture, stem + "_team.png")) << name;
        EXPECT_TRUE(shows(picker()->view().flag, stem + ".png")) << name;
        EXPECT_FLOAT_EQ(picker()->view().battingBar->scaleX(), teams[name].asDict()["BattingPower"].asFloat() / 100.0f);
        EXPECT_FLOAT_EQ(picker()->view().bowlingBar->scaleX(), teams[name].asDict()["BowlingPower"].asFloat() / 100.0f);
    }
};

TEST_F(TeamPicker, OpensOnIndiaWithItsPicturesAndBarsOnThePanel) {
    ASSERT_NE(open<Tournament>(Tournament::scene(WorldCupCareer::read())), nullptr);
    expectShowing(0);
    EXPECT_FLOAT_EQ(picker()->view().panel->scale(), 1.0f);
    EXPECT_EQ(picker()->view().teamPicture->parent(), picker()->view().panel);
    EXPECT_EQ(picker()->view().battingBar->parent(), picker()->view().panel);
    EXPECT_EQ(picker()->view().beginButton->position(), engine::Vec2(1115, 59));
    EXPECT_EQ(picker()->view().backButton->position(), engine::Vec2(166, 59));
}

TEST_F(TeamPicker, OpensOnTheFirstListedTeamWhateverTheListsOrder) {
    // Australia listed first: the name on show and the team begin starts agree with the pictures.
    engine::PlistDict about = ListManager::getInstance()->GetPlistData(kAboutDocument.key);
    // Both lists are swapped together because they are matched by index; swapping Names alone
    // would pair Australia with India's pictures.
    for (const char* list : {"Names", "Flags"}) {
        engine::PlistArray entries = about[list].asArray();
        std::swap(entries.at(0), entries.at(1));
        // The swap worked on a local array, so it has to be stored back in the dictionary, and the
        // dictionary registered again below, before the picker opens.
        about[list] = engine::PlistValue(entries);
    }
    ListManager::getInstance()->resetMap(about, kAboutDocument.key);

    ASSERT_NE(open<Tournament>(Tournament::scene(WorldCupCareer::read())), nullptr);
    expectShowing(0);
    EXPECT_EQ(picker()->view().shownName->getString(), "Australia");
    tapOn(picker()->view().beginButton);
    game.frame();
    ASSERT_NE(game.layer<SelectOpponent>(), nullptr);
    EXPECT_EQ(game.layer<SelectOpponent>()->view().team, "Australia");
}

TEST_F(TeamPicker, StepsWrapRoundTheFourteenTeamsByArrowOrScreenHalf) {
    open<Tournament>(Tournament::scene(WorldCupCareer::read()));
    // Each step goes on from where the last one left the carousel, so the rows cannot be
    // reordered. From 0, the previous arrow wraps to 13 and the next arrow wraps back to 0.
    struct Step {
        const char* how;
        int expected;
    } steps[] = {
        {"previous arrow", 13}, {"next arrow", 0}, {"next arrow", 1}, {"left half", 0},
        {"left half", 13},      {"right half", 0}, {"right half", 1}, {"below the band", 1},
    };
    for (const Step& s : steps) {
        game.clearAudio();
        const std::string how = s.how;
        if (how == "previous arrow") tapOn(arrow(Tournament::kPrevious));
        if (how == "next arrow") tapOn(arrow(Tournament::kNext));
        if (how == "left half") game.tap(400, 300);
        if (how == "right half") game.tap(900, 500);
        // This tap lies under the area that turns the carousel: the place must stay at 1 and no
        // step sound may play.
        if (how == "below the band") game.tap(640, 100);
        SCOPED_TRACE(how);
        expectShowing(s.expected);
        EXPECT_EQ(count(game.effectsPlayed(), "sounds/click3.mp3"), how == "below the band" ? 0 : 1);
    }
}

TEST_F(TeamPicker, BeginStartsTheCareerWithTheTeamOnShow) {
    // The steps go backwards from India at 0: one wraps to 13, Scotland, and three pass 13 and 12
    // to end on 11, Zimbabwe.
    struct Case {
        int previousSteps;
        const char* team;
    } cases[] = {{0, "India"}, {1, "Scotland"}, {3, "Zimbabwe"}};
    for (const Case& c : cases) {
        freshCareer();
        open<Tournament>(Tournament::scene(WorldCupCareer::read()));
        for (int i = 0; i < c.previousSteps; ++i) game.tap(300, 300);
        // The carousel taps play a sound of their own, so they are cleared before the button is
        // pressed; the check below wants one click and nothing else.
        game.clearAudio();
        tapOn(picker()->view().beginButton);
        game.frame();
        EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
        EXPECT_EQ(prefs().getInt(PreferenceKeys::kFirstPlay), 1);
        ASSERT_NE(game.layer<SelectOpponent>(), nullptr) << c.team;
        EXPECT_EQ(game.layer<SelectOpponent>()->view().team, c.team);
        EXPECT_EQ(prefs().getString(PreferenceKeys::kMyTeam), c.team);
    }
}

TEST_F(TeamPicker, BackButtonAndBackKeyBothReturnToTheMainMenu) {
    for (bool key : {false, true}) {
        open<Tournament>(Tournament::scene(WorldCupCareer::read()));
        game.clearAudio();
        if (key)
            game.back();
        else
            tapOn(picker()->view().backButton);
        game.frame();
        EXPECT_NE(game.layer<GameMenu>(), nullptr) << (key ? "key" : "button");
        EXPECT_EQ(count(game.effectsPlayed(), "sounds/click.mp3"), 1);
    }
}

// Fixture for the pages of league matches. Results have to be played into the career before
// openFor() is called, because the career is read at that moment and the locks are worked out from
// it.
class FixturePicker : public CareerScreens {
protected:
    SelectOpponent* picker() { return game.layer<SelectOpponent>(); }
    SelectOpponent* openFor(const std::string& team) {
        return open<SelectOpponent>(SelectOpponent::scene(WorldCupCareer::read(), team));
    }
    // One entry per page in page order, true meaning locked, so a whole state can be compared at
    // once.
    std::vector<bool> locks() {
        std::vector<bool> out;
        for (int i = 0; i < SelectOpponent::kPageCount; ++i) out.push_back(picker()->isLocked(i));
        return out;
    }
    void pressBringItOn() {
        tapOn(picker()->view().playButton);
        game.frame();
    }
};

TEST_F(FixturePicker, AFreshCareerOpensOnlyTheFirstFixtureAndStartsThere) {
    ASSERT_NE(openFor("Australia"), nullptr);
    EXPECT_TRUE(prefs().getBool(PreferenceKeys::kLevel0));
    EXPECT_EQ(prefs().getString(PreferenceKeys::kMyTeam), "Australia");
    EXPECT_EQ(locks(), (std::vector<bool>{false, true, true, true, true, true}));
    EXPECT_EQ(picker()->view().lockedCount, 5);
    EXPECT_EQ(picker()->view().pages->currentPageIndex(), 0);
    EXPECT_FLOAT_EQ(picker()->view().pages->scale(), 1.0f);

    // Each page is titled for its place and shows its own opponent.
    auto schedule = MatchSchedule::createMatchSchedule("Australia");
    for (int i = 0; i < 6; ++i) {
        engine::Node* page = picker()->view().pages->page(std::size_t(i));
        // Sixteen characters are ample: "Match 06" needs eight and the terminator. The page index
        // starts at 0 and the title at 1.
        char title[16];
        std::snprintf(title, sizeof title, "Match 0%d", i + 1);
        EXPECT_NE(game.findLabel(title, page), nullptr) << title;
        // The search is confined to this page, as a match on a neighbouring page would hide a
        // wrong opponent here.
        EXPECT_NE(game.findLabel(schedule->getOppositeName(i), page), nullptr) << title;
        const std::string flag = TeamData::createTeamData(schedule->getOppositeName(i))->getFlag();
        auto* picture = static_cast<engine::Sprite*>(game.find(
            [&](engine::Node* n) { return shows(dynamic_cast<engine::Sprite*>(n), flag + "_team.png"); }, page));
        EXPECT_NE(picture, nullptr) << title;
    }
}

TEST_F(FixturePicker, WinsOpenTheFollowingFixturesAndThePickerOpensOnTheFurthest) {
    // Wins in fixtures 0, 1 and 2 open 1, 2 and 3, so 4 and 5 stay locked and the picker starts on
    // page 3.
    for (int i = 0; i < 3; ++i) playLeague("India", i, Outcome::Win);
    openFor("India");
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(prefs().getBool(WorldCupPreferenceFields::kOpen[n].key), n <= 3) << n;
    EXPECT_EQ(locks(), (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(picker()->view().lockedCount, 2);
    EXPECT_EQ(picker()->view().pages->currentPageIndex(), 3);
    EXPECT_FLOAT_EQ(picker()->view().marker->position().x, SelectOpponent::kMarkerX[3]);
}

TEST_F(FixturePicker, ALostOrTiedFixtureKeepsTheNextLockedAndCanBePlayedAgain) {
    for (Outcome outcome : {Outcome::Loss, Outcome::Tie}) {
        freshCareer();
        // Three wins open fixture 3; its loss or tie must then neither open 4 nor close 3.
        for (int i = 0; i < 3; ++i) playLeague("South Africa", i, Outcome::Win);
        playLeague("South Africa", 3, outcome);
        openFor("South Africa");
        EXPECT_TRUE(picker()->isLocked(4));
        EXPECT_FALSE(picker()->isLocked(3));
        EXPECT_EQ(picker()->view().pages->currentPageIndex(), 3);

        // Taken before the press so that the toss can be shown to hold this very record, not an
        // equal copy.
        std::shared_ptr<Match> fixture = picker()->view().fixtures.at(3);
        pressBringItOn();
        TossClass* toss = game.layer<TossClass>();
        ASSERT_NE(toss, nullptr);
        EXPECT_EQ(toss->view().match, fixture);
        EXPECT_TRUE(fixture->getIsWcup());
        EXPECT_EQ(fixture->getOver(), 5);
        // The picker waits underneath for the toss's back.
        EXPECT_EQ(game.director().sceneStackSize(), 2u);
        game.director().reset();
    }
}

TEST_F(FixturePicker, ALockedFixtureOnlyShowsTheMessageAgainAndAgain) {
    openFor("Netherlands");
    auto* next = static_cast<engine::MenuItemImage*>(game.find([](engine::Node* n) {
        return n->tag() == SelectOpponent::kNextPage && dynamic_cast<engine::MenuItemImage*>(n);
    }));
    game.clearAudio();
    tapOn(next);
    game.advance(0.5);
    ASSERT_EQ(picker()->view().pages->currentPageIndex(), 1);
    EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click3.mp3"});
    EXPECT_FLOAT_EQ(picker()->view().marker->position().x, SelectOpponent::kMarkerX[1]);

    // Each press adds a label and earlier ones stay in the tree, so the number found equals the
    // number of presses. The stack stays at one scene because no toss is pushed.
    for (int press = 1; press <= 3; ++press) {
        pressBringItOn();
        EXPECT_EQ(game.findAll([](engine::Node* n) {
                          auto* label = dynamic_cast<engine::Label*>(n);
                          return label && label->getString() == "LEVEL LOCKED";
                      })
                      .size(),
                  std::size_t(press));
        EXPECT_EQ(game.director().sceneStackSize(), 1u);
        EXPECT_NE(game.layer<SelectOpponent>(), nullptr);
    }
    engine::Label* last = picker()->view().lockedMessage.get();
    EXPECT_EQ(last->textColor(), engine::Color::black());
    EXPECT_EQ(last->localZOrder(), 50);
    // Two samples of the fade: shortly after the last press the label is still nearly opaque, and
    // after 0.2 + 1.1 = 1.3 seconds it is past the 1.2 second fade.
    game.advance(0.2);
    EXPECT_GT(last->opacity(), 200);
    game.advance(1.1);
    EXPECT_EQ(last->opacity(), 0) << "faded out after 1.2 s";
}

TEST_F(FixturePicker, TheBackKeyReturnsToTheTeamPickerAndTheBackButtonToTheMenu) {
    openFor("England");
    game.back();
    game.frame();
    EXPECT_NE(game.layer<Tournament>(), nullptr);

    openFor("England");
    tapOn(picker()->view().backButton);
    game.frame();
    EXPECT_NE(game.layer<GameMenu>(), nullptr);
}

TEST_F(FixturePicker, TheMenuResumesAtTheFixturesUntilTheLeagueIsOverThenAtTheBracket) {
    // These are values the two pickers store when a career starts; they are written directly
    // because the menu is opened without going through them.
    prefs().setInt(PreferenceKeys::kFirstPlay, 1);
    prefs().setString(PreferenceKeys::kMyTeam, "Ireland");
    for (int wins = 0; wins <= 6; wins += 3) {
        SCOPED_TRACE(std::to_string(wins) + " wins");
        // One career carries through all passes, so each pass plays just the fixtures still to be
        // won: none, then 0 to 2, then 3 to 5.
        for (int i = wins == 6 ? 3 : 0; i < wins; ++i) playLeague("Ireland", i, Outcome::Win);
        GameMenu* menu = open<GameMenu>(GameMenu::scene());
        ASSERT_NE(menu, nullptr);
        menu->tournament();
        game.frame();
        // The button must also be on screen, so a resume item that exists but has not been brought
        // into view does not count.
        auto* resume = static_cast<engine::MenuItemImage*>(game.find([this](engine::Node* n) {
            return n->tag() == GameMenu::kResume && dynamic_cast<engine::MenuItemImage*>(n) && game.isOnScreen(n);
        }));
        tapOn(resume);
        game.frame();
        // With 0 or 3 wins the page to open equals the win count. Six wins would point past the
        // last page, 5, so the bracket takes over.
        if (wins < 6) {
            ASSERT_NE(picker(), nullptr);
            EXPECT_EQ(picker()->view().team, "Ireland");
            EXPECT_EQ(picker()->view().pages->currentPageIndex(), wins);
        } else {
            EXPECT_NE(game.layer<CrossMatch>(), nullptr);
        }
    }
}

}  // namespace
