// The longest league update at the end of a match: the player's first match of a fresh
// career is fixture 42, so all 41 earlier fixtures are simulated (two team records each and
// a registry copy per counter change), both documents are saved, and the win draws the
// quarter-finals, which saves the schedule and the result list again. As in the game, the update
// runs inside one frame, so everything it writes is saved together when the frame ends.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "competition/Match.h"
#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/storage/Saves.h"

namespace {

void BM_GameOverFirstMatchIsFixture42(benchmark::State& state) {
    char pattern[] = "/tmp/crease-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Files& files = engine::Files::instance();
    files.setWritablePath(pattern);
    engine::Preferences::instance().open(files.writablePath() + "preferences.plist");
    engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, "Sri Lanka");
    engine::PlistDict shipped[std::size(kGameDocuments)];
    for (std::size_t i = 0; i < std::size(kGameDocuments); ++i)
        shipped[i] = files.readDictionary(kGameDocuments[i].file);
    engine::seedRandom(1);

    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < std::size(kGameDocuments); ++i)
            ListManager::getInstance()->resetMap(shipped[i], kGameDocuments[i].key);
        std::shared_ptr<Match> match = MatchSchedule::createMatchSchedule("Sri Lanka")->getTeamSchedule().at(5);
        match->setIsWcup(true);
        match->getTeamA()->setCurrentMatchStatus(true);
        match->setWinnerTeam("Sri Lanka");
        state.ResumeTiming();

        engine::Saves::Batch frame;
        match->gameOver(match.get());
    }
    std::filesystem::remove_all(pattern);
}
// The whole process's CPU: the saves sync their files on helper threads.
BENCHMARK(BM_GameOverFirstMatchIsFixture42)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
