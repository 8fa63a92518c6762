// The documents shipped in resources/ hold what every screen and engine of the game expects.
#include "DataFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "batting/BalanceModel.h"
#include "batting/Bowling.h"
#include "batting/ShotTable.h"
#include "tests/support/LogCapture.h"

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

namespace {

// Each pair is a team name and the base name expected in its Flag and Dress entries. The order
// matters twice: TeamNames.plist is compared position by position, and kPoolIndices refers to
// teams by their place here. Inserting a team in the middle therefore shifts the pools as well.
const std::vector<std::pair<std::string, std::string>> kNationalTeams = {
    {"India", "india"},
    {"Australia", "australia"},
    {"England", "england"},
    {"Pakistan", "pakistan"},
    {"South Africa", "southafrica"},
    {"New Zealand", "newzealand"},
    {"Sri Lanka", "srilanka"},
    {"West Indies", "westindies"},
    {"Bangladesh", "bangladesh"},
    {"Afghanistan", "afghanistan"},
    {"Ireland", "ireland"},
    {"Zimbabwe", "zimbabwe"},
    {"Netherlands", "netherlands"},
    {"Scotland", "scotland"},
};
// These are compared position by position with the array in TeamName.plist. Only the names are
// listed in that file; the second halves are checked against Team.plist.
const std::vector<std::pair<std::string, std::string>> kFranchises = {
    {"Coral Cyclones", "coralcyclones"}, {"Saffron Falcons", "saffronfalcons"}, {"Granite Tigers", "granitetigers"},
    {"Monsoon Rhinos", "monsoonrhinos"}, {"Ember Bulls", "emberbulls"},         {"Lotus Kings", "lotuskings"},
    {"Harbour Hawks", "harbourhawks"},   {"Jade Mavericks", "jademavericks"},
};
// The numbers are places in kNationalTeams, counted from 0, so 4 in pool A is South Africa and 0
// in pool B is India. Seven teams a pool is what gives six fixtures a team and 7 * 6 / 2 = 21
// fixtures a pool.
const std::map<std::string, std::vector<int>> kPoolIndices = {{"A", {4, 7, 8, 9, 10, 11, 12}},
                                                              {"B", {0, 2, 1, 6, 13, 3, 5}}};

// Both checks are non-fatal: a file that cannot be read is reported here, and the test goes on
// with whatever dictionary the root yields. Tests that index into the result therefore assert on
// sizes first.
PlistDict read(const std::string& file) {
    engine::PlistReadResult r = engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/" + file);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_NE(r.root.dict(), nullptr) << file << " has no dictionary root";
    return r.root.asDict();
}

// A missing key and a key of another type both give false, so a whole number stored as a Real, or
// a flag stored as an Integer, does not pass.
bool has(const PlistDict& d, const std::string& key, PlistValue::Type type) {
    auto it = d.find(key);
    return it != d.end() && it->second.type() == type;
}

// The delivery planner's three mixes of deliveries.
int plannerMix(int level) { return level <= 50 ? 0 : level <= 69 ? 1 : 2; }

}  // namespace

// Names and Flags are two parallel arrays, so entry i of one belongs to entry i of the other. The
// sizes are asserted before the loop because it indexes both arrays and kNationalTeams with the
// same i.
TEST(ShippedDocuments, TeamNamesListTheFourteenNationsWithTheirPictures) {
    PlistDict about = read("TeamNames.plist");
    PlistArray names = about["Names"].asArray(), flags = about["Flags"].asArray();
    ASSERT_EQ(names.size(), kNationalTeams.size());
    ASSERT_EQ(flags.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].asString(), kNationalTeams[i].first) << i;
        EXPECT_EQ(flags[i].asString(), kNationalTeams[i].second) << i;
    }
    // This document has an array at its root, so it is read directly: read() would report a
    // failure for anything but a dictionary.
    engine::PlistReadResult franchises = engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/TeamName.plist");
    ASSERT_NE(franchises.root.array(), nullptr);
    ASSERT_EQ(franchises.root.array()->size(), kFranchises.size());
    for (std::size_t i = 0; i < kFranchises.size(); ++i)
        EXPECT_EQ((*franchises.root.array())[i].asString(), kFranchises[i].first) << i;
}

TEST(ShippedDocuments, EveryTeamHasAFullFreshEntryWithBelievableStrengths) {
    PlistDict teams = read("Team.plist");
    // With the total fixed at 14 + 8 = 22 and each expected name looked up below, a surplus or
    // misspelt team cannot hide in the document.
    EXPECT_EQ(teams.size(), kNationalTeams.size() + kFranchises.size());
    for (const auto* group : {&kNationalTeams, &kFranchises}) {
        std::set<int> battingMixes, bowlingMixes;
        for (const auto& [name, base] : *group) {
            SCOPED_TRACE(name);
            PlistDict entry = teams[name].asDict();
            EXPECT_EQ(entry["Name"].asString(), name);
            EXPECT_EQ(entry["Flag"].asString(), base);
            EXPECT_EQ(entry["Dress"].asString(), base);
            for (const char* key : {"BattingPower", "BowlingPower", "WinningPercentage", "NextMatch"}) {
                ASSERT_TRUE(has(entry, key, PlistValue::Type::Integer)) << key;
                EXPECT_GE(entry[key].asInt(), 0);
                EXPECT_LE(entry[key].asInt(), 100);
            }
            // A shipped entry has to be at the very start of a tournament: the next match is
            // number 0 and the World Cup counters below are all 0.
            EXPECT_EQ(entry["NextMatch"].asInt(), 0);
            PlistDict worldCup = entry["World Cup"].asDict();
            for (const char* key : {"Matches", "Won", "Lost", "Tie", "Points"}) {
                ASSERT_TRUE(has(worldCup, key, PlistValue::Type::Integer)) << key;
                EXPECT_EQ(worldCup[key].asInt(), 0) << key;
            }
            // The sets gather which mixes occur in the group. By plannerMix a power of 50 gives
            // mix 0, 51 to 69 give mix 1 and 70 gives mix 2, so changing one team's power across
            // 50 or 69 can empty a mix and fail the checks after the loop.
            battingMixes.insert(plannerMix(entry["BattingPower"].asInt()));
            bowlingMixes.insert(plannerMix(entry["BowlingPower"].asInt()));
        }
        // Each of the planner's three mixes is met among the nations and among the franchises.
        EXPECT_EQ(battingMixes, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(bowlingMixes, (std::set<int>{0, 1, 2}));
    }
    // Each strong team must beat each weak one strictly in all three figures, 6 * 4 * 3 = 72
    // comparisons. Teams in neither list, such as Sri Lanka, are left free.
    for (const char* strong : {"India", "Australia", "England", "Pakistan", "South Africa", "New Zealand"}) {
        for (const char* weak : {"Ireland", "Zimbabwe", "Netherlands", "Scotland"}) {
            for (const char* key : {"BattingPower", "BowlingPower", "WinningPercentage"}) {
                EXPECT_GT(at(teams, {strong, key}).asInt(), at(teams, {weak, key}).asInt())
                    << strong << " " << weak << " " << key;
            }
        }
    }
}

// The schedule is stored by team, so each fixture appears twice, once under either side: 14 teams
// * 6 entries = 84, which must fold into 42 numbers. The test walks the teams, gathers what is
// said about each number in byNumber, and then checks the whole.
TEST(ShippedDocuments, EachPoolPlaysARoundRobinOfFortyTwoNumberedFixtures) {
    PlistDict schedule = read("Schedule.plist");
    PlistDict pools = at(schedule, {"Teams", "Pool"}).asDict();
    ASSERT_EQ(pools.size(), 2u);
    struct Seen {
        std::string pool;
        std::set<std::string> teams;
        // The name is left out because it holds the opponent and so differs between the two
        // listings; everything else in them must be equal.
        PlistDict fixture;  // without "Name"
    };
    // The map is ordered by fixture number, which the checks on its first and last key below
    // depend on.
    std::map<int, Seen> byNumber;
    for (const auto& [pool, indices] : kPoolIndices) {
        PlistDict members = pools[pool].asDict();
        std::set<std::string> expected;
        // Turns the pool's indices into team names, so that the comparison below does not depend
        // on the order in the document.
        for (int i : indices) expected.insert(kNationalTeams[static_cast<std::size_t>(i)].first);
        std::set<std::string> listed;
        for (const auto& [team, entry] : members) listed.insert(team);
        ASSERT_EQ(listed, expected) << pool;

        for (const auto& [team, value] : members) {
            SCOPED_TRACE(team);
            PlistDict entry = value.asDict();
            for (const char* key : {"QuarterFinal", "SemiFinal", "Final"})
                EXPECT_TRUE(has(entry, key, PlistValue::Type::Integer)) << key;
            PlistArray fixtures = entry["Match"].asArray();
            ASSERT_EQ(fixtures.size(), 6u);
            std::set<std::string> opponents;
            // Starting from 0 makes the first fixture number at least 1, and the strict comparison
            // below then demands rising numbers with no repeats in a team's list.
            int previous = 0;
            for (const PlistValue& f : fixtures) {
                PlistDict fixture = f.asDict();
                ASSERT_TRUE(has(fixture, "Name", PlistValue::Type::String));
                ASSERT_TRUE(has(fixture, "Date", PlistValue::Type::String));
                ASSERT_TRUE(has(fixture, "Venue", PlistValue::Type::String));
                ASSERT_TRUE(has(fixture, "Time", PlistValue::Type::Real));
                ASSERT_TRUE(has(fixture, "Match", PlistValue::Type::Integer));
                int number = fixture["Match"].asInt();
                EXPECT_GT(number, previous);
                previous = number;
                EXPECT_FALSE(fixture["Venue"].asString().empty());
                float time = fixture["Time"].asFloat();
                EXPECT_TRUE(time >= 9.0f && time <= 20.0f) << time;
                opponents.insert(fixture["Name"].asString());

                // Both teams of a fixture list it with the same date, ground and time.
                Seen& seen = byNumber[number];
                // The first listing of a number fixes its pool. Later listings are compared with
                // it, so a number used in both pools is reported.
                if (seen.pool.empty()) seen.pool = pool;
                EXPECT_EQ(seen.pool, pool) << number;
                // Both sides are added from both listings. If the two agree, the set ends with two
                // names; a number shared by different pairs would leave three or more, which the
                // size check after the loops catches.
                seen.teams.insert(team);
                seen.teams.insert(fixture["Name"].asString());
                // This must come before the copy is stored or compared, or the two listings of one
                // fixture would never be equal.
                fixture.erase("Name");
                if (seen.fixture.empty()) seen.fixture = fixture;
                EXPECT_EQ(seen.fixture, fixture) << number;
            }
            // The opponents must be exactly the other six teams of the pool. As the list has six
            // fixtures, equality of the sets also means that nobody is met twice.
            std::set<std::string> mates = expected;
            mates.erase(team);
            EXPECT_EQ(opponents, mates);
        }
    }
    // 42 distinct whole numbers with 1 as the least and 42 as the greatest leave no gap, so these
    // three checks together prove the numbering complete.
    ASSERT_EQ(byNumber.size(), 42u);
    EXPECT_EQ(byNumber.begin()->first, 1);
    EXPECT_EQ(byNumber.rbegin()->first, 42);
    std::map<std::string, int> perPool;
    std::set<std::string> dates;
    // Holds true for a start before 12.0 and false for a later one, so a size of 2 means the
    // tournament has both kinds.
    std::set<bool> dayAndNight;
    for (const auto& [number, seen] : byNumber) {
        EXPECT_EQ(seen.teams.size(), 2u) << number;
        ++perPool[seen.pool];
        dates.insert(seen.fixture.at("Date").asString());
        dayAndNight.insert(seen.fixture.at("Time").asFloat() < 12.0f);
    }
    EXPECT_EQ(perPool["A"], 21);
    EXPECT_EQ(perPool["B"], 21);
    // The pools are interleaved: both play early and both play late in the tournament.
    for (int first : {1, 33}) {
        // Looks at fixtures 1 to 10 and then 33 to 42. Either stretch must contain both pools.
        std::set<std::string> poolsPlaying;
        for (int n = first; n < first + 10; ++n) poolsPlaying.insert(byNumber[n].pool);
        EXPECT_EQ(poolsPlaying.size(), 2u) << first;
    }
    EXPECT_GE(dates.size(), 28u);  // about five weeks of match days
    EXPECT_LE(dates.size(), 42u);
    EXPECT_EQ(dayAndNight.size(), 2u);
}

// Three places must agree on match keys: the knockout lists in Schedule.plist, the league numbers
// 1 to 42, and the entries of MatchList.plist. The test builds the expected keys from the first
// two and compares them with the third.
TEST(ShippedDocuments, KnockoutListsAndResultEntriesLineUp) {
    PlistDict schedule = read("Schedule.plist");
    PlistDict matches = read("MatchList.plist")["Matches"].asDict();
    // The map's keys are the names of the lists in the schedule. The order inside each vector
    // counts, since entry i of a list must carry key i.
    const std::map<std::string, std::vector<std::string>> stages = {
        {"QuarterFinal", {"QF1", "QF2", "QF3", "QF4"}}, {"SemiFinal", {"SF1", "SF2"}}, {"Final", {"Final"}}};
    std::set<std::string> keys;
    for (const auto& [stage, stageKeys] : stages) {
        PlistArray list = schedule[stage].asArray();
        ASSERT_EQ(list.size(), stageKeys.size()) << stage;
        for (std::size_t i = 0; i < list.size(); ++i) {
            PlistDict entry = list[i].asDict();
            EXPECT_EQ(entry["Match"].asString(), stageKeys[i]);
            EXPECT_TRUE(has(entry, "TeamA", PlistValue::Type::String));
            EXPECT_TRUE(has(entry, "TeamB", PlistValue::Type::String));
            EXPECT_TRUE(has(entry, "Venue", PlistValue::Type::String));
            EXPECT_TRUE(has(entry, "Time", PlistValue::Type::Real));
            keys.insert(stageKeys[i]);
        }
    }
    // The league keys are the numbers as text. With 4 + 2 + 1 knockout keys this makes 49, and the
    // comparison below refuses missing entries as well as extra ones.
    for (int n = 1; n <= 42; ++n) keys.insert(std::to_string(n));
    std::set<std::string> listed;
    for (const auto& [key, value] : matches) listed.insert(key);
    EXPECT_EQ(listed, keys);

    // Maps a fixture number to the teams that list it, which is the pair playing it. Being a set,
    // it leaves open which side is TeamA and which is TeamB.
    std::map<int, std::set<std::string>> leaguePairs;
    for (const auto& [pool, members] : at(schedule, {"Teams", "Pool"}).asDict()) {
        for (const auto& [team, entry] : members.asDict())
            for (const PlistValue& f : entry.asDict()["Match"].asArray())
                leaguePairs[f.asDict()["Match"].asInt()].insert(team);
    }
    for (const auto& [key, value] : matches) {
        SCOPED_TRACE(key);
        PlistDict entry = value.asDict();
        for (const char* k : {"TeamA", "TeamB", "Winner"}) EXPECT_TRUE(has(entry, k, PlistValue::Type::String)) << k;
        for (const char* k : {"Played", "Status", "Tie"}) {
            ASSERT_TRUE(has(entry, k, PlistValue::Type::Boolean)) << k;
            EXPECT_FALSE(entry[k].asBool()) << k;
        }
        EXPECT_EQ(entry["Winner"].asString(), "");
        // atoi gives 0 for keys that do not begin with a number, such as "QF1" or "Final", so only
        // league entries are compared with the schedule. For knockout entries the team names need
        // only be strings.
        int number = std::atoi(key.c_str());
        if (number > 0) {
            EXPECT_EQ((std::set<std::string>{entry["TeamA"].asString(), entry["TeamB"].asString()}),
                      leaguePairs[number]);
        }
    }
}

// --- Deliveries -------------------------------------------------------------------------------

namespace {

// The scoring windows of the game's shot table: every row with a lower bound that scores or
// is caught (the bowled rows before and after them are no window of their own).
std::vector<ShotWindow> scoringWindows() {
    std::vector<ShotWindow> windows;
    // A row with a null lower bound has no start to measure from and is skipped, as are the bowled
    // rows. Later checks can thus use row.above as a key without testing it for null.
    for (const ShotWindow& row : kShotOrder)
        if (row.above && !isBowled(row.result)) windows.push_back(row);
    return windows;
}

// Pairs a delivery with a readable name for failure messages. The number in the name is the place
// in its difficulty's list, counted from 0.
struct Delivery {
    std::string name;  // "Medium 2"
    std::shared_ptr<Bowling> played;
    double operator[](const char* key) const { return played->getBallAtrribute(key); }
    // How long a stroke can give `result`: the moments up to "oneTime1" (the last that plays a
    // stroke) it is judged so, every 0.1 ms (windows may reach beneath stronger ones).
    double width(BallResult result) const {
        // The loop samples 0.0001 s, 0.0002 s and so on up to this time, and the count is scaled
        // back to seconds: 650 matching moments give 0.065. Counting through evaluateShot rather
        // than subtracting bounds leaves out the part of a window that a stronger one covers.
        const float last = played->getBallAtrribute("oneTime1");
        int moments = 0;
        for (int k = 1; float(k * 1e-4) <= last; ++k)
            moments += evaluateShot(*played, float(k * 1e-4)).result == result;
        return moments * 1e-4;
    }
};

// Every shipped delivery as the match scene reads it; reading one logs what it lacks.
std::map<std::string, std::vector<Delivery>> deliveries() {
    const PlistDict document = read("Bowling.plist");
    std::map<std::string, std::vector<Delivery>> all;
    for (const auto& [difficulty, list] : at(document, {"Ball Types"}).asDict()) {
        for (std::size_t i = 0; i < list.asArray().size(); ++i) {
            // A fresh capture for each delivery ties the logged lines to that delivery alone. It
            // has to exist before createBowling runs, as reading the entry is what logs.
            crease_test::LogCapture log;
            all[difficulty].push_back(
                {difficulty + " " + std::to_string(i), Bowling::createBowling(document, difficulty, int(i))});
            // The message is built only when the check fails, that is when there is at least one
            // line, so front() is not reached on an empty list.
            EXPECT_TRUE(log.lines.empty()) << all[difficulty].back().name << ": " << log.lines.front();
        }
    }
    return all;
}

}  // namespace

// Follows the path of a stroke taken from the dial: needle offset to band, band to stroke time for
// this delivery, time to result. The result must be the one painted on the band.
TEST(ShippedDeliveries, EveryBandOfTheDialGivesTheOutcomePaintedOnIt) {
    for (const auto& [difficulty, list] : deliveries()) {
        for (const Delivery& d : list) {
            SCOPED_TRACE(d.name);
            for (const DialBand& band : kDialBands) {
                // Tries the lower edge, the middle, and the largest float below the upper edge.
                // The upper edge itself is not tried, as a band is taken to end just short of it.
                for (float offset : {band.from, (band.from + band.to) / 2, std::nextafter(band.to, band.from)}) {
                    const DialBand* found = dialBandAt(offset);
                    // Compares addresses, so the lookup must return the element of kDialBands
                    // itself. It is an assertion because the pointer is dereferenced next.
                    ASSERT_EQ(found, &band) << "needle at " << offset;
                    const ShotDecision decision = evaluateShot(*d.played, bandShotTime(*found, *d.played));
                    EXPECT_EQ(resultName(decision.result), std::string(resultName(band.painted)))
                        << "needle at " << offset;
                }
            }
        }
    }
}

TEST(ShippedDeliveries, EveryMomentFallsInAWindowAndStrokesPlayOutInTheSwingOfTheBat) {
    // Positions in the document are fractions of the screen and are scaled here to 1280 by 720.
    // The ball starts at x = 1256, y = 180, and flies towards smaller x.
    const double W = 1280, H = 720, batX = 205, startX = W - 24, startY = H * 0.25;
    const std::vector<ShotWindow> windows = scoringWindows();
    auto all = deliveries();
    ASSERT_EQ(all.size(), 3u);
    for (const char* difficulty : {"Easy", "Medium", "Difficult"}) {
        ASSERT_GE(all[difficulty].size(), 3u) << difficulty;
        for (const Delivery& d : all[difficulty]) {
            SCOPED_TRACE(d.name);
            // The key names in a window row are looked up in this delivery, so each delivery has
            // its own bounds. An empty or reversed window could not be hit at all.
            for (const ShotWindow& w : windows) EXPECT_LT(d[w.above], d[w.upTo]) << resultName(w.result);
            // Whatever the frame rate, a stroke from the release to the ball's arrival is judged
            // by a window: none is missed in a gap between two.
            EXPECT_LT(BalanceModel::firstGap(*d.played), 0.0) << "a gap at " << BalanceModel::firstGap(*d.played);
            EXPECT_GT(d["catchTime1"], 0.0);
            EXPECT_LT(d["oneTime2"], d["ballTimeFull"]);
            EXPECT_LT(d["halfBallTime"], d["ballTimeFull"]);

            // From the right edge, down to the pitch, up to the stumps.
            PlistArray path = d.played->entry().at("Position").asArray();
            ASSERT_EQ(path.size(), 2u);
            PlistDict pitch = path[0].asDict(), stumps = path[1].asDict();
            EXPECT_NEAR(stumps["x"].asDouble() * W, 90, 5);
            EXPECT_NEAR(stumps["y"].asDouble() * H, 158, 5);
            double pitchX = pitch["x"].asDouble() * W, pitchY = pitch["y"].asDouble() * H;
            // The ball must bounce in front of the bat and after leaving the start, so x lies
            // strictly between 205 and 1256.
            EXPECT_TRUE(pitchX > batX && pitchX < startX) << pitchX;
            EXPECT_LT(pitchY, std::min(startY, stumps["y"].asDouble() * H));

            // Every hit falls due while the ball is in the swing of the bat: in front of the
            // batsman, no further up than the blade reaches, and never once it has passed the bat.
            const double half = d["halfBallTime"], full = d["ballTimeFull"], stumpsX = stumps["x"].asDouble() * W;
            // Models the flight as two straight legs at constant speed each: at half of
            // halfBallTime the ball is midway between 1256 and the pitch. The min keeps it at the
            // stumps once ballTimeFull has passed, instead of running on beyond them.
            const auto ballX = [&](double t) {
                return t <= half ? startX + (pitchX - startX) * t / half
                                 : pitchX + (stumpsX - pitchX) * std::min(1.0, (t - half) / (full - half));
            };
            for (const ShotWindow& w : windows) {
                // The window names the attribute that holds the moment its stroke connects. At
                // that moment the ball must be between x = 205 and x = 350.
                double hit = d[w.playsOutAt];
                EXPECT_GE(ballX(hit), batX) << resultName(w.result);
                EXPECT_LE(ballX(hit), 350) << resultName(w.result);
                EXPECT_LT(hit, full) << resultName(w.result);
            }
        }
    }
    // Harder balls are quicker and leave less time to score; an easy six can be timed by hand.
    auto fastest = [&](const char* k) {
        // The start value is larger than any flight time expected here, so the first delivery
        // replaces it. The lists are known to be non-empty from the size assertion above.
        double v = 1e9;
        for (const Delivery& d : all[k]) v = std::min(v, d["ballTimeFull"]);
        return v;
    };
    auto slowest = [&](const char* k) {
        double v = 0;
        for (const Delivery& d : all[k]) v = std::max(v, d["ballTimeFull"]);
        return v;
    };
    // Comparing the slowest of the harder level with the fastest of the easier keeps the ranges of
    // flight times from overlapping at all, not merely their averages.
    EXPECT_LT(slowest("Medium"), fastest("Easy"));
    EXPECT_LT(slowest("Difficult"), fastest("Medium"));
    for (BallResult window :
         {BallResult::Six, BallResult::Four, BallResult::Three, BallResult::Two, BallResult::PushedSingle}) {
        // The first pair is spelled out because the type of the list is deduced from it. Each
        // window must shrink from Easy to Medium and from Medium to Difficult, for each pairing of
        // their deliveries.
        for (auto [easier, harder] : {std::pair{"Easy", "Medium"}, {"Medium", "Difficult"}}) {
            for (const Delivery& e : all[easier])
                for (const Delivery& h : all[harder]) EXPECT_LT(h.width(window), e.width(window)) << resultName(window);
        }
    }
    // In the 0.1 ms steps of width() this asks for at least about 650 moments that score a six.
    for (const Delivery& e : all["Easy"]) EXPECT_GE(e.width(BallResult::Six), 0.065);
}
