/*
 * Opens an SDL window with a renderer and translates between SDL and the engine's pictures, frames
 * and events. create() acquires the video system, image loaders, window and renderer in that order
 * and undoes them on failure. A picture becomes a texture in one step through loadTexture, or in
 * two: decoder() makes a surface on any thread, then textureFromPicture uploads it. A frame runs
 * from beginFrame to endFrame, and captureFrame can only write one that keepNextFrame marked
 * before endFrame. pollEvents passes SDL events to translate, which remembers between events
 * whether a touch is down and the window minimised.
 */
#include "backends/sdl/SdlBackend.h"

#include <cmath>
#include <cstdio>
#include <filesystem>

#include <SDL_image.h>

#include "backends/sdl/SdlFile.h"
#include "backends/sdl/SdlTexture.h"
#include "engine/base/Log.h"
#include "engine/director/DesignSize.h"

namespace engine {

namespace {

// The window opens at the design size.
constexpr int kWindowWidth = int(kDesignSize.width);
constexpr int kWindowHeight = int(kDesignSize.height);

// None makes translate drop the key, so a key missing here never reaches the game.
KeyCode keyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return KeyCode::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Enter;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_MENU:
        case SDLK_APPLICATION: return KeyCode::Menu;
        case SDLK_p: return KeyCode::Pause;
        case SDLK_LEFT: return KeyCode::Left;
        case SDLK_RIGHT: return KeyCode::Right;
        default: return KeyCode::None;
    }
}

// Each attempt asks for less than the one before: acceleration with vertical sync, then any driver
// with render targets, then software. Null means all three failed, with SDL's error left for
// create to read.
SDL_Renderer* openRenderer(SDL_Window* window) {
    if (SDL_Renderer* r = SDL_CreateRenderer(
            window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE))
        return r;
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE)) return r;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const std::string& title, std::string& error) {
    // SDL reads this hint as each texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Naming a render driver turns batching off unless asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth,
                                          kWindowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? openRenderer(window) : nullptr;
    // A missing window also ends here, since renderer is then null. The error text is copied
    // before the cleanup, whose calls could replace it.
    if (!renderer) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        IMG_Quit();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kWindowWidth / 4, kWindowHeight / 4);
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<SdlBackend>(new SdlBackend(window, renderer));
}

// Members are initialised in the order the header declares them, so rendererAlive_ exists by the
// time text_ takes its share of it.
SdlBackend::SdlBackend(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      renderer_(renderer),
      rendererAlive_(std::make_shared<bool>(true)),
      frame_(std::make_unique<SdlRenderer>(renderer)),
      text_(std::make_unique<SdlText>(renderer, rendererAlive_)),
      audio_(std::make_unique<SdlAudio>()) {}

// The helpers go first, while the renderer they were given still exists. The flag is shared with
// the textures handed out, which may outlive this object, so it must turn false before the
// renderer takes their SDL textures with it.
SdlBackend::~SdlBackend() {
    text_.reset();
    audio_.reset();
    frame_.reset();
    *rendererAlive_ = false;  // destroying the renderer destroys every texture made with it
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    IMG_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // Audio left open by endsWithTheProgram still counts as initialised, so SDL_Quit is skipped
    // and the device stays as it is.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool SdlBackend::setIcon(const std::string& fullPath) {
    std::string error;
    SDL_RWops* file = openForSdl(fullPath, error);
    SDL_Surface* icon = file ? IMG_Load_RW(file, 1) : nullptr;
    if (!icon) {
        // The loader has already closed the stream, so file is only tested for null here, to tell
        // a failed open from a failed decode.
        logLine("SdlBackend: no window icon from \"" + fullPath + "\": " + (file ? IMG_GetError() : error));
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    // SDL keeps its own copy of the icon, so the surface can go at once.
    SDL_FreeSurface(icon);
    return true;
}

std::string SdlBackend::title() const { return SDL_GetWindowTitle(window_); }

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

// Reads, decodes and uploads before returning, so the caller waits for the whole picture; it uses
// the renderer and belongs on the main thread.
RefPtr<Texture> SdlBackend::loadTexture(const std::string& fullPath) {
    std::string error;
    SDL_RWops* file = openForSdl(fullPath, error);
    SDL_Texture* texture = file ? IMG_LoadTexture_RW(renderer_, file, 1) : nullptr;
    if (!texture) {
        logLine("sdl: cannot load the picture " + fullPath + ": " + (file ? IMG_GetError() : error));
        return nullptr;
    }
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    return makeRef<SdlTexture>(texture, w, h, fullPath, rendererAlive_);
}

PictureDecoder SdlBackend::decoder() {
    // The loaders start here, on the main loop: SDL_image would otherwise start them on first
    // use, from several decoding threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // Captures nothing, so it can be copied to several threads and can outlive the backend.
    return [](const std::string& fullPath) {
        DecodedPicture picture;
        picture.path = fullPath;
        std::string error;
        SDL_RWops* file = openForSdl(fullPath, error);
        SDL_Surface* surface = file ? IMG_Load_RW(file, 1) : nullptr;
        if (!surface)
            picture.error = "sdl: cannot load the picture " + fullPath + ": " + (file ? IMG_GetError() : error);
        // The decoding threads are not SDL's own, so SDL frees what it keeps for a thread (its
        // error text) only when told.
        SDL_TLSCleanup();
        // The error text was copied into picture before the cleanup above, which frees this
        // thread's SDL error.
        if (!surface) return picture;
        picture.width = surface->w;
        picture.height = surface->h;
        // pixels holds the SDL_Surface itself, not its bare bytes. The last copy of the picture to
        // go frees it, whether or not it became a texture.
        picture.pixels = std::shared_ptr<void>(surface, [](void* s) { SDL_FreeSurface(static_cast<SDL_Surface*>(s)); });
        return picture;
    };
}

// A picture that failed to decode arrives with null pixels, and its error is logged here rather
// than on the decoding thread.
RefPtr<Texture> SdlBackend::textureFromPicture(DecodedPicture picture) {
    auto* surface = static_cast<SDL_Surface*>(picture.pixels.get());
    SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!texture) {
        logLine(surface ? "sdl: cannot make a texture of " + picture.path + ": " + SDL_GetError() : picture.error);
        return nullptr;
    }
    return makeRef<SdlTexture>(texture, picture.width, picture.height, picture.path, rendererAlive_);
}

RefPtr<Texture> SdlBackend::renderText(const std::string& fontPath, float size, const std::string& text, Color color) {
    return text_->render(fontPath, size, text, color);
}

// The size is in window units, the same as mouse positions, not in the renderer's output pixels.
void SdlBackend::reportSize(std::vector<WindowEvent>& out) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    WindowEvent e;
    e.type = WindowEvent::Type::Resized;
    e.size = {float(w), float(h)};
    out.push_back(e);
}

SDL_Rect SdlBackend::toOutputPixels(const Rect& v) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // A window reporting no width or height gets a scale of 1 instead of a division by zero.
    float sx = ww > 0 ? float(ow) / float(ww) : 1.0f;
    float sy = wh > 0 ? float(oh) / float(wh) : 1.0f;
    // Edges are rounded, not sizes, so neighbouring rectangles still meet. At scale 1.5, x 1 and
    // width 1 give edges 1.5 and 3, rounded to 2 and 3: width 1. Rounding the width alone would
    // give 2 and overlap the next rectangle.
    int x0 = int(std::lround(v.origin.x * sx)), y0 = int(std::lround(v.origin.y * sy));
    int x1 = int(std::lround((v.origin.x + v.size.width) * sx));
    int y1 = int(std::lround((v.origin.y + v.size.height) * sy));
    return {x0, y0, x1 - x0, y1 - y0};
}

Renderer& SdlBackend::beginFrame(const Rect& viewport) {
    frame_->begin(toOutputPixels(viewport));
    return *frame_;
}

// The flag is cleared after every frame, so one keepNextFrame call pays for one read-back.
void SdlBackend::endFrame() {
    frame_->present(keepNext_);
    keepNext_ = false;
}

bool SdlBackend::captureFrame(const std::string& path) {
    // The surface still belongs to frame_ and must not be freed here.
    SDL_Surface* surface = frame_->kept();
    if (!surface) {
        logLine("sdl: no frame to capture into " + path);
        return false;
    }
    // Written beside the target and renamed, so a reader never sees half a picture.
    const std::string temp = path + ".part";
    bool saved = IMG_SavePNG(surface, temp.c_str()) == 0;
    // With an error code, a failed rename is reported through the return value instead of an
    // exception.
    std::error_code ec;
    if (saved) std::filesystem::rename(temp, path, ec);
    if (!saved || ec) {
        logLine("sdl: cannot write the capture " + path + ": " + (saved ? ec.message() : std::string(IMG_GetError())));
        // Reuses ec, so it has to come after the message above has been logged.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

void SdlBackend::toggleFullScreen() {
    if (SDL_SetWindowFullscreen(window_, isFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        logLine(std::string("SdlBackend: cannot change full screen: ") + SDL_GetError());
}

bool SdlBackend::isOnScreen() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver name is null while SDL video is not initialised, which counts as not on screen.
    return driver && std::string(driver) != "offscreen" && std::string(driver) != "dummy";
}

bool SdlBackend::isFullScreen() const {
    // This constant is more than one bit and includes the plain full-screen bit, so the whole mask
    // is compared; a non-zero test would accept that bit alone.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlBackend::pollEvents(std::vector<WindowEvent>& out) {
    // The size goes first, so the reader knows it before any position in the same batch.
    reportSize(out);
    SDL_Event event;
    while (SDL_PollEvent(&event)) translate(event, out);
}

double SdlBackend::eventClock() const { return double(SDL_GetTicks64()) / 1000.0; }

void SdlBackend::translate(const SDL_Event& event, std::vector<WindowEvent>& out) {
    // SDL stamps events in milliseconds of its tick count, kept in 32 bits: the stamp is
    // widened by the tick count now, which is at most a wrap of the count later.
    const Uint64 now = SDL_GetTicks64();
    // The unsigned 32-bit difference is the event's age even across a wrap. With now = 4294967301
    // (low 32 bits 5) and a stamp of 4294967290, the age is 11 and the event's time 4294967.29 s.
    const double stamp = double(now - Uint32(Uint32(now) - event.common.timestamp)) / 1000.0;
    WindowEvent e;
    e.time = stamp;
    // Sends a touch and updates touching_: true after a begin or move, false after an end or
    // cancel. The cases below test it first, so moves and ends only follow a begin.
    auto touch = [&](WindowEvent::Type type, int x, int y) {
        WindowEvent t;
        t.time = stamp;
        t.type = type;
        t.x = x;
        t.y = y;
        out.push_back(t);
        touching_ = type == WindowEvent::Type::TouchBegan || type == WindowEvent::Type::TouchMoved;
    };
    switch (event.type) {
        case SDL_QUIT:
            e.type = WindowEvent::Type::Quit;
            out.push_back(e);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !touching_)
                touch(WindowEvent::Type::TouchBegan, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (touching_) touch(WindowEvent::Type::TouchMoved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            // After a cancelled touch touching_ is false, so the late button release is dropped.
            if (event.button.button == SDL_BUTTON_LEFT && touching_)
                touch(WindowEvent::Type::TouchEnded, event.button.x, event.button.y);
            break;
        case SDL_MOUSEWHEEL: {
            // A turn of the wheel is a tap of an arrow key: down or right is Right.
            const int by = event.wheel.x != 0 ? event.wheel.x : -event.wheel.y;
            if (by == 0) break;
            // Only the sign counts: a wheel y of -3 gives by = 3 and a single tap of Right. A
            // sideways turn takes precedence over a vertical one.
            e.key = by > 0 ? KeyCode::Right : KeyCode::Left;
            e.type = WindowEvent::Type::KeyPressed;
            out.push_back(e);
            e.type = WindowEvent::Type::KeyReleased;
            out.push_back(e);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key gives one press, not a stream of them.
            if (event.key.repeat) break;
            if (event.key.keysym.sym == SDLK_F11) {
                if (event.type == SDL_KEYDOWN) toggleFullScreen();
                // Both the press and the release of F11 stop here, so the game sees neither.
                break;
            }
            e.key = keyOf(event.key.keysym.sym);
            if (e.key == KeyCode::None) break;
            e.type = event.type == SDL_KEYDOWN ? WindowEvent::Type::KeyPressed : WindowEvent::Type::KeyReleased;
            out.push_back(e);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    // Minimising can bring both events; the first cancels the touch and the second
                    // finds none.
                    if (touching_) touch(WindowEvent::Type::TouchCancelled, 0, 0);
                    if (event.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
                        minimised_ = true;
                        e.type = WindowEvent::Type::EnterBackground;
                        out.push_back(e);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    // These events also come when the window was never minimised, such as when it
                    // is first shown. The flag lets a return to the foreground follow only a move
                    // to the background.
                    if (minimised_) {
                        minimised_ = false;
                        e.type = WindowEvent::Type::EnterForeground;
                        out.push_back(e);
                    }
                    break;
                // Reported again in mid-batch, so touches after the change are read against the
                // new size.
                case SDL_WINDOWEVENT_SIZE_CHANGED: reportSize(out); break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace engine
