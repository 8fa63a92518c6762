// A session played through the window's own events, as a person plays it (every key the game
// knows, the mouse wheel, a resized window, a match paused and resumed by its keys), recorded
// with --record and replayed with --headless: the replay saves byte for byte what the session
// saved. The session runs in this process on the offscreen video driver, whose event queue the
// player below fills; the replay is the real program.
#include <gtest/gtest.h>

#include <SDL.h>

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "batting/GamePlay.h"
#include "data/ListManager.h"
#include "desktop/DesktopApp.h"
#include "engine/director/DesignSize.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/MenuItemImage.h"
#include "screens/GameMenu.h"
#include "screens/GameOver.h"
#include "screens/QuickMatch.h"
#include "screens/QuickMatchDetails.h"
#include "screens/TossClass.h"
#include "tests/desktop/ProgramFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::Vec2;

template <class T>
T* running() {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene || dynamic_cast<engine::Transition*>(scene)) return nullptr;
    for (const auto& child : scene->children())
        if (auto* layer = dynamic_cast<T*>(child.get())) return layer;
    return nullptr;
}

bool shown(const engine::Node* node) {
    for (; node; node = node->parent())
        if (!node->isVisible()) return false;
    return true;
}

engine::MenuItemImage* firstButton(engine::Node* root, int tag = -1) {
    if (!root) return nullptr;
    for (const auto& child : root->children()) {
        auto* button = dynamic_cast<engine::MenuItemImage*>(child.get());
        if (button && (tag < 0 || button->tag() == tag)) return button;
        if (engine::MenuItemImage* inner = firstButton(child.get(), tag)) return inner;
    }
    return nullptr;
}

Vec2 centreOf(const engine::Node& node) {
    return node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
}

// Plays by pushing SDL events, each step once the screen it waits for has been up long enough.
class WindowPlayer : public FrameDriver {
public:
    // A step is handed the time since it began; true when it has done its part.
    using Step = std::function<bool(double in)>;

    void then(Step step) { steps_.push_back(std::move(step)); }
    // Once its screen has been up for `after` seconds (and `ready` holds), do `act`.
    template <class T>
    void on(double after, std::function<void(T&)> act, std::function<bool(T&)> ready = nullptr) {
        then([after, act, ready, seen = std::optional<double>()](double in) mutable {
            T* layer = running<T>();
            if (!layer || (ready && !ready(*layer))) {
                seen.reset();
                return false;
            }
            if (!seen) seen = in;
            if (in - *seen < after) return false;
            act(*layer);
            return true;
        });
    }
    void after(double seconds, std::function<void()> act) {
        then([seconds, act](double in) {
            if (in < seconds) return false;
            act();
            return true;
        });
    }

    // Set when a step waited too long: the session is cut short.
    void reportGivingUpTo(bool* flag) { gaveUp_ = flag; }

    void frame(double now, double) override {
        if (release_) {
            mouse(SDL_MOUSEBUTTONUP, *release_);
            release_.reset();
            return;
        }
        if (steps_.empty()) return;
        if (!begun_) begun_ = now;
        if (now - *begun_ > kGiveUp) {
            if (gaveUp_) *gaveUp_ = true;
            steps_.clear();
            quit();
            return;
        }
        if (!steps_.front()(now - *begun_)) return;
        steps_.pop_front();
        begun_.reset();
    }
    bool finished() const override { return steps_.empty() && !release_; }

    // --- what a person does at the window ---------------------------------------------------
    static SDL_Window* window() {
        // The game's window is the one opened last.
        for (Uint32 id = 64; id > 0; --id)
            if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
        return nullptr;
    }
    // A design point as the window's pixel, through the letter-box.
    static Vec2 pixel(Vec2 design) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window(), &w, &h);
        const float scale = std::min(w / engine::kDesignSize.width, h / engine::kDesignSize.height);
        const float left = (w - engine::kDesignSize.width * scale) / 2;
        const float top = (h - engine::kDesignSize.height * scale) / 2;
        return {left + design.x * scale, top + (engine::kDesignSize.height - design.y) * scale};
    }
    void click(Vec2 design) {
        mouse(SDL_MOUSEBUTTONDOWN, design);
        release_ = design;
    }
    static void key(SDL_Keycode sym) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = sym;
            SDL_PushEvent(&e);
        }
    }
    static void wheel(int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        SDL_PushEvent(&e);
    }
    static void quit() {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    }

private:
    static constexpr double kGiveUp = 120.0;  // game seconds on one step

    static void mouse(Uint32 type, Vec2 design) {
        const Vec2 at = pixel(design);
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(std::lround(at.x));
        e.button.y = int(std::lround(at.y));
        SDL_PushEvent(&e);
    }

    std::deque<Step> steps_;
    std::optional<double> begun_;
    std::optional<Vec2> release_;
    bool* gaveUp_ = nullptr;
};

// Every key on the menu and its dialogs, the wheel, a resize, then a super over played with
// the stroke keys, paused and resumed by P and Escape, to the result.
void planSession(WindowPlayer& p) {
    using W = WindowPlayer;
    p.on<GameMenu>(0.5, [](GameMenu&) { W::key(SDLK_BACKSPACE); });  // the exit dialog...
    p.after(0.3, [] { W::key(SDLK_ESCAPE); });                       // ...and its cancel
    // The rebuilt menu: the wheel and the arrows turn it, ending with Quick Match in the middle.
    p.on<GameMenu>(0.5, [](GameMenu&) { W::wheel(-1); });
    p.after(0.3, [] { W::wheel(+1); });
    p.after(0.3, [] { W::key(SDLK_RIGHT); });
    p.after(0.3, [] { W::key(SDLK_LEFT); });
    p.after(0.3, [] { W::key(SDLK_LEFT); });
    p.after(0.3, [] {
        for (SDL_Keycode sym : {SDLK_RETURN, SDLK_SPACE, SDLK_MENU, SDLK_p}) W::key(sym);
    });
    // Narrower and less tall: the picture stands letter-boxed in bands above and below.
    p.after(0.3, [] { SDL_SetWindowSize(W::window(), 1000, 700); });
    p.after(0.3, [&p] { p.click({607, 120}); });
    p.on<QuickMatch>(0.6, [&p](QuickMatch&) { p.click({965, 67}); });
    p.on<QuickMatchDetails>(0.8, [&p](QuickMatchDetails&) { p.click({202, 291}); });  // super over
    p.after(0.3, [&p] { p.click({1116, 59}); });
    p.on<TossClass>(0.7, [&p](TossClass& toss) { p.click(centreOf(*toss.view().headsButton)); });
    p.on<TossClass>(
        0.3, [&p](TossClass& toss) { p.click(centreOf(*firstButton(toss.view().resultPanel.get()))); },
        [](TossClass& toss) {
            engine::Sprite* panel = toss.view().resultPanel.get();
            return panel && panel->opacity() == 255 && firstButton(panel);
        });
    p.on<GamePlay>(
        0.5, [](GamePlay&) { W::key(SDLK_ESCAPE); },  // the first-time help's continue
        [](GamePlay& match) { return shown(match.view().helpPicture); });
    p.after(1.0, [] { W::key(SDLK_p); });
    p.after(0.5, [] { W::key(SDLK_p); });
    p.after(0.5, [] { W::key(SDLK_ESCAPE); });
    p.after(0.5, [] { W::key(SDLK_ESCAPE); });
    // Strokes and needle stops by Space and Enter, the panels' buttons by the mouse.
    p.then([&p, presses = 0, last = 0.0](double in) mutable {
        if (running<GameOver>()) return true;
        GamePlay* match = running<GamePlay>();
        if (!match || in - last < 0.35) return false;
        last = in;
        if (shown(match->view().overPanel))
            p.click(centreOf(*firstButton(match->view().overPanel, GamePlay::kContinue)));
        else if (shown(match->view().inningsPanel))
            p.click(centreOf(*firstButton(match->view().inningsPanel)));
        else
            W::key(++presses % 2 ? SDLK_SPACE : SDLK_RETURN);
        return false;
    });
    p.on<GameOver>(0.5, [](GameOver&) { W::quit(); });
}

class WindowSessionTest : public programtest::ProgramFolderTest {
protected:
    WindowSessionTest() : ProgramFolderTest("crease-window-") {}
};

std::map<std::string, std::string> contents(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), folder).string()] = programtest::slurp(entry.path());
    return files;
}

TEST_F(WindowSessionTest, EveryKeyTheWheelAPauseAndAResizeReplayToTheSameSaves) {
    const fs::path played = dir_ / "played", script = dir_ / "session.txt";
    std::string error;
    std::optional<CommandLine> options =
        CommandLine::parse({"--seed", "11", "--data-dir", played.string(), "--record", script.string()}, error);
    ASSERT_TRUE(options) << error;
    DesktopApp app(std::move(*options), std::nullopt, "crease");
    auto player = std::make_unique<WindowPlayer>();
    bool gaveUp = false;
    player->reportGivingUpTo(&gaveUp);
    planSession(*player);
    app.addDriver(std::move(player));
    const int status = app.run();
    ListManager::getInstance()->clearForTests();
    ASSERT_EQ(status, GameHost::kExitOk);
    ASSERT_FALSE(gaveUp) << "the session did not reach the result";

    const std::string recorded = programtest::slurp(script);
    for (const char* line : {"key down back", "key up back", "key down enter", "key down space", "key down menu",
                             "key down pause", "key down left", "key down right", "touch down", "frames "})
        EXPECT_NE(recorded.find(line), std::string::npos) << line;
    EXPECT_EQ(recorded.find('?'), std::string::npos);

    const std::string replay = "'" + std::string(CREASE_PROGRAM) + "' --headless --seed 11 --script '" +
                               script.string() + "' --data-dir '" + (dir_ / "replayed").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(replay.c_str()), 0);
    EXPECT_EQ(contents(dir_ / "replayed"), contents(played));
    EXPECT_GT(contents(played).size(), 5u);
}

}  // namespace
