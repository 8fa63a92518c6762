#include "DataFixture.h"

#include "competition/Match.h"

using MatchTest = DataFixture;

TEST_F(MatchTest, AFreshRecordIsEmpty) {
    auto match = Match::createMatch();
    EXPECT_EQ(match->getTeamA(), nullptr);
    EXPECT_EQ(match->getTeamB(), nullptr);
    EXPECT_EQ(match->getOver(), 0);
    EXPECT_EQ(match->getMatchNum(), 0);
    EXPECT_EQ(match->getWinBy(), 0);
    EXPECT_EQ(match->getTime(), 0.0f);
    for (const std::string& text :
         {match->getdaynight(), match->getWinnerTeam(), match->getLooserTeam(), match->getSpecialMatch()}) {
        EXPECT_EQ(text, "");
    }
    for (bool flag : {match->getTossStatus(), match->getFirstbat(), match->getIsWcup(), match->getIsFinal(),
                      match->getIsSemiFinal(), match->getIsQuaterFinal(), match->getIsTie(), match->getIsPractice(),
                      match->getisPlayed()}) {
        EXPECT_FALSE(flag);
    }
}

// The round is kept in the three stage flags: setting one clears the others, and a record
// flagged for two rounds (as an old caller could leave it) is played in the later.
TEST_F(MatchTest, TheRoundIsTheLatestStageFlag) {
    auto match = Match::createMatch();
    EXPECT_EQ(match->stage(), WorldCupStage::League);
    for (WorldCupStage stage :
         {WorldCupStage::QuarterFinal, WorldCupStage::SemiFinal, WorldCupStage::Final, WorldCupStage::League}) {
        match->setStage(stage);
        EXPECT_EQ(match->stage(), stage);
        EXPECT_EQ(match->getIsQuaterFinal(), stage == WorldCupStage::QuarterFinal);
        EXPECT_EQ(match->getIsSemiFinal(), stage == WorldCupStage::SemiFinal);
        EXPECT_EQ(match->getIsFinal(), stage == WorldCupStage::Final);
    }
    match->setIsQuaterFinal(true);
    match->setIsSemiFinal(true);
    EXPECT_EQ(match->stage(), WorldCupStage::SemiFinal);

    EXPECT_FALSE(match->isT20League());
    match->setSpecialMatch("IPL");
    EXPECT_TRUE(match->isT20League());
}

TEST_F(MatchTest, SettingASideAgainGivesANewRecordAndTheOldOneStaysUsable) {
    installAndRegister();
    auto match = Match::createMatch();
    // An empty name still gives a team object, unlike a side that was never set, which is null.
    match->setTeamA("");
    ASSERT_NE(match->getTeamA(), nullptr);
    EXPECT_EQ(match->getTeamA()->getTeamName(), "");

    match->setTeamA("India");
    std::shared_ptr<TeamData> old = match->getTeamA();
    // Adds to the stored count rather than replacing it: two calls with 1, through the same old
    // object, leave "Won" at 2.
    old->setNumWin(1);
    match->setTeamA("India");
    EXPECT_NE(match->getTeamA(), old);
    EXPECT_EQ(match->getTeamA()->getNumWin(), 1);  // the change stays in the document
    old->setNumWin(1);                             // a screen still holding the old one is safe
    EXPECT_EQ(at(ListManager::getInstance()->GetPlistData(kTeamDocument.key), {"India", "World Cup", "Won"}).asInt(),
              2);
}
