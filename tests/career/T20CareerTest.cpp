// The T20 league as a type: what it reads from the preferences, the team document and the
// franchise list, and each change going back through the same keys, entries and file.
#include "tests/data/DataFixture.h"

#include "career/T20Career.h"
#include "data/PreferenceKeys.h"

using engine::PlistDict;
using engine::PlistValue;

namespace {

// Runs the league type against the real preferences and documents that SetUp installs and
// registers. The tests change a league through T20Career, then look for the change in the place it
// should have reached: prefs() for which franchise plays and whether a league is under way,
// registered() for the team document in memory, onDisk() for the saved file. The last two are
// compared separately because a new next-match number reaches the registered document at once and
// the file only when the teams are saved.
class T20CareerTest : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        installAndRegister();
    }
    static PlistDict registered() { return ListManager::getInstance()->GetPlistData(kTeamDocument.key); }
    static engine::Preferences& prefs() { return engine::Preferences::instance(); }
};

TEST_F(T20CareerTest, ReadsTheFranchisesInListOrderWithTheirKitAndBadge) {
    const T20Career league = T20Career::read();
    EXPECT_FALSE(league.underWay()) << "no key: no league";
    EXPECT_EQ(league.franchise(), "");
    EXPECT_FALSE(league.franchiseKnown());
    const engine::PlistArray listed = engine::Files::instance().readArray("TeamName.plist");
    EXPECT_TRUE(league.franchises().empty()) << "the list is read only when asked for";
    // withFranchises() works on a const league, so it hands back a filled league and leaves the
    // one it was called on as it is; a caller must keep the result.
    const T20Career shown = league.withFranchises();
    const std::vector<T20Career::Franchise>& franchises = shown.franchises();
    // A fatal check, because the loop below indexes franchises by the length of the listed names.
    ASSERT_EQ(franchises.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const T20Career::Franchise& franchise = franchises[i];
        EXPECT_EQ(franchise.name, listed[i].asString());
        EXPECT_EQ(franchise.kit, at(registered(), {franchise.name, "Dress"}).asString());
        EXPECT_EQ(franchise.badge, at(registered(), {franchise.name, "Flag"}).asString());
        // Two missing entries would also compare equal above, so one of the values has to be shown
        // to hold something.
        EXPECT_FALSE(franchise.kit.empty());
    }
    EXPECT_EQ(T20Career::listedNames().size(), listed.size());
}

TEST_F(T20CareerTest, TheOpponentsAreTheOtherFranchisesInListOrderWhereverThePlayersStands) {
    // One franchise from the start of the list, one from the middle and one from the end, since
    // the skipped place falls differently for each.
    for (const char* team : {"Coral Cyclones", "Ember Bulls", "Jade Mavericks"}) {
        SCOPED_TRACE(team);
        T20Career::read().begin(team);
        const T20Career league = T20Career::read().withFranchises();
        const std::vector<T20Career::Franchise>& franchises = league.franchises();
        const std::vector<T20Career::Fixture> fixtures = league.fixtures();
        ASSERT_EQ(fixtures.size(), 7u);
        int place = 0;
        for (const T20Career::Fixture& fixture : fixtures) {
            // place walks the franchise list and steps over the player's own team once. For Ember
            // Bulls, at place 4, the seven fixtures stand at places 0, 1, 2, 3, 5, 6 and 7; for
            // the last team listed the step is never taken and they stand at 0 to 6.
            if (franchises[std::size_t(place)].name == team) ++place;
            EXPECT_EQ(fixture.listPlace, place);
            EXPECT_EQ(fixture.opponent.name, franchises[std::size_t(place)].name);
            EXPECT_EQ(fixture.opponent.kit, franchises[std::size_t(place)].kit);
            ++place;
        }
    }
}

TEST_F(T20CareerTest, BeginningAndClosingALeagueWriteItsTwoPreferences) {
    // The league begun is the franchise's, as a fresh reading finds it.
    T20Career begun = T20Career::readFor("Harbour Hawks");
    // Gives begin() a number to drop: if the new league kept what the old object held, nextMatch()
    // below would be 2 and not 0.
    begun.setNextMatch(2);
    begun.begin("Lotus Kings");
    // The fallback is the opposite of the expected value, so a missing key fails here instead of
    // passing.
    EXPECT_FALSE(prefs().getBool(PreferenceKeys::kFirstPlayT20, true));
    EXPECT_EQ(prefs().getString(PreferenceKeys::kMyTeamT20), "Lotus Kings");
    const T20Career league = T20Career::read().withFranchises();
    begun = begun.withFranchises();
    // The object that began the league and a league read back afterwards must agree, so both go
    // through the same checks.
    for (const T20Career* l : {static_cast<const T20Career*>(&begun), &league}) {
        EXPECT_TRUE(l->underWay());
        EXPECT_EQ(l->franchise(), "Lotus Kings");
        EXPECT_TRUE(l->franchiseKnown());
        EXPECT_EQ(l->nextMatch(), 0);
        EXPECT_EQ(l->fixtures().size(), 7u);
    }

    T20Career::readFor("Ember Bulls").storeFranchise();
    EXPECT_EQ(T20Career::read().franchise(), "Ember Bulls");

    T20Career::close();
    EXPECT_TRUE(prefs().getBool(PreferenceKeys::kFirstPlayT20, false));
    // The fallback tells an empty name that was written from a key that is not there.
    EXPECT_EQ(prefs().getString(PreferenceKeys::kMyTeamT20, "unset"), "");
    EXPECT_FALSE(T20Career::read().underWay());
}

TEST_F(T20CareerTest, TheNextMatchChangesTheFranchisesEntryAndReachesTheDiskWhenSaved) {
    T20Career league = T20Career::readFor("Harbour Hawks");
    EXPECT_EQ(league.nextMatch(), 0);
    league.setNextMatch(4);
    EXPECT_EQ(league.nextMatch(), 4);
    EXPECT_EQ(at(registered(), {"Harbour Hawks", "NextMatch"}).asInt(), 4);
    // The number is in memory only at this point, so the file still has the shipped 0.
    EXPECT_EQ(at(onDisk("Team.plist"), {"Harbour Hawks", "NextMatch"}).asInt(), 0);
    EXPECT_EQ(T20Career::readFor("Harbour Hawks").nextMatch(), 4);

    T20Career::saveTeams();
    EXPECT_EQ(onDisk("Team.plist"), registered());
    // Nothing else of the entry changes.
    PlistDict expected = shipped("Team.plist");
    // hawks is a copy of the entry, so it has to be stored back into expected after the change.
    PlistDict hawks = expected["Harbour Hawks"].asDict();
    hawks["NextMatch"] = PlistValue(4);
    expected["Harbour Hawks"] = PlistValue(hawks);
    EXPECT_EQ(registered(), expected);

    // A league of no franchise writes no entry.
    T20Career::readFor("").setNextMatch(3);
    EXPECT_EQ(registered(), expected);
}

TEST_F(T20CareerTest, PutBackRestoresTheWholeEntryAsReadOverAnotherDocument) {
    T20Career::read().begin("Granite Tigers");
    PlistDict teams = registered();
    PlistDict tigers = teams["Granite Tigers"].asDict();
    tigers["NextMatch"] = PlistValue(5);
    // A second field besides the match number shows that putBack() restores the entry as a whole
    // and not just the league's progress.
    tigers["BattingPower"] = PlistValue(61.5);
    teams["Granite Tigers"] = PlistValue(tigers);
    ListManager::getInstance()->resetMap(teams, kTeamDocument.key);

    // The league must be read before the document is replaced, because the entry it takes now is
    // what putBack() writes later.
    const T20Career league = T20Career::read();
    ListManager::getInstance()->resetMap(shipped("Team.plist"), kTeamDocument.key);
    league.putBack();
    EXPECT_EQ(registered().at("Granite Tigers").asDict(), tigers);
    EXPECT_EQ(onDisk("Team.plist"), registered());

    // With no franchise the document knows, nothing is put back or saved.
    T20Career::readFor("Nobody").storeFranchise();
    ListManager::getInstance()->resetMap(shipped("Team.plist"), kTeamDocument.key);
    T20Career::read().putBack();
    EXPECT_EQ(registered(), shipped("Team.plist"));
    // The 5 was saved by the first putBack(). Had the second one saved, the file would now hold
    // the shipped entry, as the registered document does.
    EXPECT_EQ(at(onDisk("Team.plist"), {"Granite Tigers", "NextMatch"}).asInt(), 5);
}

}  // namespace
