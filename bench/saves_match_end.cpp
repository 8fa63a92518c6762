// What the end of a knockout match costs on disk: the files it changes ("Team.plist",
// "MatchList.plist", "Schedule.plist" and preferences.plist with its four statistics) saved as
// one commit (temporaries, the copy of the set kept as the previous generation, the journal,
// the renames, every step synced), against the same changes written one file at a time as each
// is made (every preference change rewriting preferences.plist), with no journal and no
// previous generation. Both run in a folder on the real disk, so the syncs are real.
//
// As the program saves, the commit is made on the save layer's thread and the frame only hands
// it over: BM_MatchEndFrameWithTheCommitInTheBackground times that frame, and how long the
// commit takes to be on disk after it ("on_disk_ms"). The "/1" runs keep the disk busy all the
// while (4 MB written and synced at a time beside the folder), as another program may.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/plist/PlistIO.h"
#include "engine/storage/Saves.h"

#include "BusyDisk.h"

namespace {

using engine::PlistDict;
using engine::PlistValue;

const char* const kChanged[] = {"Team.plist", "MatchList.plist", "Schedule.plist"};
const char* const kStatistics[] = {"TOTALRUNS", "SIXES", "FOURS", "BOWLING"};

std::string scratchFolder() {
    std::string pattern = (std::filesystem::current_path() / "crease-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string("./");
}

struct Career {
    std::string folder = scratchFolder();
    PlistDict documents[3];

    explicit Career(bool asTheWritableFolder) {
        engine::Files& files = engine::Files::instance();
        for (int i = 0; i < 3; ++i) documents[i] = files.readDictionary(kChanged[i]);
        for (const char* file : {"Team.plist", "MatchList.plist", "Schedule.plist", "TeamNames.plist", "Bowling.plist"})
            std::filesystem::copy_file(files.fullPath(file), folder + file);
        if (asTheWritableFolder) {
            files.setWritablePath(folder);
            engine::Saves::instance().setGeneration({"Team.plist", "MatchList.plist", "Schedule.plist",
                                                     "TeamNames.plist", "Bowling.plist", "preferences.plist"});
        }
        engine::Preferences::instance().open(folder + "preferences.plist");
    }
    ~Career() {
        engine::Saves::instance().setGeneration({});
        std::filesystem::remove_all(folder);
    }
    // One match's changes: a result in each document and the four statistics.
    void endMatch(int match) {
        for (int i = 0; i < 3; ++i) {
            documents[i]["Bench"] = PlistValue(match);
            engine::Files::instance().writeDictionary(documents[i], folder + kChanged[i]);
        }
        for (const char* key : kStatistics) engine::Preferences::instance().setInt(key, match);
    }
};

void BM_MatchEndAsOneCommit(benchmark::State& state) {
    Career career(true);
    std::optional<BusyDisk> busy;
    if (state.range(0)) busy.emplace(career.folder);
    int match = 0;
    for (auto _ : state) {
        engine::Saves::Batch event;
        career.endMatch(++match);
    }
}
BENCHMARK(BM_MatchEndAsOneCommit)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MatchEndFrameWithTheCommitInTheBackground(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Career career(true);
    std::optional<BusyDisk> busy;
    if (state.range(0)) busy.emplace(career.folder);
    engine::Saves& saves = engine::Saves::instance();
    saves.writeInBackground();
    int match = 0;
    double onDisk = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        {
            engine::Saves::Batch event;
            career.endMatch(++match);
        }
        state.PauseTiming();
        saves.finishWriting();
        onDisk += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        saves.writeInBackground();
        state.ResumeTiming();
    }
    saves.finishWriting();
    state.counters["on_disk_ms"] = benchmark::Counter(onDisk, benchmark::Counter::kAvgIterations);
}
// A fixed count: the frame is short, and each waits for its commit to reach the disk after it.
BENCHMARK(BM_MatchEndFrameWithTheCommitInTheBackground)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MatchEndAsSeparateWrites(benchmark::State& state) {
    const std::string elsewhere = scratchFolder();
    engine::Files::instance().setWritablePath(elsewhere);  // each write goes to disk at once
    {
        Career career(false);
        int match = 0;
        for (auto _ : state) career.endMatch(++match);
    }
    std::filesystem::remove_all(elsewhere);
}
BENCHMARK(BM_MatchEndAsSeparateWrites)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
