// Whole careers of the real crease program on fresh data folders, played by its built-in
// player: a World Cup to the trophy for several seeds (the player's team in either group),
// after which the documents are the shipped ones again while the T20 career and the lifetime
// statistics carry on; a T20 league to the title; and a weak player stopping at its first
// fixture not won.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/plist/PlistIO.h"
#include "tests/desktop/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kShipped = std::string(CREASE_SOURCE_DIR) + "/resources/";

using programtest::ProgramRun;

// What the player's own balls added up to, read from the ball lines.
struct Tally {
    int runs = 0, sixes = 0, fours = 0, wicketsTaken = 0;
};

std::vector<std::string> linesOf(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// A ball line: "1st innings 0.3: India (you) batting, four -> 10/1 (Easy ball)".
Tally tallyOf(const std::string& out) {
    Tally t;
    for (const std::string& line : linesOf(out)) {
        if (!startsWith(line, "1st innings ") && !startsWith(line, "2nd innings ")) continue;
        const std::size_t batting = line.find(" batting, ");
        const std::size_t arrow = line.find(" -> ", batting);
        if (batting == std::string::npos || arrow == std::string::npos) continue;
        const bool player = line.compare(batting - 6, 6, " (you)") == 0;
        const std::string outcome = line.substr(batting + 10, arrow - batting - 10);
        if (player) {
            t.runs += outcome == "six"      ? 6
                      : outcome == "four"   ? 4
                      : outcome == "1 run"  ? 1
                      : outcome == "2 runs" ? 2
                      : outcome == "3 runs" ? 3
                                            : 0;
            t.sixes += outcome == "six";
            t.fours += outcome == "four";
        } else {
            t.wicketsTaken += outcome == "bowled" || outcome == "caught";
        }
    }
    return t;
}

// The lines that start with the prefix and hold the text after it.
std::vector<std::string> lines(const std::string& out, const std::string& prefix, const std::string& text = "") {
    std::vector<std::string> found;
    for (const std::string& line : linesOf(out))
        if (startsWith(line, prefix) && line.find(text, prefix.size()) != std::string::npos) found.push_back(line);
    return found;
}

// The rest of the one line that starts with the prefix, or "" when there is none.
std::string after(const std::string& out, const std::string& prefix) {
    std::vector<std::string> found = lines(out, prefix);
    return found.size() == 1 ? found[0].substr(prefix.size()) : std::string();
}

engine::PlistValue readPlist(const std::string& path) {
    engine::PlistReadResult r = engine::readPlistFile(path);
    EXPECT_TRUE(r.ok) << path;
    return r.root;
}

class CareerRun : public programtest::ProgramFolderTest {
protected:
    CareerRun() : ProgramFolderTest("crease-career-") {}

    ProgramRun run(const std::string& data, const std::string& args) const {
        return ProgramFolderTest::run("--headless --data-dir '" + data + "' " + args);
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
};

TEST_F(CareerRun, AWorldCupReachesTheTrophyAndLeavesOnlyTheT20CareerAndTheStatistics) {
    const engine::PlistDict schedule = *readPlist(kShipped + "Schedule.plist").dict();
    const engine::PlistDict pools = schedule.at("Teams").asDict().at("Pool").asDict();
    std::set<std::string> groupsPlayed;
    bool carriedAT20Position = false;

    for (int seed : {1, 2, 7}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string data = "data" + std::to_string(seed);

        // A T20 career first, by a middling player who stops at its first fixture not won.
        ProgramRun t20 = run(data, "--autoplay t20 --skill 0.6 --seed " + std::to_string(seed));
        ASSERT_EQ(t20.status, 0) << t20.out;
        ASSERT_EQ(lines(t20.out, "career stops: ").size(), 1u) << t20.out;
        const std::string franchise = pref(prefs(data), "MYTEAMT20").asString();
        ASSERT_FALSE(franchise.empty());
        const engine::PlistDict t20Entry = teamEntry(data, franchise);
        EXPECT_EQ(t20Entry.at("NextMatch").asInt(), int(lines(t20.out, "t20 fixture ", " beat ").size()));
        carriedAT20Position = carriedAT20Position || t20Entry.at("NextMatch").asInt() > 0;
        const engine::PlistDict before = prefs(data);

        ProgramRun cup = run(data, "--autoplay worldcup --skill 1 --seed " + std::to_string(seed));
        ASSERT_EQ(cup.status, 0) << cup.out;
        const std::string team = after(cup.out, "world cup won by ");
        ASSERT_FALSE(team.empty()) << cup.out;
        // Six league matches, then a quarter-final, a semi-final and the final, one line each.
        EXPECT_EQ(lines(cup.out, "world cup league ", "): " + team + " beat ").size(), 6u);
        for (const char* stage : {"world cup QF", "world cup SF", "world cup Final"})
            EXPECT_EQ(lines(cup.out, stage, ": " + team + " beat ").size(), 1u) << stage;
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
        for (const char* key :
             {"LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5", "IsQuaterFinal", "IsSemiFinal", "IsFinal"})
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
        const std::string franchise = after(r.out, "t20 league won by ");
        ASSERT_FALSE(franchise.empty()) << r.out;
        // Seven fixtures, each won once and in order.
        for (int fixture = 1; fixture <= 7; ++fixture)
            EXPECT_EQ(lines(r.out, "t20 fixture " + std::to_string(fixture) + "/7: ", franchise + " beat ").size(), 1u)
                << fixture << "\n"
                << r.out;
        EXPECT_EQ(lines(r.out, "t20 fixture ", " beat ").size(), 7u) << r.out;
        EXPECT_EQ(teamEntry(data, franchise).at("NextMatch").asInt(), 0);
        const engine::PlistDict p = prefs(data);
        EXPECT_TRUE(pref(p, "FIRSTPLAYT20").asBool());
        EXPECT_EQ(pref(p, "MYTEAMT20").asString(), "");
    }
}

TEST_F(CareerRun, AWeakPlayerStopsAtTheFirstWorldCupFixtureNotWon) {
    ProgramRun r = run("data", "--autoplay worldcup --skill 0.3 --seed 2");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_EQ(lines(r.out, "career stops: ").size(), 1u) << r.out;
    EXPECT_EQ(r.out.find("world cup won by"), std::string::npos);
    // The career is still under way, resumable from the main menu.
    const engine::PlistDict p = prefs("data");
    EXPECT_EQ(pref(p, "FIRSTPLAY").asInt(), 1);
    EXPECT_FALSE(pref(p, "MYTEAM").asString().empty());
    const std::size_t wins = lines(r.out, "world cup league ", " beat ").size();
    EXPECT_EQ(lines(r.out, "result: ").size(), wins + 1) << "one result per match played";
}

}  // namespace
