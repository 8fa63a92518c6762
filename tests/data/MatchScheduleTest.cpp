/*
 * Checks the view of one team's fixtures built from the registered schedule: which pool the team
 * is found in, how its fixtures become matches, and how knockout pairings are stored. The tests
 * change the schedule in the registry and then create a new view to see the effect, so what they
 * read has passed through the registry and not just through one object. Knockout writes stay in
 * memory until onCommite puts the schedule into the folder. The documents must be registered
 * before a view is created, which SetUp takes care of.
 */
#include "DataFixture.h"

#include "competition/Match.h"
#include "data/MatchSchedule.h"
#include "tests/support/ExpectedWarnings.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

class MatchScheduleTest : public DataFixture {
protected:
    void SetUp() override {
        // The base step comes first: it points the shared file and preference objects at this
        // test's folder, into which the documents are then installed.
        DataFixture::SetUp();
        installAndRegister();
    }

    // Puts a team entry with one fixture into a pool of the registered schedule.
    static void addToPool(const std::string& pool, const std::string& team, const std::string& opponent, double time) {
        // Each level is copied out, changed and put back into its parent, and resetMap then hands
        // the whole schedule over. The file is not touched. A view should be created after the
        // call to be sure of seeing the new entry.
        ListManager* registry = ListManager::getInstance();
        PlistDict schedule = registry->GetPlistData(kScheduleDocument.key);
        PlistDict teams = schedule["Teams"].asDict();
        PlistDict pools = teams["Pool"].asDict();
        PlistDict members = pools[pool].asDict();
        PlistDict fixture{{"Name", PlistValue(opponent)},
                          {"Date", PlistValue("Mon 1 Mar 2027")},
                          {"Venue", PlistValue("Eden Gardens, Kolkata")},
                          {"Time", PlistValue(time)},
                          {"Match", PlistValue(40)}};
        // Assigns the whole entry, so a second call for the same team and pool replaces its
        // fixture instead of adding one.
        members[team] = PlistValue(PlistDict{{"Match", PlistValue(PlistArray{PlistValue(fixture)})}});
        pools[pool] = PlistValue(members);
        teams["Pool"] = PlistValue(pools);
        schedule["Teams"] = PlistValue(teams);
        registry->resetMap(schedule, kScheduleDocument.key);
    }
};

TEST_F(MatchScheduleTest, FindsTheTeamInPoolAFirstAndComparesNamesExactly) {
    // The same name goes into both pools with different opponents, so the opponent found shows
    // which pool was searched first.
    addToPool("A", "Twice Listed", "From A", 10.5);
    addToPool("B", "Twice Listed", "From B", 10.5);
    struct Case {
        const char* name;
        const char* pool;
        std::size_t fixtures;
        const char* firstOpponent;
    } cases[] = {
        {"India", "B", 6, "Pakistan"}, {"South Africa", "A", 6, "Zimbabwe"}, {"Twice Listed", "A", 1, "From A"},
        {"india", "", 0, ""},          {"Saffron Falcons", "", 0, ""},
    };
    // A team that is not found still gives a usable view: no pool, no fixtures and an empty
    // opponent for index 0. "india" falls under this because case counts.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto view = MatchSchedule::createMatchSchedule(c.name);
        EXPECT_EQ(view->getTeamPool(), c.pool);
        EXPECT_EQ(view->getTeamSchedule().size(), c.fixtures);
        EXPECT_EQ(view->getOppositeName(0), c.firstOpponent);
    }
}

TEST_F(MatchScheduleTest, AStartBeforeNoonIsADayMatch) {
    // The limit itself belongs to the night: 11.99 is a day match, 12.0 already is not. Each round
    // replaces the team's one fixture, so index 0 is the time just set.
    for (auto [time, dayNight] : {std::pair{11.99, "Day"}, {12.0, "Night"}, {0.0, "Day"}, {19.5, "Night"}}) {
        addToPool("B", "Test XI", "India", time);
        EXPECT_EQ(MatchSchedule::createMatchSchedule("Test XI")->getDayNight(0), dayNight) << time;
    }
}

TEST_F(MatchScheduleTest, TheTeamScheduleIsSixFiveOverMatchesInFixtureOrder) {
    auto view = MatchSchedule::createMatchSchedule("India");
    // Kept for the whole loop instead of being asked for in each round, because a further call on
    // the same view returns a longer list.
    std::vector<std::shared_ptr<Match>> matches = view->getTeamSchedule();
    ASSERT_EQ(matches.size(), 6u);
    // Compares each match with the view's own answer for the same index, which ties the order of
    // the list to the order of the fixtures.
    for (int i = 0; i < 6; ++i) {
        const Match& m = *matches[static_cast<std::size_t>(i)];
        EXPECT_EQ(m.getTeamA()->getTeamName(), "India");
        EXPECT_EQ(m.getTeamB()->getTeamName(), view->getOppositeName(i));
        EXPECT_EQ(m.getMatchNum(), view->getMatchNo(i));
        EXPECT_EQ(m.getTime(), view->getMatchTime(i));
        EXPECT_EQ(m.getdaynight(), view->getDayNight(i));
        EXPECT_EQ(m.getOver(), 5);
    }
    // The view keeps its records: asking again returns both sets.
    EXPECT_EQ(view->getTeamSchedule().size(), 12u);
}

TEST_F(MatchScheduleTest, KnockoutFixturesAreWrittenIntoTheRegistryOnlyUntilCommitted) {
    auto england = MatchSchedule::createMatchSchedule("England");
    // The slot counts from 0, so 1 is the second semi-final, the one labelled "SF2" below. It is
    // set before the opponent, since setSpecialMatch is given no slot of its own.
    england->setSpecialMatchNum("SemiFinal", 1);
    EXPECT_EQ(MatchSchedule::createMatchSchedule("England")->getSpecialMatchNum("SemiFinal"), 1);
    england->setSpecialMatch("SemiFinal", "South Africa");

    std::shared_ptr<Match> semi = MatchSchedule::createMatchSchedule("England")->getSpecialMatchSchedule("SemiFinal");
    EXPECT_EQ(semi->getTeamA()->getTeamName(), "England");
    EXPECT_EQ(semi->getTeamB()->getTeamName(), "South Africa");
    EXPECT_EQ(semi->getdaynight(), "Night");
    EXPECT_EQ(semi->getSpecialMatch(), "SF2");
    EXPECT_EQ(semi->getOver(), 5);
    PlistDict registered = ListManager::getInstance()->GetPlistData(kScheduleDocument.key);
    // Only the second entry may change; the first must still equal the shipped one.
    EXPECT_EQ(registered["SemiFinal"].asArray()[1].asDict()["TeamA"].asString(), "England");
    EXPECT_EQ(registered["SemiFinal"].asArray()[0], shipped("Schedule.plist")["SemiFinal"].asArray()[0]);

    // The folder still holds the shipped schedule although the registry has moved on. The commit
    // then brings the file level with the registry.
    EXPECT_EQ(onDisk("Schedule.plist"), shipped("Schedule.plist"));
    MatchSchedule::onCommite();
    EXPECT_EQ(onDisk("Schedule.plist"), registered);
}

TEST_F(MatchScheduleTest, KnockoutWritesForATeamInNeitherPoolChangeNothing) {
    crease_test::expectWarning("schedule: Nowhere is in neither pool");
    auto stranger = MatchSchedule::createMatchSchedule("Nowhere");
    // The team has no entry to hold a slot, so both writes have to be dropped. Comparing the whole
    // schedule also catches a pairing written into the final itself.
    stranger->setSpecialMatchNum("Final", 0);
    stranger->setSpecialMatch("Final", "India");
    EXPECT_EQ(ListManager::getInstance()->GetPlistData(kScheduleDocument.key), shipped("Schedule.plist"));
    EXPECT_EQ(stranger->getSpecialMatchNum("Final"), 0);
}
