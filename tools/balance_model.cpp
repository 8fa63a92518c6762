// Prints the balance model's table for a "Bowling.plist" (the shipped one by default): per
// player and opponent level, what five-over innings give, as a Markdown table.
//
// Usage: balance_model [BOWLING_PLIST] [MATCHES]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "batting/BalanceModel.h"
#include "data/ListManager.h"
#include "engine/plist/PlistIO.h"

namespace {

// Every row is played from this one seed, so tables made from two documents do not differ by their
// starting seed.
constexpr std::uint64_t kSeed = 2027;

// Writes one table row. The order of the columns must match the header printed in main. Wickets
// come from both tallies: those in the batting tally are lost, those in the bowling tally are
// taken. The win rate is a fraction, so 0.5 prints as 50%.
void printRow(const BalanceModel::Case& c) {
    const BalanceModel::Tally& bat = c.batting;
    const BalanceModel::Tally& bowl = c.bowling;
    std::printf("| %-7s | %2d | %5.1f | %4.1f | %4.1f | %4.1f | %5.1f | %4.1f | %3.0f%% |\n", c.person.name, c.level,
                bat.perInnings(bat.runs), bat.perInnings(bat.wickets), bat.perInnings(bat.count(BallResult::Four)),
                bat.perInnings(bat.count(BallResult::Six)), bowl.perInnings(bowl.runs), bowl.perInnings(bowl.wickets),
                100.0 * c.winRate());
}

}  // namespace

int main(int argc, char** argv) {
    const std::string file = argc > 1 ? argv[1] : std::string(CREASE_RESOURCE_DIR) + "/Bowling.plist";
    const int matches = argc > 2 ? std::atoi(argv[2]) : 1000;
    engine::PlistReadResult read = engine::readPlistFile(file);
    // A file can be read and still have a root that is not a dictionary. Both cases end here with
    // status 1, since asDict below needs a dictionary.
    if (!read.ok || !read.root.dict()) {
        std::fprintf(stderr, "balance_model: cannot read %s: %s\n", file.c_str(), read.error.c_str());
        return 1;
    }
    // The document goes into the shared ListManager before the model is built, because neither the
    // model's constructor nor play is handed it.
    ListManager::getInstance()->resetMap(read.root.asDict(), kBowlingDocument.key);
    const BalanceModel model;

    std::printf("%d matches per row; batting and bowling are per 5-over innings.\n\n", matches);
    std::printf("| player | level | runs | wickets lost | fours | sixes | runs conceded | wickets taken | won |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    // Kept from the loop so that the breakdown below need not play these matches again.
    BalanceModel::Case average60;
    for (const BalanceModel::Person* person :
         {&BalanceModel::kNovice, &BalanceModel::kAverage, &BalanceModel::kExpert}) {
        for (int level : {40, 60, 80}) {
            const BalanceModel::Case c = model.play(*person, level, matches, kSeed);
            printRow(c);
            // Comparing addresses is enough, since the loop walks over pointers to these very
            // constants.
            if (person == &BalanceModel::kAverage && level == 60) average60 = c;
        }
    }

    const BalanceModel::Tally& bat = average60.batting;
    std::printf("\nAverage player batting at level 60, runs per ball:");
    // The cast keeps the fraction, so 7 runs off 4 balls print 1.75. A difficulty that was never
    // bowled prints 0.00 instead of dividing by zero.
    for (int d = 0; d < BalanceModel::kDifficulties; ++d)
        std::printf(" %s %.2f", BalanceModel::difficultyName(d),
                    bat.ballsOf[d] ? double(bat.runsOf[d]) / bat.ballsOf[d] : 0.0);
    std::printf("\nBalls:");
    // Some results share a label: a pushed single counts as a 1, and the three ways of being
    // bowled are added up.
    const std::pair<const char*, int> shares[] = {
        {"dot", bat.count(BallResult::DotBall)},
        {"1", bat.count(BallResult::PushedSingle) + bat.count(BallResult::One)},
        {"2", bat.count(BallResult::Two)},
        {"3", bat.count(BallResult::Three)},
        {"4", bat.count(BallResult::Four)},
        {"6", bat.count(BallResult::Six)},
        {"caught", bat.count(BallResult::Caught)},
        {"bowled",
         bat.count(BallResult::BowledEarly) + bat.count(BallResult::BowledLate) + bat.count(BallResult::BowledMissed)},
    };
    // The divisor is at least 1, so a run without balls prints zeros. Otherwise 30 of 240 balls
    // print 12.5%.
    for (const auto& [name, n] : shares) std::printf(" %s %.1f%%", name, 100.0 * n / std::max(1, bat.balls));
    std::printf("\n");

    // Only the player's two sigma values go in, no level or match count, so this one line serves
    // all three levels.
    const BalanceModel::Tactics t = model.tacticsFor(BalanceModel::kAverage.batSigma, BalanceModel::kAverage.bowlSigma);
    std::printf("Average player's aims:");
    for (int d = 0; d < BalanceModel::kDifficulties; ++d)
        std::printf(" %s %.3f s / band %.0f-%.0f", BalanceModel::difficultyName(d), t.aim[d], t.band[d]->from,
                    t.band[d]->to);
    std::printf("\n");
    return 0;
}
