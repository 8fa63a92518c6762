// Prints the balance model's tables for a "Bowling.plist" (the shipped one by default): per skill,
// what quick matches give over the real mix of opponents (every national side, either innings
// first), as Markdown tables. A document that leaves a moment between the release and the
// ball's arrival in no window is refused.
//
// Usage: balance_model [BOWLING_PLIST] [MATCHES_PER_STRENGTH]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "batting/BalanceModel.h"
#include "data/ListManager.h"
#include "engine/plist/PlistIO.h"

namespace {

// Turns a bowling document into two Markdown tables and a closing line of aims. Three documents go
// into the shared ListManager before the model is built, and the model's deliveries are checked
// before a match is played. The matches are then played once per skill, and both tables are drawn
// from those same results. Tables go to standard output and refusals to standard error, with exit
// status 1, so a refused document leaves no partial table behind.
constexpr std::uint64_t kSeed = 2027;
constexpr double kSkills[] = {0.1, 0.2, 0.3, 0.5, 0.7, 0.9, 1.0};

// Puts the file's top-level dictionary into the ListManager under the key. A file that cannot be
// read, or whose root is not a dictionary, is reported and leaves the ListManager as it was.
bool registerDocument(const std::string& file, const char* key) {
    engine::PlistReadResult read = engine::readPlistFile(file);
    if (!read.ok || !read.root.dict()) {
        std::fprintf(stderr, "balance_model: cannot read %s: %s\n", file.c_str(), read.error.c_str());
        return false;
    }
    ListManager::getInstance()->resetMap(read.root.asDict(), key);
    return true;
}

// Takes its own copy, so sorting leaves the caller's list in order. An even count gives the upper
// of the two middle values: 10, 20, 30, 40 has index 4 / 2 = 2, so 30.
int median(std::vector<int> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Adds up the counts of several results before taking the share, so one column can join kinds, as
// singles join PushedSingle and One.
double percent(const BalanceModel::Tally& t, std::initializer_list<BallResult> results) {
    int n = 0;
    for (BallResult r : results) n += t.count(r);
    return 100.0 * t.share(n);
}

void printHalf(double skill, const char* half, const BalanceModel::Tally& t) {
    using R = BallResult;
    // The dash keeps a side that was never all out apart from a real median, since median() gives
    // 0 for an empty list.
    const std::string toAllOut = t.ballsToAllOut.empty() ? "-" : std::to_string(median(t.ballsToAllOut));
    std::printf(
        "| %.1f | %s | %.1f | %.1f | %.1f | %.1f | %.1f%% | %.1f%% | %.1f%% | %.1f%% | %.1f%% | %.0f%% | %s |\n", skill,
        half, t.perInnings(t.runs), t.perInnings(t.wickets), t.perInnings(t.count(R::Four)),
        t.perInnings(t.count(R::Six)), percent(t, {R::DotBall}), percent(t, {R::PushedSingle, R::One}),
        percent(t, {R::Two}), percent(t, {R::Three}), percent(t, {R::Four, R::Six}), 100.0 * t.perInnings(t.allOut),
        toAllOut.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string resources = CREASE_RESOURCE_DIR;
    // The argument replaces the bowling document alone; the other two still come from the resource
    // directory.
    const std::string file = argc > 1 ? argv[1] : resources + "/Bowling.plist";
    const int matches = argc > 2 ? std::atoi(argv[2]) : 200;
    // The first failure ends the chain, and registerDocument has already printed the reason.
    if (!registerDocument(file, kBowlingDocument.key) ||
        !registerDocument(resources + "/" + kTeamDocument.file, kTeamDocument.key) ||
        !registerDocument(resources + "/" + kAboutDocument.file, kAboutDocument.key))
        return 1;
    const BalanceModel model;
    // A negative result means no gap. Zero counts as a gap too, because it is a valid moment, and
    // the first one found ends the run.
    for (int d = 0; d < BalanceModel::kDifficulties; ++d)
        for (int i = 0; i < BalanceModel::kEntries; ++i)
            if (const double gap = BalanceModel::firstGap(model.delivery(d, i)); gap >= 0) {
                std::fprintf(stderr, "balance_model: %s: %s delivery %d leaves %.4f s in no window\n", file.c_str(),
                             BalanceModel::difficultyName(d), i, gap);
                return 1;
            }

    std::vector<std::vector<BalanceModel::Case>> bySkill;
    // Every skill gets the same seed and match count. The results are appended in the order of
    // kSkills, and the tables rely on it to pair bySkill[s] with kSkills[s].
    for (double skill : kSkills)
        bySkill.push_back(model.playQuickMatches(BalanceModel::Person::ofSkill(skill), matches, kSeed));

    std::printf("%d five-over matches at each of the %zu strengths of a quick match (seed %d).\n\n", matches,
                BalanceModel::quickMatchLevels().size(), int(kSeed));
    std::printf(
        "| skill | half | runs | wickets | 4s | 6s | dots | singles | twos | threes | 4s and 6s | all out "
        "| balls to all out |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (std::size_t s = 0; s < bySkill.size(); ++s) {
        const BalanceModel::Case all = BalanceModel::together(bySkill[s]);
        printHalf(kSkills[s], "batting", all.batting);
        printHalf(kSkills[s], "bowling", all.bowling);
    }

    std::printf(
        "\n| skill | won vs 50 or less | 51-69 | 70 or more | all | batting runs a ball, Easy / Medium / "
        "Difficult |\n|---|---|---|---|---|---|\n");
    for (std::size_t s = 0; s < bySkill.size(); ++s) {
        const BalanceModel::Case all = BalanceModel::together(bySkill[s]);
        // Merges only the cases within the given strengths. The bands 0-50, 51-69 and 70-1000 meet
        // without overlapping, and 1000 merely stands for no upper limit.
        const auto rate = [&](int lowest, int highest) {
            return 100.0 * BalanceModel::together(bySkill[s], lowest, highest).winRate();
        };
        // A difficulty with no balls prints 0.00 instead of dividing by zero. The cast keeps the
        // fraction: 3 runs off 2 balls give 1.50.
        const auto perBall = [&](int d) {
            const BalanceModel::Tally& t = all.batting;
            return t.ballsOf[std::size_t(d)] ? double(t.runsOf[std::size_t(d)]) / t.ballsOf[std::size_t(d)] : 0.0;
        };
        std::printf("| %.1f | %.0f%% | %.0f%% | %.0f%% | %.0f%% | %.2f / %.2f / %.2f |\n", kSkills[s], rate(0, 50),
                    rate(51, 69), rate(70, 1000), 100.0 * all.winRate(), perBall(0), perBall(1), perBall(2));
    }

    const BalanceModel::Tactics t = model.tacticsFor(BalanceModel::kAverage, 60);
    std::printf("\nAn average player's aims at strength 60: strokes");
    for (int d = 0; d < BalanceModel::kDifficulties; ++d)
        std::printf(" %s %.4f s", BalanceModel::difficultyName(d), t.aim[std::size_t(d)]);
    std::printf("; the needle on the first ball");
    // The full balls and wickets of an innings describe its state before anything is bowled, hence
    // the first ball.
    for (int d = 0; d < BalanceModel::kDifficulties; ++d)
        std::printf(" %s %.0f", BalanceModel::difficultyName(d),
                    t.needleAim(d, BalanceModel::kInningsBalls, BalanceModel::kWickets));
    std::printf("\n");
    return 0;
}
