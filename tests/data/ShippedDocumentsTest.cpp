// The documents shipped in resources/ hold what every screen and engine of the game expects.
#include "DataFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using engine::PlistArray;
using engine::PlistDict;
using engine::PlistValue;

namespace {

const std::vector<std::pair<std::string, std::string>> kNationalTeams = {
    {"India", "india"},           {"Australia", "australia"},     {"England", "england"},
    {"Pakistan", "pakistan"},     {"South Africa", "southafrica"}, {"New Zealand", "newzealand"},
    {"Sri Lanka", "srilanka"},    {"West Indies", "westindies"},  {"Bangladesh", "bangladesh"},
    {"Afghanistan", "afghanistan"}, {"Ireland", "ireland"},       {"Zimbabwe", "zimbabwe"},
    {"Netherlands", "netherlands"}, {"Scotland", "scotland"},
};
const std::vector<std::pair<std::string, std::string>> kFranchises = {
    {"Coral Cyclones", "coralcyclones"}, {"Saffron Falcons", "saffronfalcons"},
    {"Granite Tigers", "granitetigers"}, {"Monsoon Rhinos", "monsoonrhinos"},
    {"Ember Bulls", "emberbulls"},       {"Lotus Kings", "lotuskings"},
    {"Harbour Hawks", "harbourhawks"},   {"Jade Mavericks", "jademavericks"},
};
const std::map<std::string, std::vector<int>> kPoolIndices = {{"A", {4, 7, 8, 9, 10, 11, 12}},
                                                               {"B", {0, 2, 1, 6, 13, 3, 5}}};

PlistDict read(const std::string& file) {
    engine::PlistReadResult r = engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/" + file);
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_NE(r.root.dict(), nullptr) << file << " has no dictionary root";
    return r.root.asDict();
}

bool has(const PlistDict& d, const std::string& key, PlistValue::Type type) {
    auto it = d.find(key);
    return it != d.end() && it->second.type() == type;
}

// The delivery planner's three mixes of deliveries.
int plannerMix(int level) { return level <= 50 ? 0 : level <= 69 ? 1 : 2; }

}  // namespace

TEST(ShippedDocuments, TeamNamesListTheFourteenNationsWithTheirPictures) {
    PlistDict about = read("TeamNames.plist");
    PlistArray names = about["Names"].asArray(), flags = about["Flags"].asArray();
    ASSERT_EQ(names.size(), kNationalTeams.size());
    ASSERT_EQ(flags.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(names[i].asString(), kNationalTeams[i].first) << i;
        EXPECT_EQ(flags[i].asString(), kNationalTeams[i].second) << i;
    }
    engine::PlistReadResult franchises =
        engine::readPlistFile(std::string(CREASE_RESOURCE_DIR) + "/TeamName.plist");
    ASSERT_NE(franchises.root.array(), nullptr);
    ASSERT_EQ(franchises.root.array()->size(), kFranchises.size());
    for (std::size_t i = 0; i < kFranchises.size(); ++i)
        EXPECT_EQ((*franchises.root.array())[i].asString(), kFranchises[i].first) << i;
}

TEST(ShippedDocuments, EveryTeamHasAFullFreshEntryWithBelievableStrengths) {
    PlistDict teams = read("Team.plist");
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
            EXPECT_EQ(entry["NextMatch"].asInt(), 0);
            PlistDict worldCup = entry["World Cup"].asDict();
            for (const char* key : {"Matches", "Won", "Lost", "Tie", "Points"}) {
                ASSERT_TRUE(has(worldCup, key, PlistValue::Type::Integer)) << key;
                EXPECT_EQ(worldCup[key].asInt(), 0) << key;
            }
            battingMixes.insert(plannerMix(entry["BattingPower"].asInt()));
            bowlingMixes.insert(plannerMix(entry["BowlingPower"].asInt()));
        }
        // Each of the planner's three mixes is met among the nations and among the franchises.
        EXPECT_EQ(battingMixes, (std::set<int>{0, 1, 2}));
        EXPECT_EQ(bowlingMixes, (std::set<int>{0, 1, 2}));
    }
    for (const char* strong : {"India", "Australia", "England", "Pakistan", "South Africa", "New Zealand"}) {
        for (const char* weak : {"Ireland", "Zimbabwe", "Netherlands", "Scotland"}) {
            for (const char* key : {"BattingPower", "BowlingPower", "WinningPercentage"}) {
                EXPECT_GT(at(teams, {strong, key}).asInt(), at(teams, {weak, key}).asInt())
                    << strong << " " << weak << " " << key;
            }
        }
    }
}

TEST(ShippedDocuments, EachPoolPlaysARoundRobinOfFortyTwoNumberedFixtures) {
    PlistDict schedule = read("Schedule.plist");
    PlistDict pools = at(schedule, {"Teams", "Pool"}).asDict();
    ASSERT_EQ(pools.size(), 2u);
    struct Seen {
        std::string pool;
        std::set<std::string> teams;
        PlistDict fixture;  // without "Name"
    };
    std::map<int, Seen> byNumber;
    for (const auto& [pool, indices] : kPoolIndices) {
        PlistDict members = pools[pool].asDict();
        std::set<std::string> expected;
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
                if (seen.pool.empty()) seen.pool = pool;
                EXPECT_EQ(seen.pool, pool) << number;
                seen.teams.insert(team);
                seen.teams.insert(fixture["Name"].asString());
                fixture.erase("Name");
                if (seen.fixture.empty()) seen.fixture = fixture;
                EXPECT_EQ(seen.fixture, fixture) << number;
            }
            std::set<std::string> mates = expected;
            mates.erase(team);
            EXPECT_EQ(opponents, mates);
        }
    }
    ASSERT_EQ(byNumber.size(), 42u);
    EXPECT_EQ(byNumber.begin()->first, 1);
    EXPECT_EQ(byNumber.rbegin()->first, 42);
    std::map<std::string, int> perPool;
    std::set<std::string> dates;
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
        std::set<std::string> poolsPlaying;
        for (int n = first; n < first + 10; ++n) poolsPlaying.insert(byNumber[n].pool);
        EXPECT_EQ(poolsPlaying.size(), 2u) << first;
    }
    EXPECT_GE(dates.size(), 28u);  // about five weeks of match days
    EXPECT_LE(dates.size(), 42u);
    EXPECT_EQ(dayAndNight.size(), 2u);
}

TEST(ShippedDocuments, KnockoutListsAndResultEntriesLineUp) {
    PlistDict schedule = read("Schedule.plist");
    PlistDict matches = read("MatchList.plist")["Matches"].asDict();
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
    for (int n = 1; n <= 42; ++n) keys.insert(std::to_string(n));
    std::set<std::string> listed;
    for (const auto& [key, value] : matches) listed.insert(key);
    EXPECT_EQ(listed, keys);

    std::map<int, std::set<std::string>> leaguePairs;
    for (const auto& [pool, members] : at(schedule, {"Teams", "Pool"}).asDict()) {
        for (const auto& [team, entry] : members.asDict())
            for (const PlistValue& f : entry.asDict()["Match"].asArray()) leaguePairs[f.asDict()["Match"].asInt()].insert(team);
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
        int number = std::atoi(key.c_str());
        if (number > 0) {
            EXPECT_EQ((std::set<std::string>{entry["TeamA"].asString(), entry["TeamB"].asString()}), leaguePairs[number]);
        }
    }
}

// --- Deliveries -------------------------------------------------------------------------------

namespace {

enum class Outcome { Bowled, Caught, Dot, One, Two, Three, Four, Six };

// The bowling dial: needle offset d in [from, to) gives a shot time from the delivery. With a
// and b the shot time is their mid-point, with only a it is half of a, with neither it is 0.
struct Band {
    double from, to;
    const char* a;
    const char* b;
    Outcome outcome;
};
const Band kBands[] = {
    {0, 35, "sixTime1", "sixTime2", Outcome::Six},
    {35, 39, "catchTime1", "catchTime2", Outcome::Caught},
    {39, 86, "noRunTime1", "noRunTime2", Outcome::Dot},
    {86, 91, "catchTime1", nullptr, Outcome::Bowled},
    {91, 156, "twoTime1", "twoTime2", Outcome::Two},
    {156, 162, "catchTime1", "catchTime2", Outcome::Caught},
    {162, 245, "threeTime1", "threeTime2", Outcome::Three},
    {245, 253, "oneTime2", "ballTimeFull", Outcome::Bowled},
    {253, 341, "fourTime1", "fourTime2", Outcome::Four},
    {341, 372, nullptr, nullptr, Outcome::Bowled},
    {372, 467, "sixTime1", "sixTime2", Outcome::Six},
    {467, 498, "catchTime1", "catchTime2", Outcome::Caught},
    {498, 586, "fourTime1", "fourTime2", Outcome::Four},
    {586, 596, nullptr, nullptr, Outcome::Bowled},
    {596, 676, "threeTime1", "threeTime2", Outcome::Three},
    {676, 685, "catchTime1", nullptr, Outcome::Bowled},
    {685, 747, "twoTime1", "twoTime2", Outcome::Two},
    {747, 753, "catchTime1", "catchTime2", Outcome::Caught},
    {753, 801, "preRunTime1", "preRunTime2", Outcome::One},
    {801, 806, "catchTime1", nullptr, Outcome::Bowled},
    {806, 840, "fourTime1", "fourTime2", Outcome::Four},
};

// How a shot time is judged, first row that holds: at or before "catchTime1" bowled; then the
// windows (lower bound open, upper closed) in this order; anything else is bowled.
const std::pair<const char*, Outcome> kWindowOrder[] = {
    {"catch", Outcome::Caught}, {"noRun", Outcome::Dot},   {"preRun", Outcome::One}, {"six", Outcome::Six},
    {"four", Outcome::Four},    {"three", Outcome::Three}, {"two", Outcome::Two},    {"one", Outcome::One},
};
const char* const kTimeKeys[] = {
    "halfBallTime", "ballTimeFull", "catchTime1", "catchTime2", "catchHitTime", "noRunTime1", "noRunTime2",
    "noRunHitTime", "preRunTime1", "preRunTime2", "preRunHitTime", "sixTime1", "sixTime2", "sixHitTime",
    "fourTime1", "fourTime2", "fourHitTime", "threeTime1", "threeTime2", "threeHitTime", "twoTime1",
    "twoTime2", "twoHitTime", "oneTime1", "oneTime2", "oneHitTime",
};

struct Delivery {
    PlistDict entry;
    double operator[](const std::string& key) const { return entry.at(key).asFloat(); }
    double width(const std::string& window) const { return (*this)[window + "Time2"] - (*this)[window + "Time1"]; }
};

Outcome judge(const Delivery& d, double t) {
    if (t <= d["catchTime1"]) return Outcome::Bowled;
    for (const auto& [window, outcome] : kWindowOrder)
        if (d[std::string(window) + "Time1"] < t && t <= d[std::string(window) + "Time2"]) return outcome;
    return Outcome::Bowled;
}

double shotTimeForNeedle(const Delivery& d, double offset) {
    for (const Band& band : kBands) {
        if (offset < band.from || offset >= band.to) continue;
        if (!band.a) return 0.0;
        if (!band.b) return d[band.a] / 2;
        return (d[band.a] + d[band.b]) / 2;
    }
    ADD_FAILURE() << "no band at " << offset;
    return -1;
}

std::map<std::string, std::vector<Delivery>> deliveries() {
    std::map<std::string, std::vector<Delivery>> all;
    for (const auto& [difficulty, list] : read("Bowling.plist")["Ball Types"].asDict())
        for (const PlistValue& e : list.asArray()) all[difficulty].push_back({e.asDict()});
    return all;
}

}  // namespace

TEST(ShippedDeliveries, EveryBandOfTheDialGivesTheOutcomePaintedOnIt) {
    for (const auto& [difficulty, list] : deliveries()) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(difficulty + " " + std::to_string(i));
            for (const Band& band : kBands) {
                for (double d : {band.from, (band.from + band.to) / 2, band.to - 0.01}) {
                    EXPECT_EQ(judge(list[i], shotTimeForNeedle(list[i], d)), band.outcome) << "needle at " << d;
                }
            }
        }
    }
}

TEST(ShippedDeliveries, WindowsAreSeparateAndStrokesPlayOutInTheSwingOfTheBat) {
    const double W = 1280, H = 720, batX = 205, startX = W - 24, startY = H * 0.25;
    auto all = deliveries();
    ASSERT_EQ(all.size(), 3u);
    for (const char* difficulty : {"Easy", "Medium", "Difficult"}) {
        ASSERT_GE(all[difficulty].size(), 3u) << difficulty;
        for (std::size_t i = 0; i < all[difficulty].size(); ++i) {
            const Delivery& d = all[difficulty][i];
            SCOPED_TRACE(std::string(difficulty) + " " + std::to_string(i));
            for (const char* key : kTimeKeys) ASSERT_TRUE(d.entry.count(key)) << key;

            std::vector<std::pair<double, double>> windows;
            for (const auto& [window, outcome] : kWindowOrder) {
                windows.emplace_back(d[std::string(window) + "Time1"], d[std::string(window) + "Time2"]);
                EXPECT_LT(windows.back().first, windows.back().second) << window;
            }
            std::sort(windows.begin(), windows.end());
            for (std::size_t w = 1; w < windows.size(); ++w) EXPECT_LE(windows[w - 1].second, windows[w].first);
            EXPECT_GT(d["catchTime1"], 0.0);
            EXPECT_LT(d["oneTime2"], d["ballTimeFull"]);
            EXPECT_LT(d["halfBallTime"], d["ballTimeFull"]);

            // From the right edge, down to the pitch, up to the stumps.
            PlistArray path = d.entry.at("Position").asArray();
            ASSERT_EQ(path.size(), 2u);
            PlistDict pitch = path[0].asDict(), stumps = path[1].asDict();
            EXPECT_NEAR(stumps["x"].asDouble() * W, 90, 5);
            EXPECT_NEAR(stumps["y"].asDouble() * H, 158, 5);
            double pitchX = pitch["x"].asDouble() * W, pitchY = pitch["y"].asDouble() * H;
            EXPECT_TRUE(pitchX > batX && pitchX < startX) << pitchX;
            EXPECT_LT(pitchY, std::min(startY, stumps["y"].asDouble() * H));

            // Every hit falls due while the ball is in the swing of the bat: in front of the
            // batsman, no further up than the blade reaches, and never once it has passed the bat.
            const double half = d["halfBallTime"], full = d["ballTimeFull"], stumpsX = stumps["x"].asDouble() * W;
            const auto ballX = [&](double t) {
                return t <= half ? startX + (pitchX - startX) * t / half
                                 : pitchX + (stumpsX - pitchX) * std::min(1.0, (t - half) / (full - half));
            };
            for (const auto& [window, outcome] : kWindowOrder) {
                double hit = d[std::string(window) + "HitTime"];
                EXPECT_GE(ballX(hit), batX) << window;
                EXPECT_LE(ballX(hit), 350) << window;
                EXPECT_LT(hit, full) << window;
            }
        }
    }
    // Harder balls are quicker and leave less time to score; an easy six can be timed by hand.
    auto fastest = [&](const char* k) {
        double v = 1e9;
        for (const Delivery& d : all[k]) v = std::min(v, d["ballTimeFull"]);
        return v;
    };
    auto slowest = [&](const char* k) {
        double v = 0;
        for (const Delivery& d : all[k]) v = std::max(v, d["ballTimeFull"]);
        return v;
    };
    EXPECT_LT(slowest("Medium"), fastest("Easy"));
    EXPECT_LT(slowest("Difficult"), fastest("Medium"));
    for (const char* window : {"six", "four", "three", "two", "preRun"}) {
        for (auto [easier, harder] : {std::pair{"Easy", "Medium"}, {"Medium", "Difficult"}}) {
            for (const Delivery& e : all[easier])
                for (const Delivery& h : all[harder]) EXPECT_LT(h.width(window), e.width(window)) << window;
        }
    }
    for (const Delivery& e : all["Easy"]) EXPECT_GE(e.width("six"), 0.12 - 1e-6);
}
