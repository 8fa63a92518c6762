// What reading and writing the game's documents costs: parsing and serializing the largest
// shipped documents, a whole atomic write to disk (temporary file, fsync, rename), and one
// preference change, which rewrites preferences.plist.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/plist/PlistIO.h"

namespace {

// The benchmark arguments are indexes into this table, and DenseRange(0, 3) includes both ends, so
// a change in its length needs the same change in both ranges. Entry 0 is also the document the
// disk benchmark writes.
const char* const kDocuments[] = {"Team.plist", "Schedule.plist", "MatchList.plist", "worldcup0.plist"};

// A document that cannot be read comes back as empty text.
std::string shipped(std::int64_t index) {
    return engine::Files::instance().readText(kDocuments[index]).value_or(std::string());
}

std::string scratchFolder() {
    // mkdtemp overwrites the six X's in place, so the pattern has to be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "crease-bench-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : std::string("./");
}

void BM_ParseDocument(benchmark::State& state) {
    std::string xml = shipped(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(engine::parsePlist(xml));
    state.SetLabel(kDocuments[state.range(0)]);
    // Bytes over all iterations give a throughput: 10 passes over 2,000 bytes count as 20,000.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_ParseDocument)->DenseRange(0, 3);

void BM_SerializeDocument(benchmark::State& state) {
    // Parsed before the loop, so only serializing is timed.
    engine::PlistValue doc = engine::parsePlist(shipped(state.range(0))).root;
    for (auto _ : state) benchmark::DoNotOptimize(engine::serializePlist(doc));
    state.SetLabel(kDocuments[state.range(0)]);
}
BENCHMARK(BM_SerializeDocument)->DenseRange(0, 3);

void BM_WriteTeamDocumentToDisk(benchmark::State& state) {
    std::string folder = scratchFolder();
    engine::PlistValue doc = engine::parsePlist(shipped(0)).root;
    // The path stays the same, so from the second pass on the write replaces an existing file.
    for (auto _ : state) engine::writePlistFile(folder + "Team.plist", doc);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_WriteTeamDocumentToDisk)->Unit(benchmark::kMicrosecond);

void BM_PreferenceChange(benchmark::State& state) {
    std::string folder = scratchFolder();
    engine::Preferences& prefs = engine::Preferences::instance();
    // Opened before the first set, so the changes land in the scratch folder.
    prefs.open(folder + "preferences.plist");
    for (const char* key : {"LEVEL0", "LEVEL1", "LEVEL2", "LEVEL3", "LEVEL4", "LEVEL5", "VIBRATE"})
        prefs.setBool(key, true);
    int runs = 0;
    // Counting up gives each pass a value different from the one before.
    for (auto _ : state) prefs.setInt("TOTALRUNS", ++runs);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferenceChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
