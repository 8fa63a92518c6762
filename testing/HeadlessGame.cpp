/*
 * Drives the shared engine singletons through a test without a window. The constructor resets them
 * and connects them to this object's backend, temporary folder and log; the destructor disconnects
 * the backend and log again. Input calls queue events in the backend, and frame has the director
 * poll them before it advances time, so queued input waits until a frame runs. The queries walk
 * the running scene's node tree or read what the backend, Audio and the log hold.
 */
#include "testing/HeadlessGame.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"

namespace engine {
namespace {

std::string makeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "crease-test-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs the string's own writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("HeadlessGame: cannot make a temporary folder");
    return pattern + "/";
}

// Visits a node before its children. The visitor must not add or remove children, since the loop
// is iterating over that list.
void walk(Node* node, const std::function<void(Node*)>& visit) {
    visit(node);
    for (const auto& child : node->children()) walk(child.get(), visit);
}

}  // namespace

HeadlessGame::HeadlessGame() : HeadlessGame(Options()) {}

// backend_ reads options_, not the moved-from parameter; this relies on options_ being declared
// before backend_.
HeadlessGame::HeadlessGame(Options options) : options_(std::move(options)), backend_(options_.frames) {
    writable_ = makeTemporaryFolder();
    // Installed before the reset, so lines logged during set-up are captured too. The sink holds
    // this, which is why the destructor has to remove it.
    setLogSink([this](std::string_view line) {
        log_.emplace_back(line);
        if (options_.echoLog) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    });
    // Must precede setBackend below, because the reset also detaches the backend.
    resetEngine();
    Files::instance().setResourceRoot(options_.resourceDir);
    Files::instance().setWritablePath(writable_);
    Preferences::instance().open(writable_ + "preferences.plist");
    Director::instance().setBackend(&backend_);
    backend_.clearAudioCalls();
    seedRandom(options_.seed);
}

HeadlessGame::~HeadlessGame() {
    // Scenes go first, while the backend they were drawn with still exists.
    resetEngine();
    setLogSink({});
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(writable_, ignored);
}

// Shared by constructor and destructor. The director is reset first, while its backend is still
// attached, and the caches are emptied after it.
void HeadlessGame::resetEngine() {
    Director& director = Director::instance();
    director.reset();
    director.setBackend(nullptr);
    director.setApplication(nullptr);
    TextureCache::instance().reset();
    SpriteFrameCache::instance().reset();
    Audio::instance().reset();
}

// --- time ------------------------------------------------------------------------------------

void HeadlessGame::run(RefPtr<Scene> scene) { director().runWithScene(std::move(scene)); }

void HeadlessGame::frame() { frame(kFrame); }

void HeadlessGame::frame(double seconds) {
    // The events' stamps are instants on the director's clock (see setEventClock).
    backend_.setEventClock(director().totalTime() + float(seconds));
    // Polling before the tick lets input queued for this frame act before time moves on.
    director().pollEvents();
    director().tick(float(seconds));
}

void HeadlessGame::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

// 0.5 s gives 30 frames; 0.02 s is 1.2 and gives 1; anything under half a frame gives none.
void HeadlessGame::advance(double seconds) { frames(int(std::lround(seconds * 60.0))); }

// The predicate is tested before each frame and once more after the last, so one that already
// holds costs no frame, and a limit of 2 s allows 120 frames.
bool HeadlessGame::advanceUntil(const std::function<bool()>& done, double maxSeconds) {
    const long limit = std::lround(maxSeconds * 60.0);
    for (long i = 0; i < limit; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

// --- input -----------------------------------------------------------------------------------

void HeadlessGame::queueTouch(WindowEvent::Type type, float x, float y, int id, std::optional<double> at) {
    WindowEvent event;
    event.time = at;
    event.type = type;
    event.touchId = id;
    event.x = x;
    // Design points count y from the bottom, window events from the top: with a design height of
    // 720, y = 120 becomes 600.
    event.y = double(director().designSize().height) - y;
    backend_.queueEvent(event);
}

void HeadlessGame::queueKey(WindowEvent::Type type, KeyCode key, std::optional<double> at) {
    WindowEvent event;
    event.time = at;
    event.type = type;
    event.key = key;
    backend_.queueEvent(event);
}

void HeadlessGame::touchDown(float x, float y, int id) {
    queueTouch(WindowEvent::Type::TouchBegan, x, y, id);
    frame();
}

void HeadlessGame::touchMove(float x, float y, int id) {
    queueTouch(WindowEvent::Type::TouchMoved, x, y, id);
    frame();
}

void HeadlessGame::touchUp(float x, float y, int id) {
    queueTouch(WindowEvent::Type::TouchEnded, x, y, id);
    frame();
}

void HeadlessGame::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void HeadlessGame::drag(float x1, float y1, float x2, float y2, double seconds) {
    touchDown(x1, y1);
    // At least one move, even for zero seconds. t ends at exactly 1, so the last move lands on the
    // end point; 0.5 s makes 30 moves and, with down and up, 32 frames.
    const long steps = std::max(1L, std::lround(seconds * 60.0));
    for (long i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps);
        touchMove(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
    }
    touchUp(x2, y2);
}

void HeadlessGame::back() { press(KeyCode::Back); }

void HeadlessGame::press(KeyCode key) {
    queueKey(WindowEvent::Type::KeyPressed, key);
    queueKey(WindowEvent::Type::KeyReleased, key);
    frame();
}

// --- queries ---------------------------------------------------------------------------------

Scene* HeadlessGame::runningScene() const { return Director::instance().runningScene(); }

// Collects the whole list before taking its first entry, so the predicate also runs on nodes after
// the match.
Node* HeadlessGame::find(const std::function<bool(Node*)>& predicate, Node* root) const {
    std::vector<Node*> all = findAll(predicate, root);
    return all.empty() ? nullptr : all.front();
}

// Empty when there is neither a root nor a running scene. The pointers don't own their nodes and
// are valid only while the tree keeps them.
std::vector<Node*> HeadlessGame::findAll(const std::function<bool(Node*)>& predicate, Node* root) const {
    std::vector<Node*> out;
    if (!root) root = runningScene();
    if (!root) return out;
    walk(root, [&](Node* n) {
        if (predicate(n)) out.push_back(n);
    });
    return out;
}

Node* HeadlessGame::findByTag(int tag, Node* root) const {
    return find([tag](Node* n) { return n->tag() == tag; }, root);
}

Node* HeadlessGame::findByName(const std::string& name, Node* root) const {
    return find([&name](Node* n) { return n->name() == name; }, root);
}

// The static cast holds because the predicate accepts only nodes that are Labels.
Label* HeadlessGame::findLabel(const std::string& text, Node* root) const {
    return static_cast<Label*>(find(
        [&text](Node* n) {
            auto* label = dynamic_cast<Label*>(n);
            return label && label->getString() == text;
        },
        root));
}

// Has its own recursion instead of walk, because a hidden node must end its whole branch: a
// visible label under a hidden parent isn't shown.
std::vector<std::string> HeadlessGame::visibleLabels() const {
    std::vector<std::string> out;
    std::function<void(Node*)> visit = [&](Node* n) {
        if (!n->isVisible()) return;
        if (auto* label = dynamic_cast<Label*>(n)) out.push_back(label->getString());
        for (const auto& child : n->children()) visit(child.get());
    };
    if (Scene* scene = runningScene()) visit(scene);
    return out;
}

bool HeadlessGame::hasVisibleLabel(const std::string& text) const {
    for (const auto& s : visibleLabels())
        if (s == text) return true;
    return false;
}

// Climbs to the root, so a node in a detached tree or a replaced scene fails the last comparison
// even when visible. Null gives false.
bool HeadlessGame::isOnScreen(const Node* node) const {
    if (!node) return false;
    const Node* top = node;
    for (const Node* n = node; n; n = n->parent()) {
        if (!n->isVisible()) return false;
        top = n;
    }
    return top == runningScene();
}

std::vector<std::string> HeadlessGame::effectsPlayed() const {
    std::vector<std::string> out;
    for (const auto& call : backend_.audioCalls())
        if (call.kind == AudioCall::Kind::PlayEffect) out.push_back(call.file);
    return out;
}

std::string HeadlessGame::currentMusic() const { return Audio::instance().currentMusic(); }

std::vector<DrawCall> HeadlessGame::drawCallsOf(const std::string& textureName) const {
    std::vector<DrawCall> out;
    for (const auto& call : backend_.drawCalls()) {
        const std::string& path = call.texture;
        // The length test keeps the subtraction from wrapping below zero. Only the ending is
        // compared, so "coin.png" also matches "bigcoin.png"; pass a leading slash to rule that
        // out.
        if (path.size() >= textureName.size() &&
            path.compare(path.size() - textureName.size(), textureName.size(), textureName) == 0)
            out.push_back(call);
    }
    return out;
}

bool HeadlessGame::logged(const std::string& substring) const {
    for (const auto& line : log_)
        if (line.find(substring) != std::string::npos) return true;
    return false;
}

}  // namespace engine
