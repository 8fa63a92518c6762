// One frame of a busy scene on the SDL backend with the offscreen video driver: 300 sprites
// from the sprite sheets, each moving, scaling, fading and (in the "turning" runs) turning, a
// motion streak circling the field, and 10 labels of which one (a running clock) changes its
// text every frame.
// A frame is the main loop's work: events, the director's tick (timers, actions, drawing) and
// presenting. Measured with SDL's software renderer and with the renderer SDL picks itself.
// Each frame ends with glFinish on an OpenGL renderer: the offscreen driver would otherwise
// queue the drawing and never wait for it.
//
// BM_PlainSdlFrame is the yardstick: the same frame written straight against SDL (the same
// pictures moved, scaled and faded the same way, the streak as one strip, the labels as text
// textures with the clock's made again each frame), drawn to the window and presented.
#include <benchmark/benchmark.h>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "backends/sdl/SdlBackend.h"
#include "data/GameSheets.h"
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

using FinishFunction = void (*)();

// glFinish when the renderer draws with OpenGL, else nothing (the software renderer has
// finished when it presents).
FinishFunction finisher(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) return [] {};
    return reinterpret_cast<FinishFunction>(SDL_GL_GetProcAddress("glFinish"));
}

std::vector<std::string> frameNames() {
    std::vector<std::string> names;
    for (const GameSheet& sheet : kGameSheets) {
        SpriteFrameCache::instance().addSpriteFramesWithFile(sheet.frames);
        PlistDict doc = Files::instance().readDictionary(sheet.frames);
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
        s->runAction(RepeatForever::create(
            Sequence::create(Spawn::create(MoveBy::create(1.0f, {40, 20}), RotateTo::create(1.0f, turning ? 180 : 0),
                                           ScaleTo::create(1.0f, 0.8f), FadeTo::create(1.0f, 120)),
                             Spawn::create(MoveBy::create(1.0f, {-40, -20}), RotateTo::create(1.0f, 0),
                                           ScaleTo::create(1.0f, 0.5f), FadeTo::create(1.0f, 255)))));
        scene->addChild(s);
    }
    RefPtr<MotionStreak> streak = MotionStreak::create(0.4f, 2.0f, 12.0f, Color(255, 240, 200), "");
    streak->setPosition(200, 200);
    streak->runAction(
        RepeatForever::create(Sequence::create(MoveTo::create(0.5f, {1080, 200}), MoveTo::create(0.5f, {1080, 520}),
                                               MoveTo::create(0.5f, {200, 520}), MoveTo::create(0.5f, {200, 200}))));
    scene->addChild(streak);
    for (int i = 0; i < 10; ++i) {
        RefPtr<Label> label = Label::createWithTTF("SCORE " + std::to_string(i * 17) + "/" + std::to_string(i),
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

    const FinishFunction finish = finisher(SDL_GetRenderer(backend->window()));
    long frame = 0;
    for (auto _ : state) {
        clock[0]->setString("TIME " + std::to_string(frame++));
        director.pollEvents();
        director.tick(1.0f / 60);
        finish();
    }
    state.SetItemsProcessed(state.iterations());

    director.reset();
    TextureCache::instance().reset();
    SpriteFrameCache::instance().reset();
    director.setBackend(nullptr);
    backend.reset();
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

struct PlainSprite {
    SDL_Texture* sheet;
    SDL_Rect source;
    float x, y;
};

SDL_Texture* plainText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

void BM_PlainSdlFrame(benchmark::State& state, const char* renderDriver) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (renderDriver) SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver);
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    TTF_Init();
    SDL_Window* window = SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const std::string root = std::string(CREASE_RESOURCE_DIR) + "/";
    std::vector<PlainSprite> sprites;
    std::vector<PlainSprite> frames;
    for (const GameSheet& game : kGameSheets) {
        SDL_Texture* sheet = IMG_LoadTexture(renderer, (root + game.picture).c_str());
        PlistDict doc = Files::instance().readDictionary(root + game.frames);
        if (!sheet || !doc.count("frames")) {
            state.SkipWithError("the sprite sheets cannot be read");
            return;
        }
        for (const auto& [frameName, value] : doc.find("frames")->second.asDict()) {
            const PlistDict& f = *value.dict();
            frames.push_back(
                {sheet, {f.at("x").asInt(), f.at("y").asInt(), f.at("width").asInt(), f.at("height").asInt()}, 0, 0});
        }
    }
    for (int i = 0; i < int(state.range(0)) && !frames.empty(); ++i) {
        PlainSprite s = frames[std::size_t(i) % frames.size()];
        s.x = float((i * 97) % 1280);
        s.y = float((i * 53) % 720);
        sprites.push_back(s);
    }
    TTF_Font* font = TTF_OpenFont((root + "fonts/Teko-Regular.ttf").c_str(), 36);
    std::vector<SDL_Texture*> labels;
    for (int i = 0; i < 10; ++i)
        labels.push_back(plainText(renderer, font, "SCORE " + std::to_string(i * 17) + "/" + std::to_string(i)));
    const FinishFunction finish = finisher(renderer);
    std::vector<SDL_Vertex> strip(48);
    std::vector<int> stripIndices;
    for (int i = 0; i + 2 < int(strip.size()); ++i) stripIndices.insert(stripIndices.end(), {i, i + 1, i + 2});

    long frame = 0;
    for (auto _ : state) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_DestroyTexture(labels[0]);
        labels[0] = plainText(renderer, font, "TIME " + std::to_string(frame));
        // Out for one second and back in the next, as the engine's sprites go.
        const float t = std::fmod(float(frame++) / 60.0f, 2.0f);
        const float k = t < 1.0f ? t : 2.0f - t;
        const float scale = 0.5f + 0.3f * k;
        const Uint8 alpha = Uint8(255.0f - 135.0f * k);

        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const PlainSprite& s : sprites) {
            const float w = float(s.source.w) * scale, h = float(s.source.h) * scale;
            SDL_FRect to{s.x + 40.0f * k - w / 2, 720.0f - (s.y + 20.0f * k) - h / 2, w, h};
            SDL_SetTextureBlendMode(s.sheet, SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(s.sheet, 255, 255, 255);
            SDL_SetTextureAlphaMod(s.sheet, alpha);
            SDL_RenderCopyExF(renderer, s.sheet, &s.source, &to, 0.0, nullptr, SDL_FLIP_NONE);
        }
        for (std::size_t i = 0; i < strip.size(); ++i) {
            const float a = float(frame) * 0.05f + float(i / 2) * 0.02f;
            const float r = 200.0f + (i % 2 ? 6.0f : -6.0f);
            strip[i] = {{640.0f + r * std::cos(a), 360.0f + r * std::sin(a)},
                        {255, 240, 200, Uint8(255 * i / strip.size())},
                        {0, 0}};
        }
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, strip.data(), int(strip.size()), stripIndices.data(),
                           int(stripIndices.size()));
        for (int i = 0; i < 10; ++i) {
            int w = 0, h = 0;
            SDL_QueryTexture(labels[std::size_t(i)], nullptr, nullptr, &w, &h);
            SDL_FRect to{120.0f + 110.0f * float(i) - float(w) / 2, 40.0f - float(h) / 2, float(w), float(h)};
            SDL_RenderCopyF(renderer, labels[std::size_t(i)], nullptr, &to);
        }
        SDL_RenderPresent(renderer);
        finish();
    }
    state.SetItemsProcessed(state.iterations());

    for (SDL_Texture* label : labels) SDL_DestroyTexture(label);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}

// Arguments: the number of sprites (0 shows the cost of the frame itself) and whether they
// turn; the plain program's sprites never turn.
void busyFrames(benchmark::internal::Benchmark* b) {
    b->ArgNames({"sprites", "turning"})->Args({0, 0})->Args({300, 0})->Args({300, 1});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
}
void plainFrames(benchmark::internal::Benchmark* b) {
    b->ArgNames({"sprites"})->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(BM_BusySceneFrame, software, "software")->Apply(busyFrames);
BENCHMARK_CAPTURE(BM_BusySceneFrame, sdl_default, nullptr)->Apply(busyFrames);
BENCHMARK_CAPTURE(BM_PlainSdlFrame, software, "software")->Apply(plainFrames);
BENCHMARK_CAPTURE(BM_PlainSdlFrame, sdl_default, nullptr)->Apply(plainFrames);

}  // namespace

BENCHMARK_MAIN();
