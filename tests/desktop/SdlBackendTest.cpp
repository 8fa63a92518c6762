// The SDL backend on the offscreen video driver and the dummy sound driver: real pixels and a
// real mixer with no display or sound card.
#include "backends/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <SDL_image.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/platform/Files.h"
#include "tests/desktop/Drivers.h"
#include "tests/support/ExpectedWarnings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;
using engine::KeyCode;
using engine::Vec2;
using engine::WindowEvent;

// Holds only the three colour channels, so two pixels compare equal whatever their alpha. The
// defaulted == is what EXPECT_EQ uses.
struct Pixel {
    Uint8 r, g, b;
    bool operator==(const Pixel&) const = default;
};

// GoogleTest finds this by argument lookup and prints both colours when a comparison fails. The
// casts matter: a Uint8 would be streamed as a character, not a number.
std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << ")";
}

// Reads one pixel with y counted down from the top row, the opposite of the renderer's design
// space. Rows are stepped by pitch, not by width times pixel size, because SDL may pad them. x and
// y are not checked, so callers have to stay inside the surface.
Pixel pixelAt(SDL_Surface* s, int x, int y) {
    // A 24-bit picture fills just three of these four bytes, so the rest has to start at zero.
    // Copying bytes also avoids a misaligned 32-bit read.
    Uint32 value = 0;
    const Uint8* at = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * s->format->BytesPerPixel;
    std::memcpy(&value, at, s->format->BytesPerPixel);
    Pixel p{};
    SDL_GetRGB(value, s->format, &p.r, &p.g, &p.b);
    return p;
}

// Gives each test a fresh backend registered with the director, plus a temporary folder, captured
// log lines and ownership of the pictures read back. The director and SDL's hints are global to
// the process, so TearDown has to undo what SetUp and the tests change there.
class SdlBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drivers and the render hint have to be settled before create(), since SDL consults them
        // while it starts up and makes the renderer.
        useTestDrivers();
        engine::Files::instance().setResourceRoot(CREASE_SOURCE_DIR "/resources");
        // The virtual call works here because SetUp runs on the finished object; in the
        // constructor it would miss the derived override. A null answer clears the hint, so a
        // choice made earlier cannot leak in.
        if (const char* driver = renderDriver())
            SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
        else
            SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        std::string error;
        backend_ = engine::SdlBackend::create("test", error);
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // therefore has to cope with a null backend_.
        ASSERT_TRUE(backend_) << error;
        engine::Director::instance().setBackend(backend_.get());
    }
    // The render driver to ask SDL for; null lets SDL choose.
    virtual const char* renderDriver() const { return nullptr; }
    void TearDown() override {
        // The director holds a plain pointer, so it has to let go before the backend is destroyed.
        engine::Director::instance().setBackend(nullptr);
        backend_.reset();
        SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
        // The director outlives the test; without this, a size left by resize() would shape the
        // next test's viewport.
        engine::Director::instance().setWindowSize({1280, 720});
    }

    // The director hears of the new size as the main loop would.
    void resize(int w, int h) {
        // This changes the SDL window alone. The poll that follows carries the size to the
        // director, whose viewport() the next frame() uses.
        SDL_SetWindowSize(backend_->window(), w, h);
        engine::Director::instance().pollEvents();
    }

    // Draws one frame with draw(), captures it and returns the picture (freed by the fixture).
    template <class F>
    SDL_Surface* frame(F draw) {
        // Has to come before the frame is drawn: captureFrame() refuses a frame that was not asked
        // to be kept.
        backend_->keepNextFrame();
        engine::Renderer& r = backend_->beginFrame(engine::Director::instance().viewport());
        draw(r);
        backend_->endFrame();
        // Successive calls overwrite the same file. Pictures returned earlier are unaffected, as
        // IMG_Load has already decoded them into memory.
        std::string path = (dir_ / "frame.png").string();
        EXPECT_TRUE(backend_->captureFrame(path));
        SDL_Surface* s = IMG_Load(path.c_str());
        EXPECT_TRUE(s) << IMG_GetError();
        // The fixture owns the surface and the caller borrows it until the test object goes. A
        // failed load stores null, for which unique_ptr does not call its deleter; callers check
        // with ASSERT_TRUE before reading pixels.
        surfaces_.emplace_back(s, SDL_FreeSurface);
        return s;
    }

    // Goes through a PNG on disk so that the texture comes from loadTexture(), as a real picture
    // would. Plain white leaves a tint's colour unchanged, which lets tests predict exact results.
    engine::RefPtr<engine::Texture> whiteTexture() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 255, 255, 255));
        std::string path = (dir_ / "white.png").string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return backend_->loadTexture(path);
    }

    // A 32 x 32 picture in quarters: red top-left, green top-right, blue bottom-left, white
    // bottom-right.
    engine::RefPtr<engine::Texture> cornersTexture() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 24, SDL_PIXELFORMAT_RGB24);
        const Uint8 rgb[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row: i = 2 gives the rectangle at (0, 16), the
            // blue bottom-left quarter.
            SDL_Rect quarter{(i % 2) * 16, (i / 2) * 16, 16, 16};
            SDL_FillRect(s, &quarter, SDL_MapRGB(s->format, rgb[i][0], rgb[i][1], rgb[i][2]));
        }
        std::string path = (dir_ / "corners.png").string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return backend_->loadTexture(path);
    }

    // Members are built in declaration order, so folder_ has to stay above dir_, which is computed
    // from it.
    crease_test::TempFolder folder_{"crease-sdl-test"};
    const std::filesystem::path dir_ = std::filesystem::path(folder_.path()).parent_path();
    std::unique_ptr<engine::SdlBackend> backend_;
    crease_test::LogCapture capture_;
    // An alias, not a copy: lines logged later show up here. It has to be declared after capture_.
    const std::vector<std::string>& log_ = capture_.lines;
    std::vector<std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>> surfaces_;
};

// Drawing is checked on SDL's software renderer and on the one SDL picks by itself (OpenGL
// where there is any), since the two take different paths for the same calls.
class SdlDrawingTest : public SdlBackendTest, public ::testing::WithParamInterface<std::string> {
protected:
    // The pointer handed out is into the parameter's own string, which lives as long as the test
    // does.
    const char* renderDriver() const override { return GetParam() == "chosen_by_sdl" ? nullptr : GetParam().c_str(); }
};

// The parameter doubles as the test's name suffix, so it may contain only letters, digits and
// underscores. "software" is also passed to SDL unchanged as the driver's name.
INSTANTIATE_TEST_SUITE_P(Renderers, SdlDrawingTest, ::testing::Values("software", "chosen_by_sdl"),
                         [](const auto& info) { return info.param; });

TEST_P(SdlDrawingTest, DesignSpaceIsLetterBoxedAndBottomUpAtAnyWindowSize) {
    struct Case {
        int w, h;
        SDL_Rect design;  // where the 1280 x 720 design area lands in the capture
    };
    // The scale is the smaller of the two ratios. For 1000 x 400 these are 0.781 and 0.556, so the
    // height decides and the width becomes 1280 x 0.556 = 711. For 640 x 640 the width decides:
    // 0.5 gives 640 x 360.
    const Case cases[] = {{1280, 720, {0, 0, 1280, 720}}, {640, 640, {0, 0, 640, 360}}, {1000, 400, {0, 0, 711, 400}}};
    for (const Case& c : cases) {
        resize(c.w, c.h);
        // Red lower-left quarter, green upper-right quarter of the design area.
        SDL_Surface* s = frame([](engine::Renderer& r) {
            // Design y grows upwards, so a rectangle at y = 0 is looked for near the last row of
            // the capture.
            r.drawRect({0, 0, 640, 360}, Color(255, 0, 0));
            r.drawRect({640, 360, 640, 360}, Color(0, 255, 0));
            r.drawRect({-500, -500, 100, 100}, Color(0, 0, 255));  // off the design area
        });
        ASSERT_TRUE(s);
        // The capture is expected to have the size of the design area, without the bands. One
        // pixel of slack covers rounding such as 711.1 to 711.
        EXPECT_NEAR(s->w, c.design.w, 1) << c.w << "x" << c.h;
        EXPECT_NEAR(s->h, c.design.h, 1) << c.w << "x" << c.h;
        // Samples lie two or three pixels inside the edges, so rounding at the border cannot
        // decide the result. The top-left quarter was not drawn on and must come out black.
        EXPECT_EQ(pixelAt(s, 2, s->h - 3), (Pixel{255, 0, 0})) << c.w << "x" << c.h;
        EXPECT_EQ(pixelAt(s, s->w - 3, 2), (Pixel{0, 255, 0})) << c.w << "x" << c.h;
        EXPECT_EQ(pixelAt(s, 2, 2), (Pixel{0, 0, 0})) << c.w << "x" << c.h;
    }
}

TEST_P(SdlDrawingTest, QuadsFollowTheirCornersSoMirroringAndRotationShow) {
    auto texture = cornersTexture();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->pixelWidth(), 32);
    struct Case {
        const char* what;
        Vec2 corners[4];  // BL, BR, TR, TL of the picture as shown
        Pixel topLeft, topRight, bottomLeft, bottomRight;
    };
    const Pixel red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{255, 255, 255};
    // Colours follow the picture's corners. In "quarter turn" the picture's bottom-left corner
    // goes to (0, 720), the top left of the screen, so blue is expected there; its top-left corner
    // goes to (1280, 720), so red shows at the top right. That is a clockwise turn.
    const Case cases[] = {
        {"upright", {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}}, red, green, blue, white},
        {"mirrored", {{1280, 0}, {0, 0}, {0, 720}, {1280, 720}}, green, red, white, blue},
        {"half turn", {{1280, 720}, {0, 720}, {0, 0}, {1280, 0}}, white, blue, green, red},
        {"upside down", {{0, 720}, {1280, 720}, {1280, 0}, {0, 0}}, blue, white, red, green},
        {"quarter turn", {{0, 720}, {0, 0}, {1280, 0}, {1280, 720}}, blue, red, white, green},
    };
    for (const Case& c : cases) {
        SDL_Surface* s = frame([&](engine::Renderer& r) {
            r.drawQuad(texture.get(), {0, 0, 32, 32}, c.corners, Color::white(), engine::BlendMode::Normal);
        });
        ASSERT_TRUE(s);
        // Each sample is well inside a 640 x 360 quarter, away from the middle lines where texture
        // filtering may mix neighbouring colours.
        EXPECT_EQ(pixelAt(s, 100, 100), c.topLeft) << c.what;
        EXPECT_EQ(pixelAt(s, 1180, 100), c.topRight) << c.what;
        EXPECT_EQ(pixelAt(s, 100, 620), c.bottomLeft) << c.what;
        EXPECT_EQ(pixelAt(s, 1180, 620), c.bottomRight) << c.what;
    }
}

// Everything is drawn into one frame, and single pixels then tell the steps apart: the centre for
// alpha mixing, and x = 25, 75 and 110 for the nested clips.
TEST_P(SdlDrawingTest, TintAlphaAdditiveBlendingAndClipsMixAsExpected) {
    auto texture = whiteTexture();
    const Vec2 whole[4] = {{0, 0}, {1280, 0}, {1280, 720}, {0, 720}};
    SDL_Surface* s = frame([&](engine::Renderer& r) {
        r.drawRect({0, 0, 1280, 720}, Color(0, 0, 200));
        // Half transparent and tinted red, over the blue.
        r.drawQuad(texture.get(), {8, 8, 48, 48}, whole, Color(255, 0, 0, 128), engine::BlendMode::Normal);
        // Added light in a clipped strip on the left.
        r.pushClip({0, 0, 100, 720});
        // Clips intersect instead of replacing each other. Were the inner one to win, x = 110
        // would turn green; were the outer one to win, x = 25 would.
        r.pushClip({50, 0, 1000, 720});  // nested: 50..100 remains
        r.drawQuad(texture.get(), {8, 8, 48, 48}, whole, Color(0, 100, 0), engine::BlendMode::Additive);
        r.popClip();
        r.popClip();
        // An empty clip hides everything inside it.
        r.pushClip({10, 10, 0, 0});
        // If an empty clip were taken as "no clip", this white would cover the frame and the
        // checks below would fail.
        r.drawRect({0, 0, 1280, 720}, Color(255, 255, 255));
        r.popClip();
    });
    ASSERT_TRUE(s);
    // Alpha 128 is about 0.502: red becomes 255 x 0.502 = 128, and the blue beneath keeps 200 x
    // 0.498, about 100. The slack of 2 allows for rounding that differs between renderers.
    Pixel mixed = pixelAt(s, 640, 360);
    EXPECT_NEAR(mixed.r, 128, 2);
    EXPECT_EQ(mixed.g, 0);
    EXPECT_NEAR(mixed.b, 100, 2);
    // Additive light raises green from 0 to 100 and leaves red at 128, since the tint has no red
    // to add.
    Pixel lit = pixelAt(s, 75, 360);
    EXPECT_NEAR(lit.g, 100, 2);
    EXPECT_NEAR(lit.r, 128, 2);
    EXPECT_EQ(pixelAt(s, 25, 360).g, 0);
    EXPECT_EQ(pixelAt(s, 110, 360).g, 0);
}

TEST_P(SdlDrawingTest, TriangleStripsDrawPlainOrTextured) {
    auto white = whiteTexture();
    // Vertices zigzag bottom-left, top-left, bottom-right, top-right, so four of them make two
    // triangles covering the rectangle. Texture v is 1 at the bottom, where y is 0, because
    // pictures count down from their top.
    auto strip = [](float x0, float x1, Color c) {
        return std::vector<engine::Vertex>{
            {{x0, 0}, {0, 1}, c}, {{x0, 720}, {0, 0}, c}, {{x1, 0}, {1, 1}, c}, {{x1, 720}, {1, 0}, c}};
    };
    auto plain = strip(0, 640, Color(255, 255, 0));
    auto textured = strip(640, 1280, Color(0, 255, 255));
    SDL_Surface* s = frame([&](engine::Renderer& r) {
        r.drawTriangleStrip(nullptr, plain.data(), plain.size(), engine::BlendMode::Normal);
        r.drawTriangleStrip(white.get(), textured.data(), textured.size(), engine::BlendMode::Normal);
    });
    ASSERT_TRUE(s);
    // The triangles meet along the diagonal from top left to bottom right. The sample at y = 100
    // falls in one and the sample at y = 620 in the other, so a lost triangle is noticed.
    EXPECT_EQ(pixelAt(s, 320, 100), (Pixel{255, 255, 0}));
    EXPECT_EQ(pixelAt(s, 320, 620), (Pixel{255, 255, 0}));
    EXPECT_EQ(pixelAt(s, 960, 100), (Pixel{0, 255, 255}));
    EXPECT_EQ(pixelAt(s, 960, 620), (Pixel{0, 255, 255}));
}

TEST_F(SdlBackendTest, TextIsRenderedInLinesAndAMissingFontStillGivesASize) {
    crease_test::expectWarning("sdl: cannot open the font ");
    auto one = backend_->renderText("fonts/Teko-Regular.ttf", 40, "HELLO", Color::white());
    auto two = backend_->renderText("fonts/Teko-Regular.ttf", 40, "HELLO\nWORLD WIDE", Color::white());
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(one->handle());
    EXPECT_GT(one->pixelWidth(), 20);
    EXPECT_GT(two->pixelWidth(), one->pixelWidth());
    // Two lines have to be more than one and a half times as tall as one, which leaves room for
    // line spacing to differ from glyph height.
    EXPECT_GT(two->pixelHeight(), one->pixelHeight() * 3 / 2);
    EXPECT_EQ(two->path(), "text:HELLO\nWORLD WIDE");

    // Empty text still yields a texture object, with no width but a line's height, so layout can
    // rely on it.
    auto empty = backend_->renderText("fonts/Teko-Regular.ttf", 40, "", Color::white());
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->pixelWidth(), 0);
    EXPECT_GT(empty->pixelHeight(), 0);

    auto missing = backend_->renderText("fonts/None.ttf", 20, "ABCD\nEF", Color::white());
    auto again = backend_->renderText("fonts/None.ttf", 20, "X", Color::white());
    ASSERT_TRUE(missing && again);
    // Without a font the size is estimated. The numbers match half the font size per character of
    // the longest line, 4 x 10 = 40, and the full size per line, 2 x 20 = 40.
    EXPECT_EQ(missing->pixelWidth(), 40);
    EXPECT_EQ(missing->pixelHeight(), 40);
    EXPECT_FALSE(missing->handle());
    int mentions = 0;
    for (const auto& line : log_) mentions += line.find("None.ttf") != std::string::npos;
    // Two requests for the same absent font leave one log line.
    EXPECT_EQ(mentions, 1);
}

TEST_F(SdlBackendTest, TheWindowKeepsItsOwnTitleAndTakesTheShippedIcon) {
    crease_test::expectWarning("SdlBackend: no window icon from ");
    // Sets a title on the director to show that the backend's own title, given to create(), does
    // not follow it.
    engine::Director::instance().setViewTitle("My Game");
    EXPECT_EQ(backend_->title(), "test");
    EXPECT_TRUE(backend_->setIcon(CREASE_SOURCE_DIR "/resources/crease_icon.png"));
    EXPECT_FALSE(backend_->setIcon((dir_ / "none.png").string()));
}

TEST_F(SdlBackendTest, PicturesLoadAndAMissingOneIsNullAfterALogLine) {
    crease_test::expectWarning("sdl: cannot load the picture ");
    auto loading = backend_->loadTexture(engine::Files::instance().fullPath("loading.jpg"));
    ASSERT_TRUE(loading);
    EXPECT_GT(loading->pixelWidth(), 0);
    EXPECT_FALSE(backend_->loadTexture((dir_ / "nothing.png").string()));
    ASSERT_FALSE(log_.empty());
    EXPECT_NE(log_.back().find("nothing.png"), std::string::npos);
}

TEST_F(SdlBackendTest, TexturesOutlivingTheBackendAreHarmless) {
    auto texture = cornersTexture();
    backend_.reset();
    texture.reset();  // must not touch the destroyed renderer
    std::string error;
    // Also shows that a second backend can be created in the same process once the first is gone.
    backend_ = engine::SdlBackend::create("again", error);
    EXPECT_TRUE(backend_) << error;
}

// Walks through the refusals in order: nothing drawn yet, a frame drawn but not kept, and a kept
// frame with nowhere to write it.
TEST_F(SdlBackendTest, CaptureNeedsAKeptFrameAndAWritableFolder) {
    crease_test::expectWarning("sdl: no frame to capture into ");
    crease_test::expectWarning("sdl: cannot write the capture ");
    EXPECT_FALSE(backend_->captureFrame((dir_ / "early.png").string()));
    backend_->beginFrame(engine::Director::instance().viewport());
    backend_->endFrame();
    EXPECT_FALSE(backend_->captureFrame((dir_ / "not-kept.png").string())) << "a shown frame is not read back";
    backend_->keepNextFrame();
    backend_->beginFrame(engine::Director::instance().viewport());
    backend_->endFrame();
    EXPECT_FALSE(backend_->captureFrame((dir_ / "no" / "such" / "folder.png").string()));
    // A failed capture must not create the absent folders.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "no"));
    // The kept frame survives the failed write, so it can be captured without drawing again.
    // Afterwards no ".part" file may be left beside the result.
    EXPECT_TRUE(backend_->captureFrame((dir_ / "ok.png").string()));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "ok.png.part"));
}

TEST_F(SdlBackendTest, MouseKeysAndWindowComeAsWindowPixelsBackKeyAndLifeCycle) {
    resize(1280, 960);  // 1280 x 720 design area with 120-pixel bands above and below
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    // Motion and button events use different members of the SDL_Event union, so the position has
    // to be written to the one that matches the type.
    auto mouse = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        push(e);
    };
    auto key = [&](Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    };
    auto window = [&](Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        e.window.windowID = SDL_GetWindowID(backend_->window());
        push(e);
    };
    std::vector<WindowEvent> drained;
    // Empties the queue of what opening and resizing the window left there, so that the comparison
    // below sees the events pushed here.
    backend_->pollEvents(drained);

    mouse(SDL_MOUSEBUTTONDOWN, 10, 50);  // in the top band: the director drops that finger
    mouse(SDL_MOUSEMOTION, 20, 60);
    mouse(SDL_MOUSEBUTTONUP, 10, 50);
    mouse(SDL_MOUSEMOTION, 30, 70);  // no button held: not a finger
    mouse(SDL_MOUSEBUTTONDOWN, 640, 120);
    mouse(SDL_MOUSEMOTION, 320, 480);
    mouse(SDL_MOUSEBUTTONUP, 0, 840);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYUP, SDLK_ESCAPE);
    // Backspace counts as Back just as Escape does, hence the second release without a press in
    // the expected list.
    key(SDL_KEYUP, SDLK_BACKSPACE);
    key(SDL_KEYUP, SDLK_a);  // not a key the game knows
    mouse(SDL_MOUSEBUTTONDOWN, 100, 500);
    window(SDL_WINDOWEVENT_MINIMIZED);  // cancels the touch, goes to the background
    // The repeated minimise and restore are there to be ignored: one change to the background and
    // one back are expected.
    window(SDL_WINDOWEVENT_MINIMIZED);
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);

    std::vector<WindowEvent> got;
    backend_->pollEvents(got);
    // Every poll starts with the window's size; the mouse comes in window pixels.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.front().type, WindowEvent::Type::Resized);
    EXPECT_EQ(got.front().size, engine::Size(1280, 960));
    // Resized was checked above; removing it leaves a list that can be compared by position.
    std::erase_if(got, [](const WindowEvent& e) { return e.type == WindowEvent::Type::Resized; });
    using T = WindowEvent::Type;
    struct Want {
        T type;
        double x, y;
        KeyCode key;
    };
    // Seventeen pushed events become fourteen. The motion without a button, the unknown key and
    // the repeated minimise and restore yield nothing, while the first minimise yields two: the
    // cancelled touch, then the background.
    const Want want[] = {
        {T::TouchBegan, 10, 50, KeyCode::None},    {T::TouchMoved, 20, 60, KeyCode::None},
        {T::TouchEnded, 10, 50, KeyCode::None},    {T::TouchBegan, 640, 120, KeyCode::None},
        {T::TouchMoved, 320, 480, KeyCode::None},  {T::TouchEnded, 0, 840, KeyCode::None},
        {T::KeyPressed, 0, 0, KeyCode::Back},      {T::KeyReleased, 0, 0, KeyCode::Back},
        {T::KeyReleased, 0, 0, KeyCode::Back},     {T::TouchBegan, 100, 500, KeyCode::None},
        {T::TouchCancelled, 0, 0, KeyCode::None},  {T::EnterBackground, 0, 0, KeyCode::None},
        {T::EnterForeground, 0, 0, KeyCode::None}, {T::Quit, 0, 0, KeyCode::None},
    };
    // Fatal on purpose: the loop indexes want by got's size.
    ASSERT_EQ(got.size(), std::size(want));
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].type, want[i].type) << i;
        EXPECT_EQ(got[i].key, want[i].key) << i;
        // Relies on the order in which Type declares its values: positions are compared for those
        // before TouchCancelled. Reordering the enum would quietly change which rows are checked.
        if (want[i].type < T::TouchCancelled) {
            EXPECT_EQ(got[i].x, want[i].x) << i;
            EXPECT_EQ(got[i].y, want[i].y) << i;
        }
    }
}

TEST_F(SdlBackendTest, DesktopKeysPauseTurnAndGoFullScreen) {
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    auto key = [&](Uint32 type, SDL_Keycode sym) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        push(e);
    };
    auto wheel = [&](int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.x = x;
        e.wheel.y = y;
        push(e);
    };
    std::vector<WindowEvent> drained;
    backend_->pollEvents(drained);

    key(SDL_KEYDOWN, SDLK_SPACE);
    key(SDL_KEYDOWN, SDLK_RETURN);
    key(SDL_KEYDOWN, SDLK_p);
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_RIGHT);
    // One notch becomes a press and a release together, since a wheel has nothing to hold down.
    // Five key presses and two notches thus give 5 + 2 x 2 = 9 entries.
    wheel(0, -1);  // down: the next tile
    wheel(0, 1);
    std::vector<WindowEvent> got;
    backend_->pollEvents(got);
    std::erase_if(got, [](const WindowEvent& e) { return e.type == WindowEvent::Type::Resized; });
    std::vector<std::pair<WindowEvent::Type, KeyCode>> keys;
    for (const WindowEvent& e : got) keys.emplace_back(e.type, e.key);
    using T = WindowEvent::Type;
    const std::vector<std::pair<WindowEvent::Type, KeyCode>> want = {
        {T::KeyPressed, KeyCode::Space},  {T::KeyPressed, KeyCode::Enter}, {T::KeyPressed, KeyCode::Pause},
        {T::KeyPressed, KeyCode::Left},   {T::KeyPressed, KeyCode::Right}, {T::KeyPressed, KeyCode::Right},
        {T::KeyReleased, KeyCode::Right}, {T::KeyPressed, KeyCode::Left},  {T::KeyReleased, KeyCode::Left},
    };
    EXPECT_EQ(keys, want);

    // F11 fills the screen and gives the window back; the game never sees the key.
    ASSERT_FALSE(backend_->isFullScreen());
    // Press and release together must toggle once, so the release may not switch back.
    key(SDL_KEYDOWN, SDLK_F11);
    key(SDL_KEYUP, SDLK_F11);
    got.clear();
    backend_->pollEvents(got);
    EXPECT_TRUE(backend_->isFullScreen());
    for (const WindowEvent& e : got) EXPECT_EQ(e.key, KeyCode::None);
    key(SDL_KEYDOWN, SDLK_F11);
    // got is not cleared here because the mode, not the events, is what is checked next.
    backend_->pollEvents(got);
    EXPECT_FALSE(backend_->isFullScreen());
}

TEST_F(SdlBackendTest, SoundPlaysOnTheMixerWithVolumesMapped) {
    crease_test::expectWarning("sdl: cannot play sounds/none.mp3");
    auto& audio = backend_->audio();
    audio.playBackgroundMusic("sounds/Gamebgmusic.mp3", true);
    EXPECT_TRUE(Mix_PlayingMusic());
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    audio.resumeBackgroundMusic();
    EXPECT_FALSE(Mix_PausedMusic());

    struct Case {
        float volume;
        int mixed;
    };
    // Volumes scale to the mixer's 0 to 128, so 0.5 gives 64. Values outside 0 to 1 are clamped:
    // 1.7 gives 128 and -1 gives 0.
    for (const Case& c :
         {Case{1.0f, MIX_MAX_VOLUME}, Case{0.5f, 64}, Case{0.0f, 0}, Case{1.7f, MIX_MAX_VOLUME}, Case{-1.0f, 0}}) {
        audio.setBackgroundMusicVolume(c.volume);
        // Passing -1 asks the mixer for its volume without changing it.
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixed) << c.volume;
    }

    audio.setEffectsVolume(0.5f);
    // The first effect lasts over a second, so it is still playing when the channels are read,
    // however busy the machine.
    unsigned first = audio.playEffect("sounds/applause.mp3", false, 1.0f, 0.0f, 1.0f);
    unsigned second = audio.playEffect("sounds/six.mp3", true, 1.0f, -1.0f, 0.5f);
    // Zero is the id of an effect that did not start, so real ids have to be non-zero as well as
    // distinct.
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    EXPECT_NE(first, second);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // Each channel carries the effects volume times its own gain.
    std::vector<int> volumes;
    // The test does not assume which channel each effect got; it gathers the volumes of the busy
    // ones and sorts them.
    for (int ch = 0; ch < 16; ++ch)
        if (Mix_Playing(ch)) volumes.push_back(Mix_Volume(ch, -1));
    std::sort(volumes.begin(), volumes.end());
    // 128 x 0.5 x 0.5 = 32 for the effect with gain 0.5, and 128 x 0.5 x 1.0 = 64 for the other.
    EXPECT_EQ(volumes, (std::vector<int>{32, 64}));
    // Must reach effects already playing, with their own gains kept: 32 and 64 double to 64 and
    // 128.
    audio.setEffectsVolume(1.0f);
    volumes.clear();
    for (int ch = 0; ch < 16; ++ch)
        if (Mix_Playing(ch)) volumes.push_back(Mix_Volume(ch, -1));
    std::sort(volumes.begin(), volumes.end());
    EXPECT_EQ(volumes, (std::vector<int>{64, 128}));

    audio.stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    audio.stopBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());

    EXPECT_EQ(audio.playEffect("sounds/none.mp3", false, 1, 0, 1), 0u);
    EXPECT_EQ(audio.playEffect("sounds/none.mp3", false, 1, 0, 1), 0u);
    // The same missing file is asked for twice, yet one log line is expected.
    int mentions = 0;
    for (const auto& line : log_) mentions += line.find("none.mp3") != std::string::npos;
    EXPECT_EQ(mentions, 1);
}

// Preloading decodes on a worker thread: an effect plays once it is decoded, a missing one is
// told once with SDL's reason from that thread, and a decode nobody played ends with the
// backend.
TEST_F(SdlBackendTest, PreloadedEffectsPlayAndAMissingOneIsToldWithItsReason) {
    crease_test::expectWarning("sdl: cannot play sounds/gone.mp3");
    auto& audio = backend_->audio();
    // catch.mp3 is preloaded and never played, which covers a decode that is left over when the
    // backend is destroyed.
    for (const char* file : {"sounds/applause.mp3", "sounds/gone.mp3", "sounds/catch.mp3"}) audio.preloadEffect(file);
    // Played straight after the preload request, so a non-zero id shows that an unfinished decode
    // does not make the effect fail.
    EXPECT_NE(audio.playEffect("sounds/applause.mp3", false, 1, 0, 1), 0u);
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_EQ(audio.playEffect("sounds/gone.mp3", false, 1, 0, 1), 0u);
    EXPECT_EQ(audio.playEffect("sounds/gone.mp3", false, 1, 0, 1), 0u);
    // The preload and both attempts to play may together produce one line.
    std::vector<std::string> told;
    for (const auto& line : log_)
        if (line.find("gone.mp3") != std::string::npos) told.push_back(line);
    ASSERT_EQ(told.size(), 1u);
    const std::string lead = "sdl: cannot play sounds/gone.mp3 as an effect: ";
    // rfind with position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(told[0].rfind(lead, 0), 0u) << told[0];
    // Anything beyond the lead is the reason; its wording is left open, since it comes from SDL.
    EXPECT_GT(told[0].size(), lead.size()) << "the reason is missing";
    audio.stopAllEffects();
}

}  // namespace
