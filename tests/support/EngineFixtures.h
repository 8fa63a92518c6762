// Helpers shared by the engine and widget tests: tiny picture files, a sprite sheet, and nodes that report
// when they are destroyed.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/director/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace enginetest {

// Only the header matters to the headless backend: signature and IHDR with the size.
inline void writePng(const std::string& path, int w, int h) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    out.write(reinterpret_cast<const char*>(head), sizeof head);
    for (int v : {w, h}) {
        const char be[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        out.write(be, 4);
    }
    const char rest[] = {8, 6, 0, 0, 0, 0, 0, 0, 0};
    out.write(rest, sizeof rest);
}

// A scene that counts its destruction. The count is shared with the scene, because a scene
// still running when the test body returns is destroyed later, by the fixture's game.
using DestroyCount = std::shared_ptr<int>;
inline DestroyCount destroyCount() { return std::make_shared<int>(0); }

struct CountedScene : engine::Scene {
    explicit CountedScene(DestroyCount destroyed) : destroyed_(std::move(destroyed)) {}
    ~CountedScene() override { ++*destroyed_; }
    DestroyCount destroyed_;
};

inline engine::RefPtr<engine::Scene> countedScene(const DestroyCount& destroyed) {
    return engine::makeRef<CountedScene>(destroyed);
}

// Current frame number, for "this fired in frame N" checks.
inline std::uint64_t frameNow() { return engine::Director::instance().frameCount(); }

}  // namespace enginetest
