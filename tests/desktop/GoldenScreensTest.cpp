// Whole screens as a player sees them, drawn by the desktop backend with SDL's software renderer
// in an offscreen window (the same pixels in every run and every build) and compared
// pixel by pixel with the pictures kept in tests/desktop/golden/. A misplaced panel, a missing
// picture or a label in the wrong place fails here even when every node is where its own test
// expects it.
//
// On a failure the test writes NAME-actual.png, NAME-expected.png and NAME-diff.png (the
// expected picture dimmed, every pixel beyond the tolerance in red) to golden-output/ in the
// test's build folder and names them. After a change meant to alter a screen, look at the
// actual pictures, then refresh the kept ones with CREASE_UPDATE_GOLDEN=1.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/sdl/SdlBackend.h"
#include "batting/GamePlay.h"
#include "competition/Match.h"
#include "competition/PointTable.h"
#include "data/ListManager.h"
#include "data/MatchSchedule.h"
#include "data/PreferenceKeys.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/TextureCache.h"
#include "screens/GameMenu.h"
#include "tests/desktop/Drivers.h"
#include "tests/support/Documents.h"
#include "tests/support/MatchEnding.h"
#include "tests/support/SpriteSheets.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The tolerance: a pixel differs when one of its channels is off by more than kChannelSlack of
// 255, and a screen matches while at most kDifferingPixels of its 921,600 differ. Repeated
// runs, the -O3 and the sanitizer builds (and the crease program's own screenshot of the menu)
// draw these screens byte for byte alike, so the slack only absorbs rounding in another build
// of SDL's blending. What must fail stays well above it: one letter of a column title changed
// ("Points" to "Paints") is 50 differing pixels, the ball one frame further on 2,904.
constexpr int kChannelSlack = 8;
constexpr long kDifferingPixels = 10;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr loadRgba(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    if (!loaded) return SurfacePtr(nullptr, SDL_FreeSurface);
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
}

const Uint8* pixel(const SDL_Surface* s, int x, int y) {
    return static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
}

bool differs(const Uint8* a, const Uint8* b) {
    for (int c = 0; c < 3; ++c)
        if (std::abs(int(a[c]) - int(b[c])) > kChannelSlack) return true;
    return false;
}

// The expected picture at a third of its brightness, with every differing pixel in red.
SurfacePtr diffPicture(const SDL_Surface* actual, const SDL_Surface* expected) {
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, expected->w, expected->h, 32, SDL_PIXELFORMAT_RGBA32),
                   SDL_FreeSurface);
    for (int y = 0; y < expected->h; ++y) {
        for (int x = 0; x < expected->w; ++x) {
            const Uint8* e = pixel(expected, x, y);
            Uint8* o = static_cast<Uint8*>(out->pixels) + y * out->pitch + x * 4;
            const bool off = x >= actual->w || y >= actual->h || differs(pixel(actual, x, y), e);
            for (int c = 0; c < 3; ++c) o[c] = off ? (c == 0 ? 255 : 0) : Uint8(e[c] / 3);
            o[3] = 255;
        }
    }
    return out;
}

class GoldenScreens : public ::testing::Test {
protected:
    void SetUp() override {
        useTestDrivers();
        // The comparison needs SDL's software renderer drawing into a plain framebuffer,
        // whatever the other desktop tests draw with.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        auto& files = engine::Files::instance();
        files.setResourceRoot(CREASE_SOURCE_DIR "/resources");
        ASSERT_TRUE(files.setWritablePath(data_.path()));
        engine::Preferences::instance().open(data_.file("preferences.plist"));
        // No first-time help over the match.
        engine::Preferences::instance().setBool(PreferenceKeys::kFirstHelp, false);
        engine::seedRandom(7);
        std::string error;
        backend_ = engine::SdlBackend::create("Crease", error);
        ASSERT_TRUE(backend_) << error;
        engine::Director::instance().setBackend(backend_.get());
        ListManager::getInstance()->clearForTests();
        crease_test::installShippedDocuments(data_.path());
        ASSERT_TRUE(crease_test::loadSpriteSheets());
    }

    void TearDown() override {
        // Scenes, caches and sound go before the backend whose textures and device they use.
        auto& director = engine::Director::instance();
        director.reset();
        engine::TextureCache::instance().reset();
        engine::SpriteFrameCache::instance().reset();
        engine::Audio::instance().reset();
        director.setBackend(nullptr);
        backend_.reset();
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
        ListManager::getInstance()->clearForTests();
    }

    static void frame() {
        engine::Director::instance().pollEvents();
        engine::Director::instance().tick(1.0f / 60.0f);
    }
    static void advance(double seconds) {
        for (int i = int(seconds * 60.0 + 0.5); i > 0; --i) frame();
    }

    // The next drawn frame against tests/desktop/golden/NAME.png.
    void expectScreen(const std::string& name) {
        const std::string shot = data_.file(name + ".png");
        bool captured = false;
        engine::Director::instance().captureScreen(shot, [&](bool ok, const std::string&) { captured = ok; });
        frame();
        ASSERT_TRUE(captured) << "the frame was not captured";

        const fs::path golden = fs::path(CREASE_SOURCE_DIR) / "tests" / "desktop" / "golden" / (name + ".png");
        const char* update = std::getenv("CREASE_UPDATE_GOLDEN");
        if (update && std::string(update) == "1") {
            fs::create_directories(golden.parent_path());
            fs::copy_file(shot, golden, fs::copy_options::overwrite_existing);
            std::printf("refreshed %s\n", golden.c_str());
            return;
        }

        SurfacePtr actual = loadRgba(shot);
        SurfacePtr expected = loadRgba(golden.string());
        ASSERT_TRUE(actual) << IMG_GetError();
        std::string verdict;
        if (!expected) {
            verdict = "no picture " + golden.string() + " to compare with (CREASE_UPDATE_GOLDEN=1 makes it)";
        } else if (actual->w != expected->w || actual->h != expected->h) {
            verdict = "the screen is " + std::to_string(actual->w) + " x " + std::to_string(actual->h) +
                      ", the kept picture " + std::to_string(expected->w) + " x " + std::to_string(expected->h);
        } else {
            long off = 0;
            for (int y = 0; y < actual->h; ++y)
                for (int x = 0; x < actual->w; ++x)
                    off += differs(pixel(actual.get(), x, y), pixel(expected.get(), x, y));
            if (off <= kDifferingPixels) return;
            verdict = std::to_string(off) + " pixels differ by more than " + std::to_string(kChannelSlack) +
                      " in a channel (at most " + std::to_string(kDifferingPixels) + " may)";
        }

        const fs::path out = fs::path(CREASE_GOLDEN_OUTPUT);
        fs::create_directories(out);
        const fs::path actualCopy = out / (name + "-actual.png");
        fs::copy_file(shot, actualCopy, fs::copy_options::overwrite_existing);
        std::string written = "\n  actual:   " + actualCopy.string();
        if (expected) {
            const fs::path expectedCopy = out / (name + "-expected.png"), diff = out / (name + "-diff.png");
            fs::copy_file(golden, expectedCopy, fs::copy_options::overwrite_existing);
            IMG_SavePNG(diffPicture(actual.get(), expected.get()).get(), diff.c_str());
            written += "\n  expected: " + expectedCopy.string() + "\n  diff:     " + diff.string();
        }
        ADD_FAILURE() << name << ": " << verdict << written
                      << "\nIf the change is meant, refresh with CREASE_UPDATE_GOLDEN=1.";
    }

    crease_test::TempFolder data_{"crease-golden"};
    std::unique_ptr<engine::SdlBackend> backend_;
};

TEST_F(GoldenScreens, MainMenu) {
    engine::Director::instance().runWithScene(GameMenu::scene());
    advance(1.5);
    expectScreen("menu");
}

TEST_F(GoldenScreens, MatchSceneWithTheBallInFlight) {
    std::shared_ptr<Match> match = Match::createMatch();
    match->setTeamA("India");
    match->setTeamB("Australia");
    match->setOver(5);
    match->setTime(10.5f);
    match->setFirstbat(true);
    match->setTossStatus(true);
    engine::Director::instance().runWithScene(GamePlay::scene(match));
    frame();
    GamePlay* play = nullptr;
    for (const auto& child : engine::Director::instance().runningScene()->children())
        if (!play) play = dynamic_cast<GamePlay*>(child.get());
    ASSERT_NE(play, nullptr);
    // The first ball, from its release to half way down the pitch.
    const auto inFlight = [play] {
        const engine::Sprite* ball = play->view().ball;
        return play->awaitsTouch() && ball && ball->isVisible() && ball->position().x < 640;
    };
    for (int i = 0; i < 60 * 10 && !inFlight(); ++i) frame();
    ASSERT_TRUE(inFlight()) << "no ball came";
    expectScreen("match-ball-in-flight");
}

// The player's side lost both its fixtures: its row, edged in gold, is scrolled up from the foot
// of its group into sight.
TEST_F(GoldenScreens, PointsTableAfterTwoFixtures) {
    const std::string team = "Netherlands";
    engine::Preferences::instance().setString(PreferenceKeys::kMyTeam, team);
    for (int index : {0, 1}) {
        std::shared_ptr<Match> match =
            MatchSchedule::createMatchSchedule(team)->getTeamSchedule().at(std::size_t(index));
        match->setIsWcup(true);
        finish(*match, Outcome::Loss);
    }
    engine::Director::instance().runWithScene(PointTable::scene(WorldCupCareer::read()));
    advance(1.0);
    expectScreen("points-table");
}

}  // namespace
