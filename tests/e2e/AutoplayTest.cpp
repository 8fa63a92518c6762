// The real crease program played from a fresh install by its built-in player, through every
// real screen: what it prints ball by ball must be what the game saved.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/plist/PlistIO.h"
#include "tests/desktop/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;

using programtest::ProgramRun;
using programtest::slurp;

// One ball as the player printed it.
struct Ball {
    // Indexes perInnings directly in the quick match test, so it must stay within 0 to 2.
    int innings = 0;  // 1 or 2; 0 in the nets
    std::string side;
    bool player = false;
    std::string outcome;
    int runs = 0, wickets = 0;  // the batting side's score after it
};

// An outcome missing from the table gives -100 rather than 0, so an unknown word either fails the
// check for a negative value or throws the total far off the saved one.
int runsOf(const std::string& outcome) {
    static const std::map<std::string, int> runs = {{"bowled", 0}, {"caught", 0}, {"dot ball", 0}, {"1 run", 1},
                                                    {"2 runs", 2}, {"3 runs", 3}, {"four", 4},     {"six", 6}};
    auto it = runs.find(outcome);
    return it == runs.end() ? -100 : it->second;
}

// Keeps the lines that match one of the two patterns from end to end and skips the rest. "1st
// innings 0.3: India (you) batting, four -> 10/1 (Easy ball)" becomes innings 1, side India,
// player true, outcome four, score 10/1.
std::vector<Ball> ballsIn(const std::string& out) {
    // The side's name is matched lazily so that " (you)" lands in the optional group; a greedy
    // match would swallow it into the name and the ball would count as the opponent's.
    static const std::regex match(
        R"(^(1st|2nd) innings \d+\.[1-6]: (.+?)( \(you\))? batting, (.+) -> (\d+)/(\d+) \((Easy|Medium|Difficult) ball\)$)");
    static const std::regex nets(
        R"(^ball \d+: (you|the nets' batsman) batting, (.+) -> (\d+)/(\d+) \((Easy|Medium|Difficult) ball\)$)");
    std::vector<Ball> balls;
    std::istringstream lines(out);
    // The matches point into the current line, so each Ball must copy its strings before the next
    // getline overwrites it.
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_match(line, m, match))
            balls.push_back({m[1] == "1st" ? 1 : 2, m[2], m[3].matched, m[4], std::stoi(m[5]), std::stoi(m[6])});
        else if (std::regex_match(line, m, nets))
            balls.push_back({0, m[1], m[1] == "you", m[2], std::stoi(m[3]), std::stoi(m[4])});
    }
    return balls;
}

class Autoplay : public programtest::ProgramFolderTest {
protected:
    Autoplay() : ProgramFolderTest("crease-e2e-") {}

    // A key that was never written reads as 0, just like a stored zero; an unreadable file also
    // fails the test.
    int preference(const std::string& data, const std::string& key) {
        engine::PlistReadResult prefs = engine::readPlistFile((dir_ / data / "preferences.plist").string());
        EXPECT_TRUE(prefs.ok);
        const engine::PlistDict* dict = prefs.root.dict();
        if (!dict || !dict->count(key)) return 0;
        return dict->at(key).asInt();
    }

    // The career documents are still the shipped ones: nothing but a World Cup or T20 match
    // may record anything in them.
    void expectDocumentsAsShipped(const std::string& data) {
        // Compares the parsed values rather than the bytes, so the same content laid out
        // differently still passes.
        for (const char* file : {"Schedule.plist", "Team.plist", "MatchList.plist"}) {
            EXPECT_EQ(engine::readPlistFile((dir_ / data / file).string()).root,
                      engine::readPlistFile(std::string(CREASE_SOURCE_DIR) + "/resources/" + file).root)
                << file;
        }
    }

    // Gives the first result line without its leading newline, or "" when there is none, which
    // callers take to mean that no match was finished.
    static std::string resultLine(const std::string& out) {
        std::smatch m;
        return std::regex_search(out, m, std::regex(R"((^|\n)(result: [^\n]*))")) ? m[2].str() : "";
    }
};

TEST_F(Autoplay, AQuickMatchOnAFreshInstallSavesTheRunsThePlayerScored) {
    ProgramRun r = run("--headless --autoplay quick --seed 7 --skill 1 --data-dir D");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    std::vector<Ball> balls = ballsIn(r.out);
    ASSERT_FALSE(balls.empty()) << r.out;

    int runs = 0, sixes = 0, fours = 0, wicketsTaken = 0, playerWickets = 0;
    int perInnings[3] = {0, 0, 0};
    for (const Ball& b : balls) {
        // Stops at an unknown outcome before its -100 can spoil the sums below.
        ASSERT_GE(runsOf(b.outcome), 0) << b.outcome;
        ++perInnings[b.innings];
        if (b.player) {
            runs += runsOf(b.outcome);
            sixes += b.outcome == "six";
            fours += b.outcome == "four";
            // The printed wickets are a running count, so the value left after the loop is the one
            // the player's innings ended on.
            playerWickets = b.wickets;
            // Checks the running score against an independent sum: a four and then a six must
            // print 4 and then 10.
            EXPECT_EQ(b.runs, runs) << "the score printed must add up ball by ball";
        } else {
            wicketsTaken += b.outcome == "bowled" || b.outcome == "caught";
        }
    }
    // Both innings were played, each within its five overs.
    EXPECT_GT(perInnings[1], 0);
    EXPECT_GT(perInnings[2], 0);
    // Five overs of six balls make 30.
    EXPECT_LE(perInnings[1], 30);
    EXPECT_LE(perInnings[2], 30);

    // The "(you) " in front ties the score to the player's side, so the same figures on the
    // opponent's side would not pass.
    EXPECT_NE(resultLine(r.out).find("(you) " + std::to_string(runs) + "/" + std::to_string(playerWickets)),
              std::string::npos)
        << r.out;
    // The folder is new, so the saved totals must equal this one match's sums, with no earlier
    // balance to subtract.
    EXPECT_EQ(preference("D", "TOTALRUNS"), runs);
    EXPECT_EQ(preference("D", "SIXES"), sixes);
    EXPECT_EQ(preference("D", "FOURS"), fours);
    EXPECT_EQ(preference("D", "BOWLING"), wicketsTaken);
    // The best player there is: nearly every stroke goes for four or six and he is seldom out;
    // bowling, he keeps to the dial's dot-ball band, so hardly a ball goes for four or six.
    int faced = 0, boundaries = 0, out = 0, bowled = 0, boundariesConceded = 0;
    for (const Ball& b : balls) {
        const bool boundary = b.outcome == "six" || b.outcome == "four";
        if (b.player) {
            ++faced;
            boundaries += boundary;
            out += b.outcome == "bowled" || b.outcome == "caught";
        } else {
            ++bowled;
            boundariesConceded += boundary;
        }
    }
    // Whole-number form of "at least 80%": with 20 balls faced, 16 must be boundaries.
    EXPECT_GE(boundaries * 10, faced * 8);
    // At most one dismissal in ten balls, so an innings of fewer than ten allows none.
    EXPECT_LE(out * 10, faced);
    EXPECT_LE(boundariesConceded * 10, bowled);
    expectDocumentsAsShipped("D");
}

TEST_F(Autoplay, EverySkillFinishesTheMatchAndTheSameSeedPlaysTheSameMatch) {
    std::vector<std::pair<int, int>> runsAndBallsBySkill;
    for (const char* skill : {"0", "0.5", "1"}) {
        // One pair of runs and balls per skill, pooled over both seeds.
        runsAndBallsBySkill.push_back({0, 0});
        for (const char* seed : {"1", "2"}) {
            SCOPED_TRACE(std::string("skill ") + skill + ", seed " + seed);
            // Each run gets its own folder, such as "s0.5-1", because the saved totals would
            // otherwise carry over from the run before.
            const std::string data = std::string("s") + skill + "-" + seed;
            ProgramRun r = run(std::string("--headless --autoplay quick --seed ") + seed + " --skill " + skill +
                               " --data-dir " + data);
            ASSERT_EQ(r.status, 0) << r.out << r.err;
            ASSERT_NE(resultLine(r.out), "") << r.out;
            int runs = 0;
            for (const Ball& b : ballsIn(r.out)) {
                if (!b.player) continue;
                runs += runsOf(b.outcome);
                runsAndBallsBySkill.back().second += 1;
            }
            EXPECT_EQ(preference(data, "TOTALRUNS"), runs);
            runsAndBallsBySkill.back().first += runs;
            // One combination is enough to show repeatability; the replay uses a new folder so
            // that it too starts from nothing saved.
            if (std::string(skill) == "0.5" && std::string(seed) == "1") {
                ProgramRun again = run("--headless --autoplay quick --seed 1 --skill 0.5 --data-dir again");
                EXPECT_EQ(again.out, r.out);
            }
        }
    }
    // A steadier hand scores faster.
    const auto perBall = [&](std::size_t i) {
        // The floor of 1 avoids dividing by zero if the player faced no ball.
        return double(runsAndBallsBySkill[i].first) / std::max(1, runsAndBallsBySkill[i].second);
    };
    EXPECT_LT(perBall(0), perBall(1));
    EXPECT_LT(perBall(1), perBall(2));
}

// The built-in player touches at the very moments it aims at, so its match is the same ball for
// ball whatever the frames nobody sees last.
TEST_F(Autoplay, TheSameMatchAtAnyFrameRate) {
    const std::string match = "--headless --autoplay quick --seed 7 --skill 0.9";
    const ProgramRun steady = run(match + " --data-dir at60");
    ASSERT_EQ(steady.status, 0) << steady.err;
    const std::vector<Ball> balls = ballsIn(steady.out);
    // Makes sure the baseline reaches the second innings, so the comparison covers the change of
    // sides too.
    ASSERT_TRUE(std::any_of(balls.begin(), balls.end(), [](const Ball& b) { return b.innings == 2; })) << steady.out;
    for (const char* rate : {"30", "120", "144", "jittered"}) {
        SCOPED_TRACE(std::string("--frame-rate ") + rate);
        const ProgramRun r = run(match + " --frame-rate " + rate + " --data-dir at" + rate);
        ASSERT_EQ(r.status, 0) << r.err;
        // Compares the whole output, so nothing printed may depend on the frame rate or on the
        // data folder's name.
        EXPECT_EQ(r.out, steady.out);
    }
}

TEST_F(Autoplay, PracticePlaysItsBallsAndRecordsNothing) {
    ProgramRun r = run("--headless --autoplay practice --balls 12 --seed 4 --data-dir P");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    std::vector<Ball> balls = ballsIn(r.out);
    // Must be fatal, since balls.back() below is undefined on an empty list.
    ASSERT_EQ(balls.size(), 12u) << r.out;
    for (const Ball& b : balls) EXPECT_EQ(b.innings, 0);
    EXPECT_NE(r.out.find("practice over: 12 balls, " + std::to_string(balls.back().runs) + "/" +
                         std::to_string(balls.back().wickets)),
              std::string::npos)
        << r.out;
    // Passes whether the key is absent or stored as 0, but the preferences file itself must exist
    // and parse.
    for (const char* key : {"TOTALRUNS", "SIXES", "FOURS", "BOWLING"}) EXPECT_EQ(preference("P", key), 0) << key;
    expectDocumentsAsShipped("P");
}

}  // namespace
