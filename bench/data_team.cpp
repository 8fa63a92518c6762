// What one change of a team's World Cup counter costs (copy the "team" document out of the
// registry, change one entry, register it again), and what one copy of the document costs.
// The league update at the end of a match makes a few hundred such changes.
#include <benchmark/benchmark.h>

#include "data/ListManager.h"
#include "data/TeamData.h"
#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"

namespace {

void registerShippedTeams() {
    engine::PlistReadResult teams = engine::readPlistFile(engine::Files::instance().fullPath("Team.plist"));
    ListManager::getInstance()->resetMap(teams.root.asDict(), kTeamDocument.key);
}

void BM_TeamCounterChange(benchmark::State& state) {
    registerShippedTeams();
    auto india = TeamData::createTeamData("India");
    int delta = 1;
    for (auto _ : state) {
        india->setNumWin(delta);
        delta = -delta;
    }
}
BENCHMARK(BM_TeamCounterChange);

void BM_GetTeamDocument(benchmark::State& state) {
    registerShippedTeams();
    for (auto _ : state) {
        engine::PlistDict copy = ListManager::getInstance()->GetPlistData(kTeamDocument.key);
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_GetTeamDocument);

}  // namespace

BENCHMARK_MAIN();
