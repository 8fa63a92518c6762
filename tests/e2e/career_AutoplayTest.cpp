// Whole careers of the real crease program on fresh data folders, played by its built-in
// player: a World Cup to the trophy for several seeds (the player's team in either group),
// after which the documents are the shipped ones again while the T20 career and the lifetime
// statistics carry on; a T20 league to the title; and a weak player stopping at its first
// fixture not won.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/plist/PlistIO.h"

namespace {

namespace fs = std::filesystem;

const std::string kShipped = std::string(CREASE_SOURCE_DIR) + "/resources/";

struct ProgramRun {
    int status = -1;
    std::string out;
};

// What the player's own balls added up to, read from the ball lines.
struct Tally {
    int runs = 0, sixes = 0, fours = 0, wicketsTaken = 0;
};

Tally tallyOf(const std::string& out) {
    static const std::regex ball(R"(^(1st|2nd) innings \d+\.[1-6]: .+?( \(you\))? batting, (.+) -> \d+/\d+$)");
    Tally t;
    std::istringstream lines(out);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, m, ball)) continue;
        const std::string outcome = m[3];
        if (m[2].matched) {
            t.runs += outcome == "six" ? 6 : outcome == "four" ? 4 : outcome == "1 run" ? 1
                    : outcome == "2 runs" ? 2 : outcome == "3 runs" ? 3 : 0;
            t.sixes += outcome == "six";
            t.fours += outcome == "four";
        } else {
            t.wicketsTaken += outcome == "bowled" || outcome == "caught";
        }
    }
    return t;
}

std::vector<std::string> linesMatching(const std::string& out, const std::string& pattern) {
    const std::regex wanted(pattern);
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (std::regex_search(line, wanted)) found.push_back(line);
    return found;
}

engine::PlistValue readPlist(const std::string& path) {
    engine::PlistReadResult r = engine::readPlistFile(path);
    EXPECT_TRUE(r.ok) << path;
    return r.root;
}

class CareerRun : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("crease-career-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    ProgramRun run(const std::string& data, const std::string& args) {
        const std::string cmd = "cd '" + dir_.string() + "' && '" + CREASE_PROGRAM +
                                "' --headless --data-dir '" + data + "' " + args + " >out.txt 2>err.txt";
        const int raw = std::system(cmd.c_str());
        ProgramRun r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(dir_ / "out.txt");
        std::ostringstream s;
        s << in.rdbuf();
        r.out = s.str();
        return r;
    }

    engine::PlistDict document(const std::string& data, const std::string& file) {
        const engine::PlistValue root = readPlist((dir_ / data / file).string());
        return root.dict() ? *root.dict() : engine::PlistDict{};
    }
    engine::PlistDict prefs(const std::string& data) { return document(data, "preferences.plist"); }
    static engine::PlistValue pref(const engine::PlistDict& p, const std::string& key) {
        return p.count(key) ? p.at(key) : engine::PlistValue();
    }
    engine::PlistDict teamEntry(const std::string& data, const std::string& team) {
        engine::PlistDict teams = document(data, "Team.plist");
        return teams.count(team) ? teams.at(team).asDict() : engine::PlistDict{};
    }

    fs::path dir_;
};

TEST_F(CareerRun, AWorldCupReachesTheTrophyAndLeavesOnlyTheT20CareerAndTheStatistics) {
    const engine::PlistDict schedule = *readPlist(kShipped + "Schedule.plist").dict();
    const engine::PlistDict pools = schedule.at("Teams").asDict().at("Pool").asDict();
    std::set<std::string> groupsPlayed;
    bool carriedAT20Position = false;

    for (int seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string data = "data" + std::to_string(seed);

        // A T20 career first, by a weak player who stops at its first fixture not won.
        ProgramRun t20 = run(data, "--autoplay t20 --skill 0.3 --seed " + std::to_string(seed));
        ASSERT_EQ(t20.status, 0) << t20.out;
        ASSERT_EQ(linesMatching(t20.out, "^career stops: ").size(), 1u) << t20.out;
        const std::string franchise = pref(prefs(data), "MYTEAMT20").asString();
        ASSERT_FALSE(franchise.empty());
        const engine::PlistDict t20Entry = teamEntry(data, franchise);
        EXPECT_EQ(t20Entry.at("NextMatch").asInt(), int(linesMatching(t20.out, "^t20 fixture .* beat ").size()));
        carriedAT20Position = carriedAT20Position || t20Entry.at("NextMatch").asInt() > 0;
        const engine::PlistDict before = prefs(data);

        ProgramRun cup = run(data, "--autoplay worldcup --skill 1 --seed " + std::to_string(seed));
        ASSERT_EQ(cup.status, 0) << cup.out;
        std::smatch won;
        ASSERT_TRUE(std::regex_search(cup.out, won, std::regex("\nworld cup won by ([^\n]+)\n"))) << cup.out;
        const std::string team = won[1];
        // Six league matches, then a quarter-final, a semi-final and the final, one line each.
        EXPECT_EQ(linesMatching(cup.out, "^world cup league [1-6]/6 \\(fixture \\d+\\): " + team + " beat ").size(), 6u);
        for (const char* stage : {"QF[1-4]", "SF[12]", "Final"})
            EXPECT_EQ(linesMatching(cup.out, std::string("^world cup ") + stage + ": " + team + " beat ").size(), 1u)
                << stage;
        for (const char* group : {"A", "B"})
            if (pools.at(group).asDict().count(team)) groupsPlayed.insert(group);

        // The documents are the shipped ones again, but for the T20 franchise's entry.
        for (const char* file : {"Schedule.plist", "TeamNames.plist", "Bowling.plist", "MatchList.plist"})
            EXPECT_EQ(readPlist((dir_ / data / file).string()), readPlist(kShipped + file)) << file;
        engine::PlistDict teams = document(data, "Team.plist");
        EXPECT_EQ(teams.at(franchise).asDict(), t20Entry);
        engine::PlistDict shippedTeams = *readPlist(kShipped + "Team.plist").dict();
        teams[franchise] = shippedTeams.at(franchise);
        EXPECT_EQ(teams, shippedTeams);

        const engine::PlistDict after = prefs(data);
        EXPECT_EQ(pref(after, "FIRSTPLAY").asInt(), 0);
        EXPECT_EQ(pref(after, "MYTEAM").asString(), "");
        for (const char* key : {"LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5", "IsQuaterFinal",
                                "IsSemiFinal", "IsFinal"})
            EXPECT_FALSE(pref(after, key).asBool()) << key;
        EXPECT_TRUE(pref(after, "LEVEL0").asBool());
        EXPECT_EQ(pref(after, "MYTEAMT20").asString(), franchise);
        EXPECT_FALSE(pref(after, "FIRSTPLAYT20").asBool());
        // Every ball the player faced or bowled in the World Cup was added to the statistics.
        const Tally tally = tallyOf(cup.out);
        EXPECT_GT(tally.runs, 0);
        EXPECT_EQ(pref(after, "TOTALRUNS").asInt(), pref(before, "TOTALRUNS").asInt() + tally.runs);
        EXPECT_EQ(pref(after, "SIXES").asInt(), pref(before, "SIXES").asInt() + tally.sixes);
        EXPECT_EQ(pref(after, "FOURS").asInt(), pref(before, "FOURS").asInt() + tally.fours);
        EXPECT_EQ(pref(after, "BOWLING").asInt(), pref(before, "BOWLING").asInt() + tally.wicketsTaken);
    }
    EXPECT_EQ(groupsPlayed, (std::set<std::string>{"A", "B"})) << "these seeds pick a team of each group";
    EXPECT_TRUE(carriedAT20Position) << "some seed must leave a T20 position worth carrying over";
}

TEST_F(CareerRun, AT20LeagueReachesTheTitleAndClosesTheLeague) {
    // Seed 1 picks the franchise listed last, seed 2 one in the middle of the list.
    for (int seed : {1, 2}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string data = "data" + std::to_string(seed);
        ProgramRun r = run(data, "--autoplay t20 --skill 1 --seed " + std::to_string(seed));
        ASSERT_EQ(r.status, 0) << r.out;
        std::smatch won;
        ASSERT_TRUE(std::regex_search(r.out, won, std::regex("\nt20 league won by ([^\n]+)\n"))) << r.out;
        const std::string franchise = won[1];
        // Seven fixtures, and the last once more for the eighth counted win.
        EXPECT_EQ(linesMatching(r.out, "^t20 fixture [1-7]/7: " + franchise + " beat ").size(), 8u) << r.out;
        EXPECT_EQ(teamEntry(data, franchise).at("NextMatch").asInt(), 0);
        const engine::PlistDict p = prefs(data);
        EXPECT_TRUE(pref(p, "FIRSTPLAYT20").asBool());
        EXPECT_EQ(pref(p, "MYTEAMT20").asString(), "");
    }
}

TEST_F(CareerRun, AWeakPlayerStopsAtTheFirstWorldCupFixtureNotWon) {
    ProgramRun r = run("data", "--autoplay worldcup --skill 0.3 --seed 2");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::vector<std::string> stop = linesMatching(r.out, "^career stops: ");
    ASSERT_EQ(stop.size(), 1u) << r.out;
    EXPECT_EQ(r.out.find("world cup won by"), std::string::npos);
    // The career is still under way, resumable from the main menu.
    const engine::PlistDict p = prefs("data");
    EXPECT_EQ(pref(p, "FIRSTPLAY").asInt(), 1);
    EXPECT_FALSE(pref(p, "MYTEAM").asString().empty());
    const std::size_t wins = linesMatching(r.out, "^world cup league .* beat ").size();
    EXPECT_EQ(linesMatching(r.out, "^result: ").size(), wins + 1) << "one result per match played";
}

}  // namespace
