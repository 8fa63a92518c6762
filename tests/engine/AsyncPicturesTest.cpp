// Asynchronous picture loads with a backend that decodes on the cache's worker threads.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/scene/TextureCache.h"
#include "testing/HeadlessGame.h"
#include "tests/support/ExpectedWarnings.h"

using namespace engine;

namespace {

// Decodes a picture only once the test opens its gate, and counts the decodes. "none.png"
// cannot be decoded.
class GatedBackend : public HeadlessBackend {
public:
    // The returned function copies the shared pointer to the gates instead of capturing the
    // backend, so a decode on another thread keeps the mutex and the condition alive by itself.
    PictureDecoder pictureDecoder() const override {
        return [gates = gates_](const std::string& path) {
            // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare "a.png" stays
            // whole, while "/x/a.png" becomes "a.png".
            const std::string name = path.substr(path.rfind('/') + 1);
            std::unique_lock<std::mutex> lock(gates->mutex);
            // The wait gives up the mutex while it sleeps, or open() could never take it. Because
            // the predicate looks at the set, a gate opened before its decode starts is not
            // missed.
            gates->changed.wait(lock, [&] { return gates->open.count(name) != 0; });
            // Counted under the lock and before the failing branch, so a failed decode counts too.
            ++gates->decodes[name];
            DecodedPicture picture;
            picture.path = path;
            if (name == "none.png") {
                picture.error = "cannot decode " + name;
                return picture;
            }
            picture.width = 16;
            picture.height = 8;
            picture.pixels = std::make_shared<int>(0);
            return picture;
        };
    }
    RefPtr<Texture> textureFromPicture(DecodedPicture picture) override {
        return makeRef<Texture>(picture.width, picture.height, picture.path);
    }

    void open(const std::string& name) {
        {
            std::lock_guard<std::mutex> lock(gates_->mutex);
            gates_->open.insert(name);
        }
        // Several decodes may sleep on this one condition, each for its own name. Waking just one
        // could pick a decode whose gate is still shut and leave the right one asleep.
        gates_->changed.notify_all();
    }
    int decodes(const std::string& name) const {
        std::lock_guard<std::mutex> lock(gates_->mutex);
        // A lookup with [] would not compile in a const method and would add an entry; a name not
        // decoded yet simply counts 0.
        auto it = gates_->decodes.find(name);
        return it == gates_->decodes.end() ? 0 : it->second;
    }

private:
    struct Gates {
        std::mutex mutex;
        std::condition_variable changed;
        std::set<std::string> open;
        std::map<std::string, int> decodes;
    };
    std::shared_ptr<Gates> gates_ = std::make_shared<Gates>();
};

struct AsyncPicturesTest : ::testing::Test {
    HeadlessGame game;
    GatedBackend backend;

    void SetUp() override {
        game.run(Scene::create());
        game.director().setBackend(&backend);
    }
    void TearDown() override {
        // Every gate a test may have left shut is opened first, also after a failed ASSERT, since
        // a decode waiting on its gate would never return.
        for (const char* name : {"a.png", "b.png", "c.png", "none.png"}) backend.open(name);
        TextureCache::instance().reset();
        // The backend member is destroyed before the game, so the director must not keep pointing
        // at it.
        game.director().setBackend(&game.backend());
    }

    // Ticks until the cache has nothing queued (the decodes take real time).
    void frameUntilDone() {
        // The limit turns a load that never ends into failed checks in the test, not a hang.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (TextureCache::instance().pendingAsyncLoads() > 0 && std::chrono::steady_clock::now() < giveUp) {
            game.frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

TEST_F(AsyncPicturesTest, CallBacksComeInTheOrderAskedAndAPictureAskedTwiceDecodesOnce) {
    crease_test::expectWarning("cannot decode none.png");
    auto& cache = TextureCache::instance();
    struct Done {
        std::string name;
        Texture* texture;
        std::uint64_t frame;
    };
    std::vector<Done> done;
    const std::uint64_t asked = game.director().frameCount();
    // The name is captured by value because the loop variable changes before the call-backs run.
    for (const char* name : {"a.png", "b.png", "a.png", "none.png"})
        cache.addImageAsync(name, [&, name](Texture* t) { done.push_back({name, t, game.director().frameCount()}); });

    // The later pictures are decoded first; the first one still holds every call-back back.
    backend.open("b.png");
    backend.open("none.png");
    for (int i = 0; i < 5; ++i) game.frame();
    EXPECT_TRUE(done.empty());

    backend.open("a.png");
    frameUntilDone();
    ASSERT_EQ(done.size(), 4u);
    EXPECT_EQ(done[0].name, "a.png");
    EXPECT_EQ(done[1].name, "b.png");
    EXPECT_EQ(done[2].name, "a.png");
    EXPECT_EQ(done[3].name, "none.png");
    ASSERT_TRUE(done[0].texture && done[1].texture);
    EXPECT_EQ(done[0].texture, done[2].texture);
    EXPECT_EQ(done[0].texture->contentSize(), Size(16, 8));
    EXPECT_EQ(done[3].texture, nullptr);
    // Strictly later than the asking frame: no call-back may run from inside addImageAsync.
    for (const Done& d : done) EXPECT_GT(d.frame, asked);
    EXPECT_EQ(backend.decodes("a.png"), 1);
    EXPECT_TRUE(game.logged("cannot decode none.png"));
}

TEST_F(AsyncPicturesTest, ALoadThatCannotWaitTakesThePictureBeingDecoded) {
    auto& cache = TextureCache::instance();
    Texture* answered = nullptr;
    cache.addImageAsync("c.png", [&](Texture* t) { answered = t; });
    // addImage blocks this thread until the gate opens, so another thread has to open it. The
    // pause gives addImage time to be waiting already.
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        backend.open("c.png");
    });
    RefPtr<Texture> now = cache.addImage("c.png");
    // Joined before the first ASSERT, which may return early: destroying a thread that is still
    // joinable ends the program.
    opener.join();
    ASSERT_TRUE(now);
    // The direct load has its texture already, but the earlier request still needs ticks to get
    // its call-back.
    frameUntilDone();
    EXPECT_EQ(answered, now.get());
    EXPECT_EQ(backend.decodes("c.png"), 1);
}

}  // namespace
