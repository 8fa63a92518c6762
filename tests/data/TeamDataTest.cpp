/*
 * Checks how a team record, the registered team document and the file on disk relate. A record is
 * a snapshot taken at creation; its setters add a delta and write the result to the registry, and
 * commite saves the registry to disk. The fixture installs and registers the documents before each
 * test, so the counters start from the shipped zeros.
 */
#include "DataFixture.h"

#include "data/TeamData.h"

#include <climits>

using engine::PlistDict;

class TeamDataTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installAndRegister();
    }
    // Asks the registry anew at each call, so a test sees changes made since the last one.
    static PlistDict registered() { return ListManager::getInstance()->GetPlistData(kTeamDocument.key); }
};

TEST_F(TeamDataTest, ReadsTheEntryOfItsTeam) {
    auto india = TeamData::createTeamData("India");
    // Strengths are independent of each other and of the order they are asked in.
    int bowling = india->getBallingStrngth();
    int batting = india->getBatingStrength();
    EXPECT_EQ(batting, at(registered(), {"India", "BattingPower"}).asInt());
    EXPECT_EQ(bowling, at(registered(), {"India", "BowlingPower"}).asInt());
    // The two figures must differ in the data, or a getter returning the wrong one would go
    // unnoticed.
    EXPECT_NE(batting, bowling);
    EXPECT_EQ(india->getBallingStrngth(), bowling);
    EXPECT_EQ(india->getTeamName(), "India");
    EXPECT_EQ(india->getFlag(), "india");
    EXPECT_EQ(india->getDress(), "india");
    EXPECT_FALSE(india->getCurrentMatchStatus());
}

TEST_F(TeamDataTest, CountersAddSignedDeltasAndReachTheDiskOnlyOnCommit) {
    auto india = TeamData::createTeamData("India");
    india->setPoints(4);
    india->commite();
    // The setter adds: 4 + 3 = 7 in the registry, while the disk keeps the 4 saved before.
    india->setPoints(3);
    EXPECT_EQ(india->gettotalPoints(), 7);
    EXPECT_EQ(at(registered(), {"India", "World Cup", "Points"}).asInt(), 7);
    EXPECT_EQ(at(onDisk("Team.plist"), {"India", "World Cup", "Points"}).asInt(), 4);

    // A result taken back leaves every counter as it was.
    india->setNumWin(1);
    india->setNumPlay(1);
    india->setNumLost(2);
    india->setNumTie(1);
    india->setNumWin(-1);
    india->setNumPlay(-1);
    india->setNumLost(-2);
    india->setNumTie(-1);
    EXPECT_EQ(india->getNumWin(), 0);
    EXPECT_EQ(india->getNumPlay(), 0);
    EXPECT_EQ(india->getNumLost(), 0);
    EXPECT_EQ(india->getNumTie(), 0);

    // Whatever any record put into the registry is what commite saves.
    TeamData::createTeamData("Scotland")->setNumWin(2);
    // The record for no team saves Scotland's change too, since saving covers the whole document.
    TeamData::createTeamData("")->commite();
    EXPECT_EQ(onDisk("Team.plist"), registered());
    EXPECT_EQ(at(onDisk("Team.plist"), {"Scotland", "World Cup", "Won"}).asInt(), 2);
}

TEST_F(TeamDataTest, CountersStopAtNothingAndAtTheLargestIntInsteadOfWrapping) {
    auto india = TeamData::createTeamData("India");
    india->setNumLost(-1);
    EXPECT_EQ(india->getNumLost(), 0);
    india->setPoints(INT_MAX - 1);
    india->setPoints(3);
    EXPECT_EQ(india->gettotalPoints(), INT_MAX);
    // INT_MAX + INT_MIN is -1, which stops at 0.
    india->setPoints(INT_MIN);
    EXPECT_EQ(india->gettotalPoints(), 0);
}

TEST_F(TeamDataTest, StaleRecordsOfOneTeamOverwriteEachOther) {
    auto first = TeamData::createTeamData("Ireland");
    auto second = TeamData::createTeamData("Ireland");
    first->setNumWin(1);
    EXPECT_EQ(second->getNumWin(), 0);  // a snapshot from before the change
    EXPECT_EQ(at(registered(), {"Ireland", "World Cup", "Won"}).asInt(), 1);

    // The second record still holds 0 wins and writes that over the 1, so the first record's
    // change is lost.
    second->writeData();
    EXPECT_EQ(at(registered(), {"Ireland", "World Cup", "Won"}).asInt(), 0);
}

TEST_F(TeamDataTest, ARecordForNoTeamReadsEmptyAndAddsNothingToTheDocument) {
    auto nobody = TeamData::createTeamData("");
    EXPECT_EQ(nobody->getTeamName(), "");
    EXPECT_EQ(nobody->getBatingStrength(), 0);
    EXPECT_EQ(nobody->gettotalPoints(), 0);
    PlistDict before = registered();
    nobody->setNumWin(1);
    EXPECT_EQ(registered(), before);
}
