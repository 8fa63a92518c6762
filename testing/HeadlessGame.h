// HeadlessGame: a whole game in a test, with no window. The constructor makes a fresh temporary
// writable folder (removed again by the destructor), points Files at it and at the resources,
// opens Preferences there, installs a HeadlessBackend, brings the Director, caches and Audio
// back to a clean state, seeds the random sources and captures the log (in a test program a
// warning still fails the test that did not declare it: tests/support/ExpectedWarnings.h).
// Then a test runs a scene, moves time on in 1/60 s frames, taps and drags in design points,
// and looks at what is on screen and what was heard:
//
//   engine::HeadlessGame game;
//   game.run(GameMenu::scene());
//   game.advance(0.5);
//   game.tap(640, 120);
//   EXPECT_TRUE(game.layer<QuickMatch>());
//   EXPECT_EQ(game.effectsPlayed().back(), "sounds/click.mp3");
//
// The engine's singletons are shared, so only one HeadlessGame may exist at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "engine/director/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

class HeadlessGame {
public:
    struct Options {
        std::string resourceDir = CREASE_RESOURCE_DIR;
        std::uint64_t seed = 1;
        // Log lines also go to stderr (they are always captured).
        bool echoLog = false;
        // Recorded: every frame is drawn into the record drawCalls() reads. Unseen: frames are
        // drawn only for a capture, as in the program's --headless runs.
        HeadlessBackend::Frames frames = HeadlessBackend::Frames::Recorded;
    };

    HeadlessGame();
    explicit HeadlessGame(Options options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    static constexpr float kFrame = 1.0f / 60.0f;

    // --- time ------------------------------------------------------------------------------
    void run(RefPtr<Scene> scene);
    // One frame: poll the injected input, tick 1/60 s (or the length given).
    void frame();
    void frame(double seconds);
    void frames(int count);
    // As many frames as make up the time (rounded to the nearest frame).
    void advance(double seconds);
    // Frames until the predicate holds (true) or the time runs out (false).
    bool advanceUntil(const std::function<bool()>& done, double maxSeconds);

    // --- input (design points) -------------------------------------------------------------
    // Touch begins, one frame, touch ends, one frame.
    void tap(float x, float y);
    void touchDown(float x, float y, int id = 0);
    void touchMove(float x, float y, int id = 0);
    void touchUp(float x, float y, int id = 0);
    // Down, a move every frame along the straight line for the time, up; a frame after each.
    void drag(float x1, float y1, float x2, float y2, double seconds);
    // The back key pressed and released, one frame.
    void back();
    // Any key pressed and released, one frame.
    void press(KeyCode key);
    // Queued for the next frame without running one, as a burst of input between two frames
    // is: a touch at a design point (sent as the window pixel it is), a key. At an instant on
    // the director's clock within that frame, or with none (the frame's start).
    void queueTouch(WindowEvent::Type type, float x, float y, int id = 0, std::optional<double> at = {});
    void queueKey(WindowEvent::Type type, KeyCode key, std::optional<double> at = {});

    // --- queries ---------------------------------------------------------------------------
    Director& director() { return Director::instance(); }
    HeadlessBackend& backend() { return backend_; }
    Scene* runningScene() const;
    // The first child of the running scene of type T (the screen's layer), or null.
    template <class T>
    T* layer() const {
        Scene* scene = runningScene();
        if (!scene) return nullptr;
        for (const auto& child : scene->children())
            if (auto* typed = dynamic_cast<T*>(child.get())) return typed;
        return nullptr;
    }
    // Depth-first in drawing order from root (the running scene when null).
    Node* findByTag(int tag, Node* root = nullptr) const;
    Node* findByName(const std::string& name, Node* root = nullptr) const;
    Node* find(const std::function<bool(Node*)>& predicate, Node* root = nullptr) const;
    std::vector<Node*> findAll(const std::function<bool(Node*)>& predicate, Node* root = nullptr) const;
    template <class T>
    std::vector<T*> findAllOf(Node* root = nullptr) const {
        std::vector<T*> out;
        for (Node* n : findAll([](Node* n) { return dynamic_cast<T*>(n) != nullptr; }, root))
            out.push_back(static_cast<T*>(n));
        return out;
    }
    // The label showing exactly this text (visible or not), or null.
    Label* findLabel(const std::string& text, Node* root = nullptr) const;
    // Texts of the labels shown on screen now, in drawing order.
    std::vector<std::string> visibleLabels() const;
    bool hasVisibleLabel(const std::string& text) const;
    // The node and all its ancestors are visible and it belongs to the running scene.
    bool isOnScreen(const Node* node) const;

    // Audio heard since the start (or the last clearAudio).
    const std::vector<AudioCall>& audioCalls() const { return backend_.audioCalls(); }
    std::vector<std::string> effectsPlayed() const;
    // The music started last and not stopped since, empty when none.
    std::string currentMusic() const;
    void clearAudio() { backend_.clearAudioCalls(); }

    const std::vector<DrawCall>& drawCalls() const { return backend_.drawCalls(); }
    // Draw calls of the last frame whose texture path ends with the name.
    std::vector<DrawCall> drawCallsOf(const std::string& textureName) const;

    const std::vector<std::string>& logLines() const { return log_; }
    bool logged(const std::string& substring) const;
    void clearLog() { log_.clear(); }

    // The temporary writable folder, ending with a separator.
    const std::string& writablePath() const { return writable_; }

private:
    void resetEngine();

    Options options_;
    HeadlessBackend backend_;
    std::string writable_;
    std::vector<std::string> log_;
};

}  // namespace engine
