// One frame of a busy scene on the SDL backend with the offscreen video driver: 300 sprites
// from the sprite sheets, each moving, scaling, fading and (in the "turning" runs) turning, a
// motion streak circling the field, and 10 labels of which one (a running clock) changes its
// text every frame.
// A frame is the main loop's work: events, the director's tick (timers, actions, drawing) and
// presenting. Measured with SDL's software renderer and with the renderer SDL picks itself.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/SdlBackend.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "engine/ui/MotionStreak.h"

namespace {

using namespace engine;

std::vector<std::string> frameNames() {
    std::vector<std::string> names;
    for (const char* sheet : {"worldcup0.plist", "worldcup1.plist", "ipl.plist"}) {
        SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
        PlistDict doc = Files::instance().readDictionary(sheet);
        if (auto it = doc.find("frames"); it != doc.end())
            for (const auto& [name, value] : it->second.asDict()) names.push_back(name);
    }
    return names;
}

// screens: how many times the sprites alone would cover the whole 1280 x 720 screen at their
// smallest (scale 0.5), a measure of the pixels a frame blends.
RefPtr<Scene> busyScene(int sprites, bool turning, std::vector<Label*>& clock, double& screens) {
    RefPtr<Scene> scene = Scene::create();
    screens = 0;
    std::vector<std::string> names = frameNames();
    for (int i = 0; i < sprites && !names.empty(); ++i) {
        RefPtr<Sprite> s = Sprite::createWithSpriteFrameName(names[i % names.size()]);
        if (!s) continue;
        float x = float((i * 97) % 1280), y = float((i * 53) % 720);
        s->setPosition(x, y);
        s->setScale(0.5f);
        screens += 0.25 * s->contentSize().width * s->contentSize().height / (1280.0 * 720.0);
        s->runAction(RepeatForever::create(Sequence::create(
            Spawn::create(MoveBy::create(1.0f, {40, 20}), RotateTo::create(1.0f, turning ? 180 : 0),
                          ScaleTo::create(1.0f, 0.8f), FadeTo::create(1.0f, 120)),
            Spawn::create(MoveBy::create(1.0f, {-40, -20}), RotateTo::create(1.0f, 0),
                          ScaleTo::create(1.0f, 0.5f), FadeTo::create(1.0f, 255)))));
        scene->addChild(s);
    }
    RefPtr<MotionStreak> streak = MotionStreak::create(0.4f, 2.0f, 12.0f, Color(255, 240, 200), "");
    streak->setPosition(200, 200);
    streak->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(0.5f, {1080, 200}), MoveTo::create(0.5f, {1080, 520}),
        MoveTo::create(0.5f, {200, 520}), MoveTo::create(0.5f, {200, 200}))));
    scene->addChild(streak);
    for (int i = 0; i < 10; ++i) {
        RefPtr<Label> label = Label::createWithTTF("SCORE " + std::to_string(i * 17) + "/" +
                                                       std::to_string(i),
                                                   "fonts/Teko-Regular.ttf", 36);
        label->setPosition(120 + 110 * i, 680);
        scene->addChild(label);
        if (i == 0) clock.push_back(label.get());
    }
    return scene;
}

void BM_BusySceneFrame(benchmark::State& state, const char* renderDriver) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (renderDriver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver);
    Files::instance().setResourceRoot(CREASE_RESOURCE_DIR);
    std::string error;
    auto backend = SdlBackend::create("bench", error);
    if (!backend) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.SetLabel(backend->rendererName());
    Director& director = Director::instance();
    director.setBackend(backend.get());
    std::vector<Label*> clock;
    double screens = 0;
    director.runWithScene(busyScene(int(state.range(0)), state.range(1) != 0, clock, screens));
    state.counters["screens"] = screens;
    director.tick(1.0f / 60);

    long frame = 0;
    for (auto _ : state) {
        clock[0]->setString("TIME " + std::to_string(frame++));
        director.pollEvents();
        director.tick(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations());

    director.reset();
    TextureCache::instance().reset();
    SpriteFrameCache::instance().reset();
    director.setBackend(nullptr);
    backend.reset();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// Arguments: the number of sprites (0 shows the cost of the frame itself) and whether they
// turn.
BENCHMARK_CAPTURE(BM_BusySceneFrame, software, "software")
    ->ArgNames({"sprites", "turning"})->Args({0, 0})->Args({300, 0})->Args({300, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BusySceneFrame, sdl_default, nullptr)
    ->ArgNames({"sprites", "turning"})->Args({0, 0})->Args({300, 0})->Args({300, 1})
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
