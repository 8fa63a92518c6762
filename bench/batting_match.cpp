// The match scene in a headless game: a whole 5-over match played by taps (the player bats
// first, stroking each ball at a moment cycling through the windows; then bowls, stopping the
// needle on bands in turn), as simulated seconds per CPU second; the cost of one frame while a
// ball is in flight; and building the scene with its 180-delivery plan.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "batting/GamePlay.h"
#include "batting/ShotTable.h"
#include "competition/Match.h"
#include "data/GameSheets.h"
#include "data/ListManager.h"
#include "data/PreferenceKeys.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SpriteFrameCache.h"
#include "testing/HeadlessGame.h"

namespace {

// A headless game with the documents registered and the sheets loaded, as after loading.
struct Ground {
    engine::HeadlessGame game;

    Ground() {
        ListManager::getInstance()->clearForTests();
        for (const auto& [file, key] : kGameDocuments) {
            std::filesystem::copy_file(std::string(CREASE_RESOURCE_DIR) + "/" + file, game.writablePath() + file);
            ListManager::getInstance()->AddPlistData(file, key);
        }
        auto& frames = engine::SpriteFrameCache::instance();
        for (const GameSheet& sheet : kGameSheets) frames.addSpriteFramesWithFile(sheet.frames, sheet.picture);
        engine::Preferences::instance().setBool(PreferenceKeys::kFirstHelp, false);
    }
    ~Ground() {
        game.director().reset();
        ListManager::getInstance()->clearForTests();
    }

    static std::shared_ptr<Match> fiveOvers() {
        std::shared_ptr<Match> match = Match::createMatch();
        match->setTeamA("India");
        match->setTeamB("Australia");
        match->setOver(5);
        match->setTime(14.0f);
        match->setFirstbat(true);
        return match;
    }

    GamePlay* play() const { return game.layer<GamePlay>(); }
};

// The moments a batting ball is stroked at, as fractions between the catch window's start
// and "oneTime1", and the needle's stops, in turn.
constexpr float kStrokes[] = {0.5f, 0.2f, 0.9f, 0.35f, 0.7f, 1.0f, 0.1f};
constexpr float kNeedleStops[] = {20, 60, 120, 200, 300, 420, 540, 640, 720, 780, 820};

// Plays one ball (or presses on through a panel); false once the match is over.
bool step(Ground& g, int& ball) {
    GamePlay* play = g.play();
    if (!play) return false;
    if (play->view().overPanel->isVisible()) {
        g.game.tap(950, 125);
        return true;
    }
    if (play->view().inningsPanel->isVisible()) {
        g.game.tap(640, 153);
        return true;
    }
    if (!play->awaitsTouch()) {
        g.game.frame();
        return true;
    }
    ++ball;
    if (play->view().batting) {
        const Bowling* d = play->currentDelivery();
        const float early = d->getBallAtrribute("catchTime1");
        const float last = d->getBallAtrribute("oneTime1");
        const float at = early + (last - early) * kStrokes[ball % std::size(kStrokes)];
        while (play->view().shotTime + engine::HeadlessGame::kFrame < at) g.game.frame();
        g.game.tap(640, 300);
    } else {
        play->view().needle->stopAllActions();
        play->view().needle->setPositionX(play->view().dialLeft + kNeedleStops[ball % std::size(kNeedleStops)]);
        g.game.tap(640, 300);
    }
    return true;
}

void BM_WholeFiveOverMatchByTaps(benchmark::State& state) {
    Ground g;
    double simulated = 0;
    for (auto _ : state) {
        const double start = g.game.director().totalTime();
        g.game.run(GamePlay::scene(Ground::fiveOvers()));
        g.game.frame();
        int ball = 0;
        while (step(g, ball)) {
        }
        simulated += g.game.director().totalTime() - start;
    }
    state.counters["simulated_s_per_cpu_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["simulated_s_per_match"] = benchmark::Counter(simulated / double(state.iterations()));
}
BENCHMARK(BM_WholeFiveOverMatchByTaps)->Unit(benchmark::kMillisecond);

void BM_FrameWhileABallIsInFlight(benchmark::State& state) {
    Ground g;
    g.game.run(GamePlay::scene(Ground::fiveOvers()));
    g.game.frame();
    for (auto _ : state) {
        GamePlay* play = g.play();
        if (!play || !play->awaitsTouch()) {
            state.PauseTiming();
            if (!play || play->view().balls >= 5) {
                g.game.run(GamePlay::scene(Ground::fiveOvers()));
                g.game.frame();
            }
            while (g.play() && !g.play()->awaitsTouch()) {
                if (g.play()->view().overPanel->isVisible()) g.game.tap(950, 125);
                g.game.frame();
            }
            state.ResumeTiming();
        }
        g.game.frame();
    }
}
BENCHMARK(BM_FrameWhileABallIsInFlight)->Unit(benchmark::kMicrosecond);

void BM_BuildMatchScene(benchmark::State& state) {
    Ground g;
    for (auto _ : state) {
        engine::RefPtr<engine::Scene> scene = GamePlay::scene(Ground::fiveOvers());
        benchmark::DoNotOptimize(scene.get());
    }
}
BENCHMARK(BM_BuildMatchScene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
