// The result screen and the trophy scene: what they show for each result, where their buttons
// lead, the advert, sharing, and what the trophy scene's continue does to the saved career.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "batting/GamePlay.h"
#include "bridge/desktop/DesktopServices.h"
#include "career/T20Career.h"
#include "competition/Match.h"
#include "competition/PointTable.h"
#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/CrossMatch.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/ResultLines.h"
#include "screens/WinningScene.h"
#include "testing/HeadlessGame.h"
#include "tests/support/Documents.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/SpriteSheets.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

// Reads a whole file byte for byte, so that saved documents can be compared exactly. A file that
// can't be opened gives an empty string, not an error.
std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Chooses how played() sets a match up: its teams, its length and the marks that decide where the
// result screen leads.
enum class Kind { Quick, T20, WorldCupLeague, WorldCupKnockout };

// played() makes a finished match record without playing it, showResult() puts the result screen
// up for it, and press() taps one of its buttons by tag. What the screen asks of the platform,
// adverts and sharing, is recorded by the desktop services and read back from there.
class ResultScreens : public ::testing::Test {
protected:
    // The list manager, the services and the preferences are single instances shared by the whole
    // process, so each is put into a known state here. Recorded calls are cleared once per test,
    // so counts add up across the screens shown within one test.
    void SetUp() override {
        ListManager::getInstance()->clearForTests();
        crease_test::installShippedDocuments(game.writablePath());
        ASSERT_TRUE(crease_test::loadSpriteSheets());
        services().clearRecordedCalls();
        // The match scene's first-time help would pause a replay.
        Preferences::instance().setBool(PreferenceKeys::kFirstHelp, false);
    }
    // Leaves no documents behind in the shared list manager for the next test.
    void TearDown() override { ListManager::getInstance()->clearForTests(); }

    static DesktopServices& services() { return DesktopServices::instance(); }

    // A played match of India (the player's side) against Australia.
    static std::shared_ptr<Match> played(GameOver::Result result, Kind kind = Kind::Quick) {
        // The teams are set before their match status below, since getTeamA() and getTeamB() are
        // what carry it.
        std::shared_ptr<Match> match = Match::createMatch();
        match->setTeamA(kind == Kind::T20 ? "Coral Cyclones" : "India");
        match->setTeamB(kind == Kind::T20 ? "Ember Bulls" : "Australia");
        // Five overs make 30 balls, the figure the replay test expects; the T20 match is a single
        // over.
        match->setOver(kind == Kind::T20 ? 1 : 5);
        match->setFirstbat(true);
        match->setIsWcup(kind == Kind::WorldCupLeague || kind == Kind::WorldCupKnockout);
        if (kind == Kind::T20) match->setSpecialMatch("IPL");
        // A knockout match is a World Cup match with two further marks, the quarter-final flag and
        // the name "QF1". The replay test checks that both survive.
        if (kind == Kind::WorldCupKnockout) {
            match->setIsQuaterFinal(true);
            match->setSpecialMatch("QF1");
        }
        // A win marks side A only and a loss side B only. A tie marks neither and sets the tie
        // flag instead.
        match->getTeamA()->setCurrentMatchStatus(result == GameOver::Result::Win);
        match->getTeamB()->setCurrentMatchStatus(result == GameOver::Result::Loss);
        if (result == GameOver::Result::Tie) match->setIsTie(true);
        return match;
    }

    // As the match scene shows it: a World Cup match's screen is given the career.
    GameOver* showResult(std::shared_ptr<Match> match) {
        // Has to come before the next line, which moves the match away. Matches outside the World
        // Cup get an empty career.
        WorldCupCareer career = match->getIsWcup() ? WorldCupCareer::read() : WorldCupCareer();
        game.run(GameOver::scene(std::move(match), std::move(career)));
        game.frame();
        return game.layer<GameOver>();
    }

    // A missing sprite counts as not showing the frame, so lookups that may return null can be
    // passed straight in.
    bool showsFrame(engine::Sprite* sprite, const std::string& frame) {
        return sprite && sprite->isFrameDisplayed(engine::SpriteFrameCache::instance().getSpriteFrameByName(frame));
    }

    // The button's own position is used as the point on the screen, which holds as long as its
    // menu is not shifted. The closing frame lets the press take effect, such as a change of
    // scene. A missing button fails the test but returns only from this helper.
    void press(GameOver* screen, int tag) {
        engine::Node* button = screen->view().buttons->getChildByTag(tag);
        ASSERT_NE(button, nullptr) << "no button " << tag;
        game.tap(button->position().x, button->position().y);
        game.frame();
    }

    // Made anew for every test, before SetUp runs, and kept until after TearDown.
    engine::HeadlessGame game;
};

TEST_F(ResultScreens, EachResultShowsItsBannerAndLineAndAsksForAnAdvert) {
    struct Case {
        GameOver::Result result;
        const char* banner;
        const char* line;
    };
    const Case cases[] = {{GameOver::Result::Win, "youwin.png", "India Won The Match"},
                          {GameOver::Result::Loss, "youlose.png", "Australia Won The Match"},
                          {GameOver::Result::Tie, "it's-a-tie.png", "Its Tie"}};
    // Counts on through the loop, because the recorded calls are not cleared between screens:
    // after the third result the total must be three, one for each screen shown.
    std::size_t adverts = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        GameOver* screen = showResult(played(c.result));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->view().result, c.result);
        EXPECT_TRUE(showsFrame(screen->view().banner, c.banner));
        EXPECT_EQ(screen->view().banner->position(), engine::Vec2(640, 570));
        EXPECT_EQ(screen->view().resultLine->getString(), c.line);
        EXPECT_TRUE(game.hasVisibleLabel(c.line));
        EXPECT_TRUE(game.hasVisibleLabel("VS"));
        EXPECT_EQ(services().callCount("showInterstitialAD"), ++adverts);
        // Confetti celebrates a win only.
        game.frame();
        // Works both ways: a win must draw confetti, and a loss or a tie must draw none.
        EXPECT_EQ(game.drawCallsOf("confetti.png").empty(), c.result != GameOver::Result::Win);
    }
}

TEST_F(ResultScreens, BothScoresAndTheMarginShowUnderTheResult) {
    // Who batted first, who won and by how much, as the match scene records it.
    struct Case {
        bool indiaBattedFirst;
        GameOver::Result result;
        int winBy;
        Match::Innings india, australia;
        const char* margin;
    };
    // Each innings is runs, wickets and balls. A side that batted first wins by runs, 85 - 72 =
    // 13. A side that chased wins by the wickets it had left, 10 - 3 = 7. The two losses have a
    // margin of one, to check that "wicket" and "run" lose their plural.
    const Case cases[] = {
        {true, GameOver::Result::Win, 13, {85, 5, 30}, {72, 10, 27}, "by 13 runs"},
        {false, GameOver::Result::Win, 7, {73, 3, 20}, {72, 6, 30}, "by 7 wickets"},
        {true, GameOver::Result::Loss, 1, {60, 8, 30}, {61, 9, 29}, "by 1 wicket"},
        {false, GameOver::Result::Loss, 1, {71, 4, 30}, {72, 6, 30}, "by 1 run"},
        {true, GameOver::Result::Tie, 0, {50, 2, 30}, {50, 7, 30}, "scores level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.margin);
        std::shared_ptr<Match> match = played(c.result);
        // Replaces the batting order played() set, since the order decides whether the margin is
        // told in runs or in wickets.
        match->setFirstbat(c.indiaBattedFirst);
        match->setWinBy(c.winBy);
        // A tie has no winner, so the name is left unset.
        if (c.result != GameOver::Result::Tie)
            match->setWinnerTeam(c.result == GameOver::Result::Win ? "India" : "Australia");
        match->setInnings(c.india, c.australia);
        GameOver* screen = showResult(match);
        ASSERT_NE(screen, nullptr);
        // Fatal on purpose, as the lines are indexed next: side A's score, side B's score, then
        // the margin.
        ASSERT_EQ(screen->view().summaryLines.size(), 3u);
        EXPECT_EQ(screen->view().summaryLines[0]->getString(), ResultLines::score(c.india));
        EXPECT_EQ(screen->view().summaryLines[2]->getString(), c.margin);
        EXPECT_TRUE(game.hasVisibleLabel(c.margin));
        // Under each side's flag, below the result line.
        EXPECT_EQ(screen->view().summaryLines[0]->position().x, 440);
        EXPECT_EQ(screen->view().summaryLines[1]->position().x, 833);
        EXPECT_LT(screen->view().summaryLines[2]->position().y, screen->view().resultLine->position().y);
    }
    // Overs are written as whole overs and spare balls, not as a decimal: 29 balls are four overs
    // and five balls, "4.5", and 30 balls are "5.0".
    EXPECT_EQ(ResultLines::score({85, 5, 29}), "85/5 (4.5 OV)");
    EXPECT_EQ(ResultLines::score({120, 10, 30}), "120/10 (5.0 OV)");
    // A record no match was played in shows no scores.
    EXPECT_TRUE(showResult(played(GameOver::Result::Win))->view().summaryLines.empty());
}

TEST_F(ResultScreens, BothSidesFaceEachOtherWithTheirPicturesAndFlags) {
    showResult(played(GameOver::Result::Win));
    // The sprites are collected once, and the helper below finds one by its exact position, or
    // gives null when nothing stands there.
    auto sprites = game.findAllOf<engine::Sprite>();
    auto at = [&](float x, float y) -> engine::Sprite* {
        for (engine::Sprite* s : sprites)
            if (s->position() == engine::Vec2(x, y)) return s;
        return nullptr;
    };
    // Asserted because the next line uses the sprite directly; showsFrame is false for null, so a
    // missing picture stops the test here.
    ASSERT_TRUE(showsFrame(at(234, 416), "india_team.png"));
    // The picture on the left is turned over by half a turn and the one on the right is not, which
    // makes the two sides face each other.
    EXPECT_FLOAT_EQ(at(234, 416)->rotationSkewY(), -180.0f);
    EXPECT_TRUE(showsFrame(at(440, 467), "india.png"));
    ASSERT_TRUE(showsFrame(at(1046, 416), "australia_team.png"));
    EXPECT_FLOAT_EQ(at(1046, 416)->rotationSkewY(), 0.0f);
    EXPECT_TRUE(showsFrame(at(833, 467), "australia.png"));
}

TEST_F(ResultScreens, OnlyWorldCupMatchesOfferContinueTheRestTheMainMenu) {
    struct Case {
        const char* what;
        Kind kind;
        bool continues;
    };
    const Case cases[] = {{"quick match", Kind::Quick, false},
                          {"T20 league match", Kind::T20, false},
                          {"World Cup league match", Kind::WorldCupLeague, true},
                          {"World Cup knockout match", Kind::WorldCupKnockout, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameOver* screen = showResult(played(GameOver::Result::Loss, c.kind));
        ASSERT_NE(screen, nullptr);
        engine::Menu* menu = screen->view().buttons;
        EXPECT_NE(menu->getChildByTag(GameOver::kShare), nullptr);
        EXPECT_NE(menu->getChildByTag(GameOver::kReplay), nullptr);
        // Exactly one of the two buttons may exist: continue for World Cup matches, main menu for
        // all others.
        EXPECT_EQ(menu->getChildByTag(GameOver::kContinue) != nullptr, c.continues);
        EXPECT_EQ(menu->getChildByTag(GameOver::kMainMenu) != nullptr, !c.continues);
        engine::Node* third = menu->getChildByTag(c.continues ? GameOver::kContinue : GameOver::kMainMenu);
        ASSERT_NE(third, nullptr);
        // Whichever of the two is offered stands in the same third place.
        EXPECT_EQ(third->position(), engine::Vec2(994, 79));
    }
}

TEST_F(ResultScreens, MainMenuAndContinueLeadOn) {
    GameOver* screen = showResult(played(GameOver::Result::Win));
    // Drops the sounds of the opening screen, so that the first effect heard afterwards is the
    // button's own click.
    game.clearAudio();
    press(screen, GameOver::kMainMenu);
    EXPECT_NE(game.layer<GameMenu>(), nullptr);
    EXPECT_EQ(game.effectsPlayed().front(), "sounds/click.mp3");

    // During the league stage continue goes to the points table, with the menu music looping.
    screen = showResult(played(GameOver::Result::Win, Kind::WorldCupLeague));
    game.clearAudio();
    press(screen, GameOver::kContinue);
    EXPECT_NE(game.layer<PointTable>(), nullptr);
    ASSERT_FALSE(game.audioCalls().empty());
    // The loop checks each piece of music that was started, but would pass if there were none, so
    // this flag makes sure that at least one was.
    bool heard = false;
    for (const engine::AudioCall& call : game.audioCalls())
        if (call.kind == engine::AudioCall::Kind::PlayMusic) {
            EXPECT_EQ(call.file, "sounds/Gamebgmusic.mp3");
            EXPECT_TRUE(call.loop) << "the menus would fall silent after one play-through";
            heard = true;
        }
    EXPECT_TRUE(heard);

    // Once the league stage is over (the quarter-finals drawn) it goes to the knockout bracket
    // instead.
    Preferences::instance().setBool(PreferenceKeys::kIsQuaterFinal, true);
    // Makes the quarter-final draw, with the preference above already saying that this stage has
    // been reached. Both are in place before the screen is shown, because showResult reads the
    // career at that point.
    Match::createMatch()->quaterFinalTeams();
    screen = showResult(played(GameOver::Result::Win, Kind::WorldCupKnockout));
    press(screen, GameOver::kContinue);
    EXPECT_NE(game.layer<CrossMatch>(), nullptr);
}

TEST_F(ResultScreens, ReplayPlaysTheSameRecordAgain) {
    std::shared_ptr<Match> match = played(GameOver::Result::Loss, Kind::WorldCupKnockout);
    GameOver* screen = showResult(match);
    press(screen, GameOver::kReplay);
    GamePlay* replay = game.layer<GamePlay>();
    ASSERT_NE(replay, nullptr);
    // The very same record goes back to the match scene, not a copy, so the teams, the length and
    // the knockout marks below come along with it.
    EXPECT_EQ(replay->view().match, match);
    EXPECT_EQ(match->getTeamA()->getTeamName(), "India");
    EXPECT_EQ(match->getTeamB()->getTeamName(), "Australia");
    EXPECT_EQ(match->getOver(), 5);
    // Five overs of six balls.
    EXPECT_EQ(replay->view().totalBalls, 30);
    EXPECT_TRUE(match->getIsQuaterFinal());
    EXPECT_EQ(match->getSpecialMatch(), "QF1");
}

TEST_F(ResultScreens, ShareCapturesTheScreenToOneFileAndHandsItOver) {
    GameOver* screen = showResult(played(GameOver::Result::Win));
    const std::string path = game.writablePath() + "screenshot.png";
    // Shares twice from the same screen, to show that it stays up and can be used again, and that
    // each press hands over exactly one picture.
    for (int press_ = 1; press_ <= 2; ++press_) {
        press(screen, GameOver::kShare);
        // Gives the capture one more frame after the press before its file is looked for.
        game.frame();
        EXPECT_EQ(game.layer<GameOver>(), screen);
        EXPECT_TRUE(fs::exists(path));
        EXPECT_EQ(screen->view().screenshotPath, path);
        EXPECT_EQ(services().callCount("share"), std::size_t(press_));
        // The extra brackets are needed: the macro would otherwise split its arguments at the
        // comma inside the braces.
        EXPECT_EQ(services().recordedCalls().back(), (NativeCall{"share", {path}}));
    }
    // Only the one file: the second capture wrote over the first.
    int shots = 0;
    // Counts every PNG in the writable folder, so a second capture saved under another name would
    // be noticed.
    for (const auto& entry : fs::directory_iterator(game.writablePath())) shots += entry.path().extension() == ".png";
    EXPECT_EQ(shots, 1);
}

TEST_F(ResultScreens, AFailedCaptureIsOnlyLogged) {
    // Both warnings are announced before the capture is made to fail, the backend's own and the
    // one from the screen.
    crease_test::expectWarning("failed (as asked)");
    crease_test::expectWarning("Capture screen failed.");
    GameOver* screen = showResult(played(GameOver::Result::Tie));
    game.backend().setCaptureFails(true);
    press(screen, GameOver::kShare);
    game.frame();
    EXPECT_TRUE(game.logged("Capture screen failed."));
    // Nothing was captured, so nothing may be handed to the share service.
    EXPECT_EQ(services().callCount("share"), 0u);
    // The screen is still usable.
    press(screen, GameOver::kMainMenu);
    EXPECT_NE(game.layer<GameMenu>(), nullptr);
}

TEST_F(ResultScreens, TheBackKeyDoesNothingOnEitherScreen) {
    GameOver* screen = showResult(played(GameOver::Result::Win));
    game.back();
    game.frame();
    EXPECT_EQ(game.layer<GameOver>(), screen);

    // The same check for the trophy scene, where the layer must also be the same object after the
    // key as before it.
    game.run(WinningScene::scene(played(GameOver::Result::Win, Kind::T20)));
    game.frame();
    auto* trophy = game.layer<WinningScene>();
    game.back();
    game.frame();
    EXPECT_EQ(game.layer<WinningScene>(), trophy);
}

TEST_F(ResultScreens, LeavingTheResultScreenEmptiesTheTextureCache) {
    GameOver* screen = showResult(played(GameOver::Result::Win));
    // Makes sure the picture was cached in the first place; otherwise its absence after leaving
    // would prove nothing.
    ASSERT_TRUE(engine::TextureCache::instance().hasTexture("match_over.jpg"));
    press(screen, GameOver::kMainMenu);
    game.frame();
    EXPECT_FALSE(engine::TextureCache::instance().hasTexture("match_over.jpg"));
}

// Builds on the result fixture with saved careers, since the trophy scene's continue acts on them.
// startCareers() fills both a World Cup and a T20 career, so a test can tell which of the two was
// cleared and which was left alone.
class TrophyScene : public ResultScreens {
protected:
    // A career under way: a World Cup team and a T20 franchise three fixtures in, some league
    // results saved, the knockouts reached.
    void startCareers() {
        // Every value set here differs from what a cleared career holds, so a reset shows up in
        // each key. The T20 team and the run total are there for the opposite reason: they must
        // survive the end of the World Cup career.
        auto& prefs = Preferences::instance();
        prefs.setInt(PreferenceKeys::kFirstPlay, 1);
        prefs.setString(PreferenceKeys::kMyTeam, "India");
        prefs.setBool(PreferenceKeys::kLevel3, true);
        prefs.setBool(PreferenceKeys::kIsQuaterFinal, true);
        prefs.setBool(PreferenceKeys::kIsFinal, true);
        prefs.setBool(PreferenceKeys::kFirstPlayT20, false);
        prefs.setString(PreferenceKeys::kMyTeamT20, "Lotus Kings");
        prefs.setInt(PreferenceKeys::kTotalRuns, 321);
        // The six wins are what the World Cup test later expects to find back at zero.
        std::shared_ptr<TeamData> india = TeamData::createTeamData("India");
        india->setNumPlay(6);
        india->setNumWin(6);
        india->setPoints(18);
        // Three fixtures in; a later readFor for the same franchise must still give 3 after the
        // World Cup career has ended.
        T20Career::readFor("Lotus Kings").setNextMatch(3);
        T20Career::saveTeams();
    }

    void pressContinue() {
        auto* scene = game.layer<WinningScene>();
        ASSERT_NE(scene, nullptr);
        // The button's position is read only after this wait, because a tap aimed at a button
        // still sliding would miss.
        game.advance(0.5);  // the button has slid up
        engine::Vec2 at = scene->view().continueButton->position();
        game.tap(at.x, at.y);
        game.frame();
    }

    // Reads a file from the writable folder, where the game keeps its saved documents and
    // preferences.
    std::string saved(const char* file) { return contents(game.writablePath() + file); }
};

TEST_F(TrophyScene, AWorldCupTitleShowsTheTrophyAndContinueEndsTheCareer) {
    startCareers();
    std::shared_ptr<Match> final_ = played(GameOver::Result::Win, Kind::WorldCupLeague);
    // Set on a match made as a league one, so it is a World Cup final without the quarter-final
    // marks.
    final_->setIsFinal(true);
    game.run(WinningScene::scene(final_));
    game.advance(0.4);
    auto* scene = game.layer<WinningScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(showsFrame(scene->view().trophy, "trophy.png"));
    EXPECT_EQ(scene->view().trophy->position(), engine::Vec2(640, 360));
    EXPECT_FALSE(game.drawCallsOf("bg.jpg").empty());
    EXPECT_TRUE(game.hasVisibleLabel("YOU BROUGHT THE GLORY"));
    // Six bursts of stars, each running its own animation for ever.
    int bursts = 0;
    // A burst is known by its texture, one of the star animation's pictures, together with exactly
    // one running action. Checking the texture first also passes over sprites that have none.
    for (engine::Sprite* sprite : game.findAllOf<engine::Sprite>())
        if (sprite->getTexture() && sprite->getTexture()->path().find("star_animation/star0") != std::string::npos &&
            sprite->numberOfRunningActions() == 1)
            ++bursts;
    EXPECT_EQ(bursts, 6);

    game.clearAudio();
    pressContinue();
    EXPECT_NE(game.layer<GameMenu>(), nullptr);
    // Unlike the buttons of the result screen, this one must not play the menu click.
    for (const std::string& effect : game.effectsPlayed()) EXPECT_NE(effect, "sounds/click.mp3");
    // Assigned afresh at each start of music, so the last piece started decides: it must be the
    // menu music, and looping.
    bool menuMusic = false;
    for (const engine::AudioCall& call : game.audioCalls())
        if (call.kind == engine::AudioCall::Kind::PlayMusic)
            menuMusic = call.file == "sounds/Gamebgmusic.mp3" && call.loop;
    EXPECT_TRUE(menuMusic) << "the menu music loops on";
    auto& prefs = Preferences::instance();
    // From here on, everything startCareers() saved for the World Cup must read as if no career
    // had begun, including the team's six wins.
    EXPECT_EQ(prefs.getInt(PreferenceKeys::kFirstPlay), 0);
    EXPECT_EQ(prefs.getString(PreferenceKeys::kMyTeam), "");
    EXPECT_FALSE(prefs.getBool(PreferenceKeys::kLevel3));
    EXPECT_FALSE(prefs.getBool(PreferenceKeys::kIsQuaterFinal));
    EXPECT_FALSE(prefs.getBool(PreferenceKeys::kIsFinal));
    EXPECT_EQ(TeamData::createTeamData("India")->getNumWin(), 0);
    // The saved fixture list must match, byte for byte, the file that the engine finds under that
    // name.
    EXPECT_EQ(saved("MatchList.plist"), contents(engine::Files::instance().fullPath("MatchList.plist")));
    // The T20 career and the lifetime statistics carry on.
    EXPECT_EQ(T20Career::readFor("Lotus Kings").nextMatch(), 3);
    EXPECT_EQ(prefs.getString(PreferenceKeys::kMyTeamT20), "Lotus Kings");
    EXPECT_EQ(prefs.getInt(PreferenceKeys::kTotalRuns), 321);
}

TEST_F(TrophyScene, AT20TitleShowsTheCupAndContinueLeavesProgressAlone) {
    startCareers();
    game.run(WinningScene::scene(played(GameOver::Result::Win, Kind::T20)));
    game.advance(0.4);
    auto* scene = game.layer<WinningScene>();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(game.drawCallsOf("iplpanel.jpg").empty());
    EXPECT_FALSE(game.drawCallsOf("cup.png").empty());
    // The T20 title has its own background and cup, so the World Cup trophy must not be drawn at
    // all.
    EXPECT_TRUE(game.drawCallsOf("trophy.png").empty());

    // Taken once the scene is already up, so only what continue itself writes can make a
    // difference. It covers every game document and the preferences file.
    std::vector<std::string> before;
    for (const auto& [file, key] : kGameDocuments) before.push_back(saved(file));
    before.push_back(saved("preferences.plist"));
    pressContinue();
    EXPECT_NE(game.layer<GameMenu>(), nullptr);
    std::vector<std::string> after;
    for (const auto& [file, key] : kGameDocuments) after.push_back(saved(file));
    after.push_back(saved("preferences.plist"));
    // Both lists are filled in the same order, so each file is compared with its own earlier
    // contents.
    EXPECT_EQ(after, before);
    // The World Cup team is still chosen: winning the T20 title does not end that career.
    EXPECT_EQ(Preferences::instance().getString(PreferenceKeys::kMyTeam), "India");
}

}  // namespace
