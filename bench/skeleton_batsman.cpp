// The batsman's cost: loading him (reading and checking the JSON and the atlas, done for every
// match scene) and one frame of him mid-mix (advancing the track, posing 15 bones from two
// animations, drawing 16 quads through a renderer that discards them).
#include <benchmark/benchmark.h>

#include "engine/skeleton/SkeletonNode.h"
#include "testing/HeadlessGame.h"

using namespace engine;

namespace {

struct NullRenderer : Renderer {
    int quads = 0;
    void drawQuad(const Texture*, const Rect&, const Vec2[4], Color, BlendMode) override { ++quads; }
    void drawTriangleStrip(const Texture*, const Vertex*, std::size_t, BlendMode) override {}
    void drawRect(const Rect&, Color) override {}
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

void BM_BatsmanLoad(benchmark::State& state) {
    HeadlessGame game;
    for (auto _ : state) {
        auto node = SkeletonNode::create("morning/skeleton.json", "morning/skeleton.atlas", 0.35f);
        benchmark::DoNotOptimize(node.get());
    }
}
BENCHMARK(BM_BatsmanLoad)->Unit(benchmark::kMicrosecond);

void BM_BatsmanFrameMidMix(benchmark::State& state) {
    HeadlessGame game;
    auto node = SkeletonNode::create("morning/skeleton.json", "morning/skeleton.atlas", 0.35f);
    node->setSkin("India");
    node->setMix("stroke", "stance1", 0.3f);
    NullRenderer renderer;
    Affine world{1, 0, 0, 1, 205, 223};
    const float dt = 1.0f / 60.0f;
    int frame = 0;
    for (auto _ : state) {
        // Every 40 frames a stroke with the guard queued behind it, so most frames blend two.
        if (frame++ % 40 == 0) {
            node->clearTrack(0);
            node->addAnimation(0, "stroke", false);
            node->addAnimation(0, "stance1", true);
        }
        node->update(dt);
        node->draw(renderer, world, 1.0f);
    }
    benchmark::DoNotOptimize(renderer.quads);
}
BENCHMARK(BM_BatsmanFrameMidMix)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
