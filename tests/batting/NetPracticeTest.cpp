// Net practice: the menu's choice, endless balls with no innings and no result, and nothing
// kept afterwards.

#include "tests/batting/BattingFixture.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "batting/GameNetPractice.h"
#include "batting/NetPractice.h"
#include "screens/GameMenu.h"

namespace {

using R = BallResult;

class NetPracticeTest : public BattingFixture {
protected:
    GameNetPractice* practise(bool batting) {
        std::shared_ptr<Match> match = Match::createMatch();
        match->setFirstbat(batting);
        match->setIsPractice(true);
        match->setTeamA("India");
        game.run(GameNetPractice::scene(match));
        game.frame();
        return game.layer<GameNetPractice>();
    }

    // Every file of the writable folder with its contents.
    std::map<std::string, std::string> savedFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(game.writablePath())) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream contents;
            contents << in.rdbuf();
            files[entry.path().filename().string()] = contents.str();
        }
        return files;
    }
};

TEST_F(NetPracticeTest, TheMenuOpensBattingOrBowlingPractice) {
    struct Case {
        const char* choice;
        engine::Vec2 button;
        engine::Vec2 highlight;
        bool batting;
    };
    const Case cases[] = {
        {"bat", {840, 150}, {849, 324}, true},
        {"bowl", {440, 150}, {429, 324}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        game.run(NetPractice::scene());
        game.frame();
        NetPractice* menu = game.layer<NetPractice>();
        ASSERT_TRUE(menu);
        EXPECT_FALSE(menu->getHighlight()->isVisible());
        game.tap(c.button.x, c.button.y);
        EXPECT_TRUE(menu->getHighlight()->isVisible());
        EXPECT_EQ(menu->getHighlight()->position(), c.highlight);
        EXPECT_EQ(menu->getHighlight()->scale(), 10.0f);
        game.advance(0.2);

        GameNetPractice* nets = game.layer<GameNetPractice>();
        ASSERT_TRUE(nets);
        EXPECT_EQ(nets->getIsBatting(), c.batting);
        EXPECT_TRUE(nets->getMatch()->getIsPractice());
        EXPECT_EQ(nets->getMatch()->getTeamA()->getTeamName(), "India");
        EXPECT_EQ(nets->getBatsman().skinName(), "Practice");
        EXPECT_EQ(nets->getPlan().size(), 180u);
        EXPECT_EQ(nets->awaitsTouch(), !c.batting);
        EXPECT_EQ(game.currentMusic(), "");
    }
}

TEST_F(NetPracticeTest, BackLeavesForTheMainMenu) {
    for (bool key : {true, false}) {
        SCOPED_TRACE(key ? "device back key" : "back button");
        game.run(NetPractice::scene());
        game.frame();
        game.clearAudio();
        if (key)
            game.back();
        else
            game.tap(130, 40);
        game.frame();
        EXPECT_TRUE(game.layer<GameMenu>());
        EXPECT_EQ(game.effectsPlayed(), std::vector<std::string>{"sounds/click.mp3"});
    }
}

TEST_F(NetPracticeTest, WicketsAndOversGoOnCounting) {
    GameNetPractice* nets = practise(true);
    playBalls({R::Six, R::Six});
    playBalls(times(10, R::BowledMissed));
    EXPECT_EQ(nets->getScoreLabel()->getString(), "12/10");
    EXPECT_EQ(nets->getOversLabel()->getString(), "2.0");
    EXPECT_TRUE(waitForBall(2.1)) << "and the next ball comes";
    EXPECT_EQ(game.layer<GameNetPractice>(), nets);
}

TEST_F(NetPracticeTest, ThePlanIsRefilledWhenItRunsOut) {
    for (bool batting : {true, false}) {
        SCOPED_TRACE(batting ? "batting" : "bowling");
        GameNetPractice* nets = practise(batting);
        const std::set<Bowling*> first = [&] {
            std::set<Bowling*> s;
            for (const auto& d : nets->getPlan()) s.insert(d.get());
            return s;
        }();
        for (int ball = 0; ball < 180; ++ball) {
            playBall(batting ? R::BowledMissed : R::DotBall);
            ASSERT_FALSE(HasFatalFailure()) << "ball " << ball;
        }
        std::set<Bowling*> refilled;
        for (const auto& d : nets->getPlan()) refilled.insert(d.get());
        EXPECT_EQ(nets->getPlanner()->getPool().size(), batting ? 360u : 180u);
        EXPECT_EQ(nets->getPlan().size(), batting ? 360u : 180u);
        for (Bowling* d : first) EXPECT_TRUE(refilled.count(d)) << "the old deliveries are kept";
        playBall(batting ? R::Six : R::Four);
        EXPECT_EQ(nets->getBalls(), 181);
    }
}

TEST_F(NetPracticeTest, NothingIsRecorded) {
    const std::map<std::string, std::string> before = savedFiles();
    const engine::PlistDict team = ListManager::getInstance()->GetPlistData("team");
    const engine::PlistDict results = ListManager::getInstance()->GetPlistData("matchlist");
    services().setSignedIn(true);

    practise(true);
    playBalls({R::Six, R::Four, R::BowledMissed, R::Caught});
    practise(false);
    playBalls({R::Six, R::Four, R::BowledEarly, R::Caught});

    EXPECT_EQ(savedFiles(), before);
    EXPECT_EQ(ListManager::getInstance()->GetPlistData("team"), team);
    EXPECT_EQ(ListManager::getInstance()->GetPlistData("matchlist"), results);
    EXPECT_EQ(callCount("submitScore"), 0u);
    EXPECT_EQ(callCount("showInterstitialAD"), 0u);
    EXPECT_EQ(callCount("vibrate"), 0u);
}

}  // namespace
