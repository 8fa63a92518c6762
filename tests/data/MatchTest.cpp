/*
 * Checks the match record by itself: what a new one reads before anything is set, and what happens
 * to a side that is set again. A side is a shared team object whose results go into the registered
 * team document, so its changes outlive the object and are read back through both.
 */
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
