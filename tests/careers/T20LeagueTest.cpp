// The T20 league screens: the franchise carousel, starting a league, fixtures opening by the
// next-match number, every opponent beaten once and in order wherever the franchise is listed
// (a fixture already won is a replay that counts nothing), the title after the seventh win,
// and the ways back.

#include <algorithm>

#include "batting/GamePlay.h"
#include "career/T20Career.h"
#include "engine/platform/Files.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/SelectT20Opponent.h"
#include "screens/T20.h"
#include "screens/TossClass.h"
#include "screens/WinningScene.h"
#include "tests/careers/CareerScreens.h"

namespace {

// The order matters: a name's index here is its expected place in the carousel, the tag on its
// fixture page and its turn as an opponent. Ember Bulls, for example, has index 4.
const char* const kFranchises[] = {"Coral Cyclones", "Saffron Falcons", "Granite Tigers", "Monsoon Rhinos",
                                   "Ember Bulls",    "Lotus Kings",     "Harbour Hawks",  "Jade Mavericks"};

// Finds the button with this tag that the player could press now, or null. The on-screen test
// passes over buttons that are out of view, and the type test inside the search is what makes the
// static_cast correct.
engine::MenuItemImage* itemTagged(engine::HeadlessGame& game, int tag) {
    return static_cast<engine::MenuItemImage*>(game.find([&](engine::Node* n) {
        return n->tag() == tag && dynamic_cast<engine::MenuItemImage*>(n) && game.isOnScreen(n);
    }));
}

// Plays the league through its screens the way a player does: pick a franchise, turn to a fixture,
// go through the toss, play the match and look at the screen that follows. Progress is the
// NextMatch number in the franchise's entry, kept both in the registered team document and in the
// saved file, so there is a reader for each. The helpers build on one another: openFixtures(),
// turnTo() and pressBringItOn() lead to the toss, and winTheMatch() goes on from there through
// playOut() to the result.
class T20Screens : public CareerScreens {
protected:
    T20* teamPicker() { return game.layer<T20>(); }
    SelectT20Opponent* fixtures() { return game.layer<SelectT20Opponent>(); }

    // The franchise has counted this many league fixtures.
    static void setNextMatch(const std::string& team, int n) {
        // Changes only the registered document; the save on the next line brings the file into
        // step, so that savedNextMatch() starts from the same number.
        T20Career::readFor(team).setNextMatch(n);
        T20Career::saveTeams();
    }
    // The number in the registered document, which can differ from the saved one.
    static int nextMatch(const std::string& team) {
        return ListManager::getInstance()->GetPlistData(kTeamDocument.key)[team].asDict()["NextMatch"].asInt();
    }

    // Hands the franchise straight to the screen and leaves the preferences alone. A test that
    // cares whether a league is under way, or whose it is, sets those two keys itself.
    SelectT20Opponent* openFixtures(const std::string& team) {
        return open<SelectT20Opponent>(SelectT20Opponent::scene(T20Career::readFor(team).withFranchises()));
    }
    void turnTo(int page) {
        // The loop ends after as many turns as there are pages, so a button that fails to turn the
        // page cannot hang the test. The longest way, from page 0 to page 6, takes six turns, and
        // the seventh pass finds the page and returns.
        for (int turns = 0; turns < SelectT20Opponent::kPageCount; ++turns) {
            const int current = fixtures()->view().pages->currentPageIndex();
            if (current == page) return;
            tapOn(itemTagged(game, current < page ? SelectT20Opponent::kNextPage : SelectT20Opponent::kPreviousPage));
            // Lets the page finish turning before its index is read again.
            game.advance(0.4);
        }
    }
    void pressBringItOn() {
        tapOn(fixtures()->view().playButton);
        game.frame();
    }

    // Through the toss (heads, then whatever the result panel offers) into the match scene,
    // then the match to the player's win.
    void winTheMatch() {
        // A failed fatal check leaves only this helper and the test runs on, which is why the
        // tests check the next screen themselves.
        ASSERT_NE(game.layer<TossClass>(), nullptr);
        tapOn(game.layer<TossClass>()->view().headsButton);
        // Time for the toss to finish and its result panel to appear.
        game.advance(2.0);
        engine::MenuItemImage* choice = nullptr;
        // The panel depends on how the toss falls, so the tags are tried in this order and the
        // first one on the screen is taken. If none is there, tapOn() fails on the null.
        for (int tag : {1, 0, 11, 12})
            if (!choice) choice = itemTagged(game, tag);
        tapOn(choice);
        game.frame();
        playOut(true);
    }

    // The match scene's match to its end: every ball of the winning side's innings a six and
    // every ball of the other a wicket.
    void playOut(bool win) {
        GamePlay* match = game.layer<GamePlay>();
        ASSERT_NE(match, nullptr);
        // Twelve balls cover two innings of one over each. The loop stops earlier once the match
        // scene has gone, and it compares the pointer before using it because match is no longer
        // valid by then.
        for (int ball = 0; ball < 12 && game.layer<GamePlay>() == match; ++ball) {
            // The two flags are equal when the side now batting is the one meant to win: the
            // player's side with win true, or the opponents with win false. That side scores a six
            // and the other loses a wicket.
            match->trackeScore(match->view().batting == win ? 6 : -1);
            match->nextEvent();
            game.frame();
        }
    }

    // Reads the file itself and not the registered document, so it shows what a restarted game
    // would find.
    static int savedNextMatch(const std::string& team) {
        engine::Files& files = engine::Files::instance();
        return files.readDictionary(files.writablePath() + "Team.plist")[team].asDict()["NextMatch"].asInt();
    }
};

TEST_F(T20Screens, CarouselWrapsRoundTheEightFranchises) {
    ASSERT_NE(open<T20>(T20::scene(T20Career::read().withFranchises())), nullptr);
    engine::PlistDict teams = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
    // Checks the whole panel for one franchise: index, name, pictures and bars, each against that
    // franchise's own entry.
    auto expectShowing = [&](int index) {
        const std::string name = kFranchises[index];
        const engine::PlistDict entry = teams[name].asDict();
        EXPECT_EQ(teamPicker()->view().index, index);
        EXPECT_EQ(teamPicker()->chosenTeam(), name);
        EXPECT_EQ(teamPicker()->view().shownName->getString(), name);
        EXPECT_TRUE(game.hasVisibleLabel(name)) << "the player reads the name on the panel";
        EXPECT_TRUE(shows(teamPicker()->view().teamPicture, entry.at("Dress").asString() + "_team.png")) << name;
        EXPECT_TRUE(shows(teamPicker()->view().flag, entry.at("Flag").asString() + ".png")) << name;
        // Powers are stored out of 100 and the bar is scaled by the fraction, so a power of 80
        // gives a scale of 0.8.
        EXPECT_FLOAT_EQ(teamPicker()->view().battingBar->scaleX(), entry.at("BattingPower").asFloat() / 100);
        EXPECT_FLOAT_EQ(teamPicker()->view().bowlingBar->scaleX(), entry.at("BowlingPower").asFloat() / 100);
    };
    expectShowing(0);
    // One move of the carousel, made with an arrow button or with a tap on the side of the screen,
    // and the index it should lead to. Each step starts where the last one ended: 0, 7, 0, 7, 0,
    // 1, which passes both ends of the list with both kinds of control.
    struct Step {
        bool arrow;
        int direction;
        int expected;
    } steps[] = {{true, -1, 7}, {true, +1, 0}, {false, -1, 7}, {false, +1, 0}, {false, +1, 1}};
    for (const Step& s : steps) {
        if (s.arrow)
            tapOn(itemTagged(game, s.direction < 0 ? T20::kPrevious : T20::kNext));
        else
            game.tap(s.direction < 0 ? 300 : 1000, 400);
        expectShowing(s.expected);
    }
}

TEST_F(T20Screens, BeginStartsTheLeagueWithTheFranchiseOnShow) {
    open<T20>(T20::scene(T20Career::read().withFranchises()));
    game.tap(300, 400);  // previous: the last franchise
    tapOn(teamPicker()->view().beginButton);
    game.frame();
    // With true as the fallback, false can only come from a value that was written.
    EXPECT_FALSE(prefs().getBool(PreferenceKeys::kFirstPlayT20, true));
    EXPECT_EQ(prefs().getString(PreferenceKeys::kMyTeamT20), "Jade Mavericks");
    ASSERT_NE(fixtures(), nullptr);
    EXPECT_EQ(fixtures()->view().team, "Jade Mavericks");
    EXPECT_TRUE(prefs().getBool(PreferenceKeys::kLevel0));
}

TEST_F(T20Screens, FixturesOpenUpToTheNextMatchNumberAndTheViewStartsThere) {
    // A page is open up to the next-match number, which is held to the last page: 3 opens pages 0
    // to 3 and starts on page 3, while 7 opens pages 0 to 6 and starts on page 6.
    struct Case {
        int nextMatch;
        int lastOpen;
        int startPage;
        // A league saved when the title took an eighth win can hold 7: it is on its last fixture.
    } cases[] = {{0, 0, 0}, {3, 3, 3}, {7, 6, 6}};
    for (const Case& c : cases) {
        setNextMatch("Ember Bulls", c.nextMatch);
        openFixtures("Ember Bulls");
        for (int page = 0; page < SelectT20Opponent::kPageCount; ++page)
            EXPECT_EQ(fixtures()->isLocked(page), page > c.lastOpen) << c.nextMatch << " page " << page;
        EXPECT_EQ(fixtures()->view().pages->currentPageIndex(), c.startPage) << c.nextMatch;
        EXPECT_FLOAT_EQ(fixtures()->view().marker->position().x, SelectT20Opponent::kMarkerX[c.startPage]);
        // Pages are tagged with the opponent's place in the franchise list, the player skipped,
        // and each is headed with its number and names its opponent.
        EXPECT_EQ(fixtures()->view().opponents, (std::vector<int>{0, 1, 2, 3, 5, 6, 7}));
        for (int page = 0; page < SelectT20Opponent::kPageCount; ++page) {
            engine::Node* node = fixtures()->view().pages->page(std::size_t(page));
            EXPECT_NE(game.findLabel("Match 0" + std::to_string(page + 1), node), nullptr) << page;
            EXPECT_NE(game.findLabel(kFranchises[fixtures()->view().opponents[std::size_t(page)]], node), nullptr)
                << page;
        }
        // From the player's own place onwards the tag runs one ahead of the page number: page 4
        // carries tag 5.
        EXPECT_EQ(fixtures()->view().pages->page(4)->tag(), 5);
    }
}

TEST_F(T20Screens, EachFixtureRecordIsAOneOverNightLeagueMatchMarkedWhenAlreadyCounted) {
    // A page before the next-match number, held to 6, is a replay. With 4 counted, page 3 is a
    // replay and page 4 counts; with 7 counted, page 5 is a replay and page 6 still counts. The
    // opponent moves with the player's place: page 4 is Ember Bulls for Lotus Kings, listed after
    // them, but Lotus Kings for Coral Cyclones, listed first.
    struct Case {
        const char* team;
        int nextMatch;
        int page;
        const char* opponent;
        bool replay;
    } cases[] = {
        // Whether the opponent is listed before or after the player's franchise, only the
        // fixture the next-match number points at counts.
        {"Lotus Kings", 4, 3, "Monsoon Rhinos", true},
        {"Lotus Kings", 4, 4, "Ember Bulls", false},
        {"Coral Cyclones", 4, 3, "Ember Bulls", true},
        {"Coral Cyclones", 4, 4, "Lotus Kings", false},
        {"Jade Mavericks", 6, 6, "Harbour Hawks", false},
        // A league saved with seven counted still has its last fixture to win.
        {"Jade Mavericks", 7, 6, "Harbour Hawks", false},
        {"Jade Mavericks", 7, 5, "Lotus Kings", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.team) + " page " + std::to_string(c.page));
        setNextMatch(c.team, c.nextMatch);
        openFixtures(c.team);
        // The screen opens on the next fixture, so a replay has to be turned back to.
        turnTo(c.page);
        pressBringItOn();
        ASSERT_NE(game.layer<TossClass>(), nullptr);
        // The toss already holds the finished record, so the fixture can be checked without
        // playing the match.
        std::shared_ptr<Match> record = game.layer<TossClass>()->view().match;
        EXPECT_EQ(record->getTeamA()->getTeamName(), c.team);
        EXPECT_EQ(record->getTeamB()->getTeamName(), c.opponent);
        EXPECT_EQ(record->getisPlayed(), c.replay);
        EXPECT_EQ(record->getOver(), 1);
        EXPECT_EQ(record->getSpecialMatch(), "IPL");
        EXPECT_EQ(record->getdaynight(), "Night");
        EXPECT_GE(record->getTime(), 12.0f) << "played on the night ground";
        EXPECT_FALSE(record->getIsWcup());
        game.director().reset();
    }
}

TEST_F(T20Screens, EveryOpponentIsBeatenOnceInOrderWhereverTheFranchiseIsListed) {
    for (const char* team : kFranchises) {
        SCOPED_TRACE(team);
        // The previous franchise's title closed its league and emptied the team name, so both
        // preferences are set again for the next one.
        prefs().setBool(PreferenceKeys::kFirstPlayT20, false);
        prefs().setString(PreferenceKeys::kMyTeamT20, team);
        setNextMatch(team, 0);
        std::vector<std::string> beaten;
        for (int fixture = 0; fixture < SelectT20Opponent::kPageCount; ++fixture) {
            SCOPED_TRACE("fixture " + std::to_string(fixture + 1));
            // There is nothing to replay before the first fixture has been won.
            if (fixture > 0) {
                // The fixture won last, won again, moves nothing.
                openFixtures(team);
                turnTo(fixture - 1);
                pressBringItOn();
                ASSERT_NE(game.layer<TossClass>(), nullptr);
                EXPECT_TRUE(game.layer<TossClass>()->view().match->getisPlayed());
                winTheMatch();
                ASSERT_NE(game.layer<GameOver>(), nullptr);
                // With three fixtures won, for example, winning page 2 again leaves the saved
                // number at 3, and only the win on page 3 below makes it 4.
                EXPECT_EQ(savedNextMatch(team), fixture);
                game.director().reset();
            }
            openFixtures(team);
            EXPECT_EQ(fixtures()->view().pages->currentPageIndex(), fixture);
            // The replay must not have opened another page either.
            for (int page = 0; page < SelectT20Opponent::kPageCount; ++page)
                EXPECT_EQ(fixtures()->isLocked(page), page > fixture) << page;
            pressBringItOn();
            ASSERT_NE(game.layer<TossClass>(), nullptr);
            std::shared_ptr<Match> record = game.layer<TossClass>()->view().match;
            EXPECT_FALSE(record->getisPlayed());
            // Only the counting matches are recorded, not the replays, so the list can be compared
            // with the seven other franchises.
            beaten.push_back(record->getTeamB()->getTeamName());
            winTheMatch();
            // The last win leads to the winning scene and not to the result screen, so its checks
            // stand after the loop.
            if (fixture + 1 == SelectT20Opponent::kPageCount) break;
            ASSERT_NE(game.layer<GameOver>(), nullptr);
            EXPECT_EQ(savedNextMatch(team), fixture + 1);
            game.director().reset();
        }
        ASSERT_NE(game.layer<WinningScene>(), nullptr) << "the seventh win is the title";
        // The title puts the franchise's number back to 0, ready for another league.
        EXPECT_EQ(savedNextMatch(team), 0);
        EXPECT_TRUE(prefs().getBool(PreferenceKeys::kFirstPlayT20, false));
        std::vector<std::string> others;
        for (const char* franchise : kFranchises)
            if (std::string(franchise) != team) others.push_back(franchise);
        // Equal lists prove three things together: no opponent is left out, none comes twice and
        // the order is that of the franchise list.
        EXPECT_EQ(beaten, others);
        game.director().reset();
    }
}

TEST_F(T20Screens, ALockedFixtureShowsTheMessageAndStartsNothing) {
    // One fixture counted opens pages 0 and 1, so page 2 is the first locked one.
    setNextMatch("Granite Tigers", 1);
    openFixtures("Granite Tigers");
    turnTo(2);
    // Each press adds a message of its own and leaves the earlier one, so one label is found after
    // the first press and two after the second.
    for (int press = 1; press <= 2; ++press) {
        pressBringItOn();
        // Still one scene on the stack: no toss was pushed over the fixtures.
        EXPECT_EQ(game.director().sceneStackSize(), 1u);
        EXPECT_EQ(game.findAll([](engine::Node* n) {
                          auto* label = dynamic_cast<engine::Label*>(n);
                          return label && label->getString() == "LEVEL LOCKED";
                      })
                      .size(),
                  std::size_t(press));
    }
    EXPECT_EQ(fixtures()->view().lockedMessage->position(), engine::Vec2(640, 720 * 0.763f));
    // The record names the fixture but is no league match yet.
    EXPECT_EQ(fixtures()->view().fixture->getTeamB()->getTeamName(), "Monsoon Rhinos");
    EXPECT_EQ(fixtures()->view().fixture->getSpecialMatch(), "");
}

TEST_F(T20Screens, TheWinOnTheLastFixtureBringsTheTitleAndClosesTheLeague) {
    // title and after go together: a title puts the number back to 0, an ordinary counting win
    // adds one (5 becomes 6), and a replay changes nothing (7 stays 7).
    struct Case {
        const char* team;
        int nextMatch;
        int page;
        bool title;
        int after;
    } cases[] = {
        {"Coral Cyclones", 6, 6, true, 0},
        {"Jade Mavericks", 6, 6, true, 0},
        // A league saved when the title took an eighth win: the last fixture still brings it,
        // a replay of an earlier one does not.
        {"Ember Bulls", 7, 6, true, 0},
        {"Ember Bulls", 7, 3, false, 7},
        // One short of the title: the win counts and the league goes on.
        {"Lotus Kings", 5, 5, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.team) + " at " + std::to_string(c.nextMatch) + " page " + std::to_string(c.page));
        // A title is seen in these two preferences going back to their closed state, so they must
        // start as those of a league under way.
        prefs().setBool(PreferenceKeys::kFirstPlayT20, false);
        prefs().setString(PreferenceKeys::kMyTeamT20, c.team);
        setNextMatch(c.team, c.nextMatch);
        openFixtures(c.team);
        // Needed for the replay on page 3; in the other cases the screen already opens on the page
        // wanted.
        turnTo(c.page);
        pressBringItOn();
        winTheMatch();
        EXPECT_EQ(game.layer<WinningScene>() != nullptr, c.title);
        // Exactly one of the two screens may follow the match, so each is checked against the same
        // flag.
        EXPECT_EQ(game.layer<GameOver>() != nullptr, !c.title);
        EXPECT_EQ(nextMatch(c.team), c.after);
        EXPECT_EQ(prefs().getBool(PreferenceKeys::kFirstPlayT20, false), c.title);
        // Closing the league empties the team name; otherwise the franchise stays the player's.
        EXPECT_EQ(prefs().getString(PreferenceKeys::kMyTeamT20), c.title ? "" : c.team);
        game.director().reset();
    }
}

TEST_F(T20Screens, AReplayFromTheResultScreenCountsTheFixtureOnceAsItsNewResult) {
    // The fixture counts by its latest result, starting from 2. Two wins give 3 and not 4, a win
    // followed by a loss goes back to 2, and a loss followed by a win gives 3.
    struct Case {
        bool first;
        bool replay;
        int nextMatch;
    } cases[] = {{true, true, 3}, {true, false, 2}, {false, true, 3}, {false, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.replay));
        prefs().setBool(PreferenceKeys::kFirstPlayT20, false);
        prefs().setString(PreferenceKeys::kMyTeamT20, "Lotus Kings");
        setNextMatch("Lotus Kings", 2);
        openFixtures("Lotus Kings");
        turnTo(2);
        pressBringItOn();
        ASSERT_NE(game.layer<TossClass>(), nullptr);
        if (c.first) {
            winTheMatch();
        } else {
            // winTheMatch() can only win, so a first loss goes into the match scene directly, with
            // the same record the toss would have passed on.
            game.director().replaceScene(GamePlay::scene(game.layer<TossClass>()->view().match));
            game.frame();
            playOut(false);
        }
        ASSERT_NE(game.layer<GameOver>(), nullptr);
        // The first result is saved at once, before the player decides whether to replay.
        EXPECT_EQ(savedNextMatch("Lotus Kings"), c.first ? 3 : 2);

        // From here on only the sounds of the replay and its result are collected.
        game.clearAudio();
        tapOn(itemTagged(game, GameOver::kReplay));
        game.frame();
        playOut(c.replay);
        ASSERT_NE(game.layer<GameOver>(), nullptr);
        // Checked in memory and then in the file, because a win that is taken back has to be taken
        // back in both.
        EXPECT_EQ(nextMatch("Lotus Kings"), c.nextMatch);
        EXPECT_EQ(savedNextMatch("Lotus Kings"), c.nextMatch);
        // The crowd stops with the match and the menu music plays on through the menus.
        std::vector<engine::AudioCall> music;
        // Other music may start during the replay; what matters is the last piece started, which
        // is the one left playing.
        for (const engine::AudioCall& call : game.audioCalls())
            if (call.kind == engine::AudioCall::Kind::PlayMusic) music.push_back(call);
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music.back().file, "sounds/Gamebgmusic.mp3");
        EXPECT_TRUE(music.back().loop);
        game.director().reset();
    }
}

TEST_F(T20Screens, TheBackKeyReturnsToTheTeamPickerAndTheBackButtonToTheMenu) {
    // Which of the two screens is open, whether it is left by key or by button, and where that
    // should lead. Only the key on the fixtures goes back a single step, to the team picker.
    struct Case {
        bool fixturePicker;
        bool key;
        const char* expected;
    } cases[] = {{false, false, "menu"}, {false, true, "menu"}, {true, false, "menu"}, {true, true, "team picker"}};
    for (const Case& c : cases) {
        if (c.fixturePicker)
            openFixtures("Harbour Hawks");
        else
            open<T20>(T20::scene(T20Career::read().withFranchises()));
        // Opening the screen may make sounds of its own, so they are cleared before it is left.
        game.clearAudio();
        if (c.key)
            game.back();
        else
            tapOn(c.fixturePicker ? fixtures()->view().backButton : teamPicker()->view().backButton);
        game.frame();
        const bool atMenu = game.layer<GameMenu>() != nullptr;
        // The result is named in words so that a failure tells where the player ended up. The
        // std::string on the right makes this a comparison of text and not of pointers.
        EXPECT_EQ(atMenu ? "menu" : (game.layer<T20>() ? "team picker" : "elsewhere"), std::string(c.expected))
            << c.fixturePicker << c.key;
        EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    }
}

}  // namespace
