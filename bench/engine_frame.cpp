// The cost of one engine frame (timers, actions and the draw traversal through the headless
// renderer) with 1,000 sprites each running a repeating sequence of move, scale and fade
// actions and waiting on a timer, beside the same updates done by a plain loop over plain
// structs. The ratio of the two is the engine's overhead. BM_EngineFrameParts shows where an
// engine frame goes: timers, actions, drawing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kSprites = 1000;
constexpr float kDt = 1.0f / 60.0f;

// Six steps of 0.5 s: move out, grow, fade, move back, shrink, fade back.
struct Step {
    enum Kind { Move, Scale, Fade } kind;
    float x, y, value;
};
const Step kSteps[] = {{Step::Move, 300, 200, 0}, {Step::Scale, 0, 0, 1.5f}, {Step::Fade, 0, 0, 100},
                       {Step::Move, 100, 100, 0}, {Step::Scale, 0, 0, 1.0f}, {Step::Fade, 0, 0, 255}};
constexpr float kStepTime = 0.5f;
// Each sprite also waits on a one-shot timer that stays pending for the whole run (a run lasts
// many thousands of frames), so every measured frame counts it.
constexpr float kPendingTimerDelay = 1.0e6f;

RefPtr<FiniteTimeAction> makeStep(const Step& s, float offset) {
    switch (s.kind) {
        case Step::Move: return MoveTo::create(kStepTime, {s.x + offset, s.y});
        case Step::Scale: return ScaleTo::create(kStepTime, s.value);
        case Step::Fade: return FadeTo::create(kStepTime, std::uint8_t(s.value));
    }
    return nullptr;
}

RefPtr<Scene> animatedScene(const RefPtr<Texture>& texture) {
    auto scene = Scene::create();
    for (int i = 0; i < kSprites; ++i) {
        auto sprite = Sprite::createWithTexture(texture);
        sprite->setPosition(100 + float(i % 40), 100 + float(i / 40));
        std::vector<RefPtr<FiniteTimeAction>> steps;
        for (const Step& s : kSteps) steps.push_back(makeStep(s, float(i % 40)));
        sprite->runAction(RepeatForever::create(Sequence::create(steps)));
        sprite->scheduleOnce([](float) {}, kPendingTimerDelay, "later");
        scene->addChild(sprite);
    }
    return scene;
}

// The animated scene running on the headless backend, warmed up by a few frames.
struct RunningScene {
    HeadlessBackend backend;
    Director& director = Director::instance();
    RefPtr<Scene> scene;

    RunningScene() {
        director.reset();
        director.setBackend(&backend);
        scene = animatedScene(makeRef<Texture>(32, 32, "ball.png"));
        director.runWithScene(scene);
        for (int i = 0; i < 10; ++i) director.tick(kDt);  // warm the caches and vectors
    }
    ~RunningScene() {
        scene.reset();
        director.reset();
        director.setBackend(nullptr);
    }
};

void BM_EngineFrame(benchmark::State& state) {
    RunningScene running;
    for (auto _ : state) {
        running.director.tick(kDt);
        benchmark::DoNotOptimize(running.backend.drawCalls().data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

// The three parts of that frame, each on its own: 0 timers, 1 actions, 2 drawing (with the
// transforms already worked out).
void BM_EngineFrameParts(benchmark::State& state) {
    RunningScene running;
    const auto part = state.range(0);
    for (auto _ : state) {
        if (part == 0) running.director.scheduler().update(kDt);
        if (part == 1) running.director.actionManager().update(kDt);
        if (part == 2) {
            Renderer& renderer = running.backend.beginFrame(running.director.viewport());
            running.scene->visit(renderer, Affine(), 1.0f);
            running.backend.endFrame();
        }
        benchmark::DoNotOptimize(running.backend.drawCalls().data());
    }
    state.SetLabel(part == 0 ? "timers" : part == 1 ? "actions" : "drawing");
}
BENCHMARK(BM_EngineFrameParts)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Replacing a scene of 1,000 animated sprites with timers: each node's actions and timers are
// stopped; the cost must grow linearly with the number of nodes.
void BM_ReplaceAnimatedScene(benchmark::State& state) {
    HeadlessBackend backend;
    Director& director = Director::instance();
    director.reset();
    director.setBackend(&backend);
    auto texture = makeRef<Texture>(32, 32, "ball.png");
    director.runWithScene(Scene::create());
    for (auto _ : state) {
        state.PauseTiming();
        director.replaceScene(animatedScene(texture));
        director.tick(kDt);
        state.ResumeTiming();
        director.replaceScene(Scene::create());
        director.tick(kDt);
    }
    director.reset();
    director.setBackend(nullptr);
}
BENCHMARK(BM_ReplaceAnimatedScene)->Unit(benchmark::kMicrosecond);

// The same work without the engine: each struct walks the six steps, interpolates, builds its
// transform and fills the same draw record the headless renderer keeps for a sprite.
struct PlainSprite {
    float x, y, scale = 1.0f, opacity = 255;
    float fromX, fromY, fromScale, fromOpacity;
    float offset;
    int step = 0;
    double elapsed = 0;
    double timer = 0;  // the pending timer's count
    bool first = true;
    bool timerFired = false;
};

void startStep(PlainSprite& p) {
    p.fromX = p.x;
    p.fromY = p.y;
    p.fromScale = p.scale;
    p.fromOpacity = p.opacity;
    p.elapsed = 0;
    p.first = true;
}

void BM_PlainLoop(benchmark::State& state) {
    std::vector<PlainSprite> sprites(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        sprites[i].x = 100 + float(i % 40);
        sprites[i].y = 100 + float(i / 40);
        sprites[i].offset = float(i % 40);
        startStep(sprites[i]);
    }
    const std::string texture = "ball.png";
    std::vector<DrawCall> draws(kSprites);
    for (auto _ : state) {
        std::size_t used = 0;
        for (PlainSprite& p : sprites) {
            p.timer += kDt;
            if (p.timer >= kPendingTimerDelay) p.timerFired = true;
            if (p.first)
                p.first = false;
            else
                p.elapsed += kDt;
            float t = float(std::min(1.0, p.elapsed / kStepTime));
            const Step& s = kSteps[p.step];
            switch (s.kind) {
                case Step::Move:
                    p.x = p.fromX + (s.x + p.offset - p.fromX) * t;
                    p.y = p.fromY + (s.y - p.fromY) * t;
                    break;
                case Step::Scale: p.scale = p.fromScale + (s.value - p.fromScale) * t; break;
                case Step::Fade: p.opacity = p.fromOpacity + (s.value - p.fromOpacity) * t; break;
            }
            if (t >= 1.0f) {
                p.step = (p.step + 1) % 6;
                startStep(p);
                p.first = false;
            }
            Affine m{p.scale, 0, 0, p.scale, p.x - 16 * p.scale, p.y - 16 * p.scale};
            DrawCall& d = draws[used++];
            d.kind = DrawCall::Kind::Quad;
            if (d.texture != texture) d.texture = texture;
            d.source = Rect(0, 0, 32, 32);
            d.corners[0] = m.apply({0, 0});
            d.corners[1] = m.apply({32, 0});
            d.corners[2] = m.apply({32, 32});
            d.corners[3] = m.apply({0, 32});
            d.color = Color(255, 255, 255, std::uint8_t(p.opacity + 0.5f));
            d.blend = BlendMode::Normal;
        }
        benchmark::DoNotOptimize(draws.data());
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
