/*
 * Checks what a World Cup reset and a T20 restart clear and what they must leave alone, in the
 * preferences, in the document files and in the registry. Where a played state is needed,
 * playSomeCareers writes it to all three places before the CareerReset call. Two of the tests then
 * relaunch, so that they compare what was saved and not what was still in memory. Expected
 * documents are built from the shipped files or from a snapshot taken before the call.
 */
#include "DataFixture.h"

#include <fstream>

#include "career/T20Career.h"
#include "career/WorldCupPreferenceFields.h"
#include "data/CareerReset.h"
#include "data/PreferenceKeys.h"
#include "data/TeamData.h"
#include "tests/support/ExpectedWarnings.h"

using engine::PlistDict;
using engine::PlistValue;
using engine::Preferences;
namespace keys = PreferenceKeys;

class CareerResetTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installAndRegister();
    }

    // A World Cup career in the knockouts and a T20 career at its fifth fixture, with
    // statistics and settings of their own.
    void playSomeCareers(const std::string& t20Team) {
        Preferences& p = Preferences::instance();
        p.setBool(keys::kIsFirst, false);
        p.setFloat(keys::kSound, 0.4f);
        p.setBool(keys::kVibrate, false);
        p.setBool(keys::kFirstHelp, false);
        p.setBool(keys::kTimingHelp, false);
        p.setBool(keys::kTimingHelpChosen, true);
        p.setInt(keys::kFirstPlay, 1);
        p.setString(keys::kMyTeam, "India");
        for (int n = 0; n <= 5; ++n) p.setBool(WorldCupPreferenceFields::kOpen[n].key, true);
        p.setBool(keys::kIsQuaterFinal, true);
        p.setBool(keys::kIsSemiFinal, true);
        p.setBool(keys::kIsFinal, true);
        // The T20 first-play flag follows the team name: true for an empty name, false once a
        // franchise is given.
        p.setBool(keys::kFirstPlayT20, t20Team.empty());
        p.setString(keys::kMyTeamT20, t20Team);
        p.setInt(keys::kTotalRuns, 345);
        p.setInt(keys::kSixes, 12);
        p.setInt(keys::kFours, 30);
        p.setInt(keys::kBowling, 9);

        auto india = TeamData::createTeamData("India");
        india->setNumWin(6);
        india->setPoints(18);
        if (!t20Team.empty()) {
            // Fixtures count from 0, so 4 is the fifth.
            T20Career::readFor(t20Team).setNextMatch(4);
            TeamData::createTeamData(t20Team)->setNumPlay(2);  // anything in the franchise's entry is carried over
        }
        TeamData::createTeamData("")->commite();

        ListManager* registry = ListManager::getInstance();
        PlistDict matchList = registry->GetPlistData(kMatchListDocument.key);
        // Each level is copied out, changed and stored back, because editing the copy of match 1
        // alone would leave matchList as it was.
        PlistDict matches = matchList["Matches"].asDict();
        PlistDict first = matches["1"].asDict();
        first["Played"] = PlistValue(true);
        matches["1"] = PlistValue(first);
        matchList["Matches"] = PlistValue(matches);
        registry->resetMap(matchList, kMatchListDocument.key);
        // The played match goes into the file as well as the registry, so a reset that restored
        // only one of them would be caught.
        engine::Files::instance().writeDictionary(matchList, folder + "MatchList.plist");
        // The shipped data damaged too, which the next launch puts back.
        std::filesystem::remove(folder + "TeamNames.plist");
        { std::ofstream(folder + "Bowling.plist") << "scribbled over"; }
        crease_test::expectWarning("TeamNames.plist: missing; reinstalled the pristine TeamNames.plist");
        crease_test::expectWarning(
            "Bowling.plist: not a property list (no root element); kept aside as Bowling.plist.corrupt");
    }

    // As the next launch sees it: preferences and documents read back from the folder.
    void relaunch() {
        Preferences::instance().open(folder + "preferences.plist");
        // The registry is emptied before the files are added again, so a change that was made only
        // in memory and never saved shows up as a mismatch.
        ListManager::getInstance()->clearForTests();
        for (auto& [file, key] : kGameDocuments) ListManager::getInstance()->AddPlistData(file, key);
    }

    // Every getter here is given a default that fails its check, so a key that was merely removed
    // does not pass: the cleared value itself has to be stored.
    void expectWorldCupCleared() {
        Preferences& p = Preferences::instance();
        // Starts at 1 because entry 0, though playSomeCareers sets it too, is not among the flags
        // expected to be cleared.
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(p.getBool(WorldCupPreferenceFields::kOpen[n].key, true)) << n;
        EXPECT_FALSE(p.getBool(keys::kIsQuaterFinal, true));
        EXPECT_FALSE(p.getBool(keys::kIsSemiFinal, true));
        EXPECT_FALSE(p.getBool(keys::kIsFinal, true));
        EXPECT_EQ(p.getInt(keys::kFirstPlay, 1), 0);
        EXPECT_EQ(p.getString(keys::kMyTeam, "x"), "");
    }

    void expectStatisticsAndSettingsKept() {
        Preferences& p = Preferences::instance();
        EXPECT_TRUE(p.getBool(keys::kLevel0));
        EXPECT_EQ(p.getInt(keys::kTotalRuns), 345);
        EXPECT_EQ(p.getInt(keys::kSixes), 12);
        EXPECT_EQ(p.getInt(keys::kFours), 30);
        EXPECT_EQ(p.getInt(keys::kBowling), 9);
        EXPECT_EQ(p.getFloat(keys::kSound), 0.4f);
        EXPECT_FALSE(p.getBool(keys::kVibrate, true));
        EXPECT_FALSE(p.getBool(keys::kFirstHelp, true));
        EXPECT_FALSE(p.getBool(keys::kTimingHelp, true));
        EXPECT_TRUE(p.getBool(keys::kTimingHelpChosen, false));
        EXPECT_FALSE(p.getBool(keys::kIsFirst, true));
    }
};

TEST_F(CareerResetTest, WorldCupResetKeepsTheT20CareerStatisticsAndSettings) {
    playSomeCareers("Lotus Kings");
    // Taken before the reset, since this is the state the franchise's entry must still have
    // afterwards.
    PlistDict t20Entry = ListManager::getInstance()->GetPlistData(kTeamDocument.key)["Lotus Kings"].asDict();

    CareerReset::resetData();
    relaunch();

    expectWorldCupCleared();
    expectStatisticsAndSettingsKept();
    EXPECT_EQ(Preferences::instance().getString(keys::kMyTeamT20), "Lotus Kings");
    EXPECT_FALSE(Preferences::instance().getBool(keys::kFirstPlayT20, true));

    // Only the franchise's entry differs from the shipped teams, so India's 6 wins and 18 points
    // must be gone.
    PlistDict expectedTeams = shipped("Team.plist");
    expectedTeams["Lotus Kings"] = PlistValue(t20Entry);
    // Makes sure the entry carried over really holds the advanced fixture, so the comparison below
    // cannot pass on an unplayed one.
    EXPECT_EQ(at(expectedTeams, {"Lotus Kings", "NextMatch"}).asInt(), 4);
    for (auto& [file, key] : kGameDocuments) {
        SCOPED_TRACE(file);
        // Building a std::string makes the comparison go by the text of the keys.
        PlistDict expected = std::string(key) == kTeamDocument.key ? expectedTeams : shipped(file);
        EXPECT_EQ(onDisk(file), expected);
        EXPECT_EQ(ListManager::getInstance()->GetPlistData(key), expected);
    }
}

TEST_F(CareerResetTest, WorldCupResetWithoutAT20CareerRestoresEveryShippedDocument) {
    // Covers an empty franchise name and one for which no team entry is expected to be carried
    // over.
    for (const char* t20Team : {"", "Unknown XI"}) {
        SCOPED_TRACE(t20Team);
        playSomeCareers("");
        // The name is stored only after playSomeCareers has run with an empty one, so no team data
        // is touched under it.
        Preferences::instance().setString(keys::kMyTeamT20, t20Team);

        CareerReset::resetData();

        expectWorldCupCleared();
        expectStatisticsAndSettingsKept();
        EXPECT_EQ(Preferences::instance().getString(keys::kMyTeamT20), t20Team);
        for (auto& [file, key] : kGameDocuments) {
            // There is no relaunch here, so the removed and the overwritten file must have been
            // put back by resetData itself.
            EXPECT_EQ(onDisk(file), shipped(file)) << file;
            EXPECT_EQ(ListManager::getInstance()->GetPlistData(key), shipped(file)) << file;
        }
    }
}

TEST_F(CareerResetTest, AShippedDocumentThatCannotBeReadLeavesTheCurrentOneInPlace) {
    crease_test::expectWarning("career reset: the shipped Bowling.plist cannot be read");
    // Works on a copy of the resources inside the test's folder, so that Bowling.plist can be cut
    // short without touching the shipped one.
    std::string resources = folder + "resources/";
    std::filesystem::create_directory(resources);
    for (auto& [file, key] : kGameDocuments)
        std::filesystem::copy_file(std::string(CREASE_RESOURCE_DIR) + "/" + file, resources + file);
    { std::ofstream(resources + "Bowling.plist") << "<plist><dict>"; }
    engine::Files::instance().setResourceRoot(resources);
    PlistDict bowling = ListManager::getInstance()->GetPlistData(kBowlingDocument.key);
    // Cleared so that the count of one line below covers the reset alone.
    logLines.clear();

    CareerReset::resetData();
    // The root belongs to the shared Files instance, so it is put back right after the reset,
    // before a failing assertion could end the test.
    engine::Files::instance().setResourceRoot(CREASE_RESOURCE_DIR);

    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kBowlingDocument.key), bowling);
    // The file is checked along with the registry, since the unreadable document must replace
    // neither.
    EXPECT_EQ(onDisk("Bowling.plist"), bowling);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_NE(logLines[0].find("Bowling.plist"), std::string::npos);
    EXPECT_EQ(onDisk("Schedule.plist"), shipped("Schedule.plist"));
}

TEST_F(CareerResetTest, T20RestartSendsTheFranchiseBackToItsFirstFixtureOnly) {
    playSomeCareers("Ember Bulls");
    // Snapshot of the played teams. Unlike the World Cup reset, the restart is compared with this
    // and not with the shipped document.
    PlistDict before = ListManager::getInstance()->GetPlistData(kTeamDocument.key);

    CareerReset::restartT20();
    relaunch();

    EXPECT_TRUE(Preferences::instance().getBool(keys::kFirstPlayT20, false));
    EXPECT_EQ(Preferences::instance().getString(keys::kMyTeamT20, "x"), "");
    EXPECT_EQ(Preferences::instance().getString(keys::kMyTeam), "India");
    // The World Cup career, its team and its final flag, must come through a T20 restart
    // untouched.
    EXPECT_TRUE(Preferences::instance().getBool(keys::kIsFinal));
    PlistDict expected = before;
    PlistDict bulls = expected["Ember Bulls"].asDict();
    // NextMatch is the single value that may change, from 4 to 0; the rest of the entry, such as
    // what setNumPlay(2) stored, stays.
    bulls["NextMatch"] = PlistValue(0);
    expected["Ember Bulls"] = PlistValue(bulls);
    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kTeamDocument.key), expected);

    // Without a stored franchise only the preferences change.
    CareerReset::restartT20();
    // The first restart emptied kMyTeamT20, so the second finds no franchise and must leave the
    // teams exactly as the first left them.
    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kTeamDocument.key), expected);
    EXPECT_TRUE(Preferences::instance().getBool(keys::kFirstPlayT20, false));
}
