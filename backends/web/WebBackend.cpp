#include "backends/web/WebBackend.h"

#include <cmath>

#include <emscripten.h>
#include <emscripten/html5.h>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "backends/web/WebTexture.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kCanvas = "#canvas";
// Pictures of this many pixels or more (the sprite sheets) are decoded by the browser while the
// game goes on: stb_image would hold up the frame a tenth of a second or more.
constexpr long kDecodeAsidePixels = 2'000'000;

// The exported functions get no object from the page, so they find the backend here; null makes
// them ignore the event.
WebBackend* active = nullptr;

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
// The page's listeners hand their events to the backend through the exported functions below,
// each with its timeStamp: milliseconds on the clock of performance.now().
EM_JS(void, listenToPage, (), {
    const canvas = document.getElementById('canvas');
    const at = (e) => {
        const r = canvas.getBoundingClientRect();
        return {x: e.clientX - r.left, y: e.clientY - r.top};
    };
    const send = (phase, e) => {
        const p = at(e);
        _crease_web_pointer(phase, e.pointerId, p.x, p.y, e.timeStamp);
    };
    canvas.addEventListener('pointerdown', (e) => {
        if (e.button !== 0) return;
        canvas.setPointerCapture(e.pointerId);
        send(0, e);
        e.preventDefault();
    });
    canvas.addEventListener('pointermove', (e) => send(1, e));
    canvas.addEventListener('pointerup', (e) => send(2, e));
    canvas.addEventListener('pointercancel', (e) => send(3, e));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    // The keys the desktop window takes, as SDL names them: by the key's meaning (P wherever
    // the layout puts it), not its place.
    const keys = {Escape: 1, Backspace: 1, BrowserBack: 1, ContextMenu: 2, Enter: 3, ' ': 4, p: 5, P: 5,
                  ArrowLeft: 6, ArrowRight: 7};
    const onKey = (down) => (e) => {
        const code = keys[e.key] || 0;
        if (!code || e.ctrlKey || e.altKey || e.metaKey) return;
        e.preventDefault();
        if (!e.repeat) _crease_web_key(code, down, e.timeStamp);
    };
    addEventListener('keydown', onKey(1));
    addEventListener('keyup', onKey(0));
    // As on the desktop, a turn of the wheel is a tap of an arrow key, down or right being
    // Right. A mouse's notch is one event; a touchpad's many small ones add up to a notch.
    const kNotch = [40, 1, 1];  // pixels, lines, pages (the event's deltaMode)
    let turned = 0;
    canvas.addEventListener('wheel', (e) => {
        e.preventDefault();
        const by = e.deltaX !== 0 ? e.deltaX : e.deltaY;
        if (by === 0) return;
        if (Math.sign(by) !== Math.sign(turned)) turned = 0;
        turned += by;
        if (Math.abs(turned) < kNotch[e.deltaMode]) return;
        turned = 0;
        const arrow = by > 0 ? 7 : 6;
        _crease_web_key(arrow, 1, e.timeStamp);
        _crease_web_key(arrow, 0, e.timeStamp);
    }, {passive: false});
    // A phone held upright is asked to turn (the page's hint covers the game): the game stands
    // still meanwhile, as when the page is hidden.
    const upright = matchMedia('(orientation: portrait) and (pointer: coarse)');
    const away = () => _crease_web_visibility(document.hidden || upright.matches ? 1 : 0);
    document.addEventListener('visibilitychange', away);
    upright.addEventListener('change', away);
    if (upright.matches) away();
});

EM_JS(void, setPageTitle, (const char* title), { document.title = UTF8ToString(title); });

// 0: not a file of a resource pack (or no packs), 1: its pack is on its way, 2: it is here.
EM_JS(int, packedState, (const char* path), {
    const packs = globalThis.creasePacks;
    return packs ? packs.state(UTF8ToString(path)) : 0;
});

EM_JS(void, packedSize, (const char* path, int* width, int* height), {
    const size = creasePacks.size(UTF8ToString(path));
    HEAP32[width >> 2] = size[0];
    HEAP32[height >> 2] = size[1];
});

EM_JS(float, packsStartUpProgress, (), {
    const packs = globalThis.creasePacks;
    return packs ? packs.startUpProgress() : 1;
});
// clang-format on

KeyCode keyOf(int code) {
    switch (code) {
        case 1: return KeyCode::Back;
        case 2: return KeyCode::Menu;
        case 3: return KeyCode::Enter;
        case 4: return KeyCode::Space;
        case 5: return KeyCode::Pause;
        case 6: return KeyCode::Left;
        case 7: return KeyCode::Right;
        default: return KeyCode::None;
    }
}

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE void crease_web_pointer(int phase, int id, float x, float y, double milliseconds) {
    if (active) active->pointer(phase, id, x, y, milliseconds / 1000.0);
}
EMSCRIPTEN_KEEPALIVE void crease_web_key(int code, int down, double milliseconds) {
    if (active) active->key(code, down != 0, milliseconds / 1000.0);
}
EMSCRIPTEN_KEEPALIVE void crease_web_visibility(int hidden) {
    if (active) active->visibility(hidden != 0);
}
}

std::unique_ptr<WebBackend> WebBackend::create(std::string& error) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // An opaque canvas: the alpha that blending leaves in the buffer cannot let the page show
    // through.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    // Keeps the last frame readable after it was shown (captures, page screenshots).
    attributes.preserveDrawingBuffer = true;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        error = "this browser cannot draw the game (no WebGL 2)";
        return nullptr;
    }
    // Must come before the constructor, because the renderer_ member already makes GL calls while
    // it is being built.
    emscripten_webgl_make_context_current(context);
    return std::unique_ptr<WebBackend>(new WebBackend(int(context)));
}

namespace {

EM_BOOL onContextLost(int, const void*, void* backend) {
    static_cast<WebBackend*>(backend)->contextLost();
    return EM_TRUE;  // the page wants the context back
}

EM_BOOL onContextRestored(int, const void*, void* backend) {
    static_cast<WebBackend*>(backend)->contextRestored();
    return EM_TRUE;
}

}  // namespace

WebBackend::WebBackend(int context) : context_(context) {
    active = this;
    listenToPage();
    followCanvas();
    emscripten_set_webglcontextlost_callback(kCanvas, this, EM_TRUE, onContextLost);
    emscripten_set_webglcontextrestored_callback(kCanvas, this, EM_TRUE, onContextRestored);
}

WebBackend::~WebBackend() {
    emscripten_set_webglcontextlost_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(kCanvas, nullptr, EM_TRUE, nullptr);
    if (active == this) active = nullptr;
}

void WebBackend::setTitle(const std::string& title) { setPageTitle(title.c_str()); }

float WebBackend::startupProgress() const { return packsStartUpProgress(); }

RefPtr<Texture> WebBackend::loadTexture(const std::string& fullPath) {
    int w = 0, h = 0, channels = 0;
    if (const int packed = packedState(fullPath.c_str())) {
        packedSize(fullPath.c_str(), &w, &h);
        if (w > 0 && h > 0 && (packed == 1 || long(w) * h >= kDecodeAsidePixels))
            return WebTexture::waitingFor(fullPath, w, h);
    }
    unsigned char* pixels = stbi_load(fullPath.c_str(), &w, &h, &channels, 4);
    if (!pixels) {
        logLine("web: cannot load the picture " + fullPath + ": " + stbi_failure_reason());
        return nullptr;
    }
    RefPtr<Texture> texture = makeRef<WebTexture>(pixels, w, h, fullPath, WebTexture::Kind::Picture,
                                                  [this, fullPath] { return loadTexture(fullPath); });
    stbi_image_free(pixels);
    return texture;
}

RefPtr<Texture> WebBackend::renderText(const std::string& fontPath, float size, const std::string& text, Color color) {
    return text_.render(fontPath, size, text, color);
}

void WebBackend::followCanvas() {
    emscripten_get_element_css_size(kCanvas, &cssWidth_, &cssHeight_);
    const double ratio = emscripten_get_device_pixel_ratio();
    const int w = std::max(1, int(std::lround(cssWidth_ * ratio)));
    const int h = std::max(1, int(std::lround(cssHeight_ * ratio)));
    density_ = float(ratio);
    if (w != bufferWidth_ || h != bufferHeight_) {
        emscripten_set_canvas_element_size(kCanvas, w, h);
        bufferWidth_ = w;
        bufferHeight_ = h;
    }
}

Renderer& WebBackend::beginFrame(const Rect& viewport) {
    emscripten_webgl_make_context_current(context_);
    // The viewport comes in CSS pixels from the top-left; GL counts buffer pixels from the
    // bottom-left.
    const double sx = cssWidth_ > 0 ? bufferWidth_ / cssWidth_ : 1.0;
    const double sy = cssHeight_ > 0 ? bufferHeight_ / cssHeight_ : 1.0;
    const int x0 = int(std::lround(viewport.minX() * sx)), x1 = int(std::lround(viewport.maxX() * sx));
    const int top = int(std::lround(viewport.minY() * sy)), bottom = int(std::lround(viewport.maxY() * sy));
    // The rectangle's lower edge becomes its GL origin. With a buffer 1200 high at ratio 2, a
    // viewport from y 20 to 520 has top 40 and bottom 1040, giving y = 160 and height 1000.
    renderer_.begin(bufferWidth_, bufferHeight_, {x0, bufferHeight_ - bottom, x1 - x0, bottom - top});
    return renderer_;
}

void WebBackend::endFrame() {
    renderer_.finish();
    framePresented_ = true;
}

bool WebBackend::captureFrame(const std::string& path) {
    int w = 0, h = 0;
    // Before the first finished frame the list stays empty, as it does for a viewport without
    // area, and both end in the same log line.
    std::vector<unsigned char> rgb = framePresented_ ? renderer_.readViewport(w, h) : std::vector<unsigned char>{};
    if (rgb.empty()) {
        logLine("web: no frame to capture into " + path);
        return false;
    }
    if (!stbi_write_png(path.c_str(), w, h, 3, rgb.data(), w * 3)) {
        logLine("web: cannot write the capture " + path);
        return false;
    }
    return true;
}

void WebBackend::pollEvents(std::vector<WindowEvent>& out) {
    WebTexture::arrived();
    // The size first, so the touches after a change map through the new letter-box.
    followCanvas();
    WindowEvent size;
    size.type = WindowEvent::Type::Resized;
    size.size = {float(cssWidth_), float(cssHeight_)};
    out.push_back(size);
    out.insert(out.end(), pending_.begin(), pending_.end());
    pending_.clear();
}

double WebBackend::eventClock() const { return emscripten_get_now() / 1000.0; }

void WebBackend::pointer(int phase, int id, float cssX, float cssY, double time) {
    WindowEvent e;
    e.time = time;
    switch (phase) {
        case 0:  // down
            if (finger_ >= 0) return;
            finger_ = id;
            e.type = WindowEvent::Type::TouchBegan;
            break;
        case 1:  // move
            if (id != finger_) return;
            e.type = WindowEvent::Type::TouchMoved;
            break;
        default:  // up, cancel
            if (id != finger_) return;
            finger_ = -1;
            e.type = phase == 2 ? WindowEvent::Type::TouchEnded : WindowEvent::Type::TouchCancelled;
            break;
    }
    e.x = cssX;
    e.y = cssY;
    pending_.push_back(e);
}

void WebBackend::key(int code, bool down, double time) {
    WindowEvent e;
    e.time = time;
    e.key = keyOf(code);
    if (e.key == KeyCode::None) return;
    e.type = down ? WindowEvent::Type::KeyPressed : WindowEvent::Type::KeyReleased;
    pending_.push_back(e);
}

void WebBackend::visibility(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    followAway();
}

void WebBackend::contextLost() {
    if (contextLost_) return;
    contextLost_ = true;
    logLine("web: the page lost its drawing context; the game waits for it to come back");
    followAway();
}

void WebBackend::contextRestored() {
    if (!contextLost_) return;
    emscripten_webgl_make_context_current(context_);
    renderer_.remake();
    const int failed = WebTexture::remakeAll();
    if (failed)
        logLine("web: " + std::to_string(failed) + " pictures could not be made again after the context came back");
    contextLost_ = false;
    followAway();
}

// The game is away while the page is hidden or cannot draw: it goes to the background (a touch
// in progress is cancelled, sound stops) and comes back when neither holds.
void WebBackend::followAway() {
    const bool away = hidden_ || contextLost_;
    if (away == away_) return;
    away_ = away;
    WindowEvent e;
    if (away && finger_ >= 0) {
        finger_ = -1;
        e.type = WindowEvent::Type::TouchCancelled;
        pending_.push_back(e);
    }
    if (away)
        audio_.suspend();
    else
        audio_.resume();
    e.type = away ? WindowEvent::Type::EnterBackground : WindowEvent::Type::EnterForeground;
    pending_.push_back(e);
    if (onVisibility_) onVisibility_();
}

}  // namespace engine
