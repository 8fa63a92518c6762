// WebBackend: the browser backend. Draws into the page's canvas (#canvas) with WebGL 2, the
// design area letter-boxed in a canvas that fills the page, its drawing buffer following the
// canvas's size times the device pixel ratio; pictures decoded from the packed resources with
// stb_image (or by the browser, for big ones and those of resource packs still on their way:
// see WebTexture); text from the game's fonts with stb_truetype; sound through Web Audio.
//
// Input, reported raw (CSS pixels from the canvas's top-left, the canvas's CSS size as the
// window's): the page's pointer events as one finger (the first pointer down is the finger
// until it is lifted or cancelled; the pointer is captured, so a finger dragged off the canvas
// still ends), Escape and Backspace as Back,
// Enter, Space, P, the left and right arrows and the context-menu key as on the desktop, and a
// turn of the mouse wheel as a tap of an arrow (down or right is Right), as the desktop has it;
// the page hidden, a phone held upright (the page covers the game with a hint to turn it), or
// the WebGL context lost, as going to the background (a touch in progress is cancelled, sound
// stops) and all over as coming back. A context that comes back has the renderer's objects and
// every live texture made again in it (WebTexture::remakeAll).
// Does not support: several fingers, text input, gamepads, quitting (a page is closed by its
// tab).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/web/WebAudio.h"
#include "backends/web/WebRenderer.h"
#include "backends/web/WebText.h"
#include "engine/platform/Backend.h"

namespace engine {

class WebBackend : public Backend {
public:
    // Opens WebGL 2 on #canvas; null, with error set to one line, when the browser has none.
    static std::unique_ptr<WebBackend> create(std::string& error);
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    RefPtr<Texture> loadTexture(const std::string& fullPath) override;
    RefPtr<Texture> renderText(const std::string& fontPath, float size, const std::string& text, Color color) override;
    Renderer& beginFrame(const Rect& viewport) override;
    void endFrame() override;
    bool captureFrame(const std::string& path) override;
    AudioDevice& audio() override { return audio_; }
    void pollEvents(std::vector<WindowEvent>& out) override;
    // performance.now() in seconds, the clock of the page's event stamps.
    double eventClock() const override;
    void setTitle(const std::string& title) override;
    float startupProgress() const override;
    float pixelDensity() const override { return density_; }

    // Called by the page's event handlers (through the exported functions in WebBackend.cpp),
    // with the event's time on the event clock.
    void pointer(int phase, int id, float cssX, float cssY, double time);
    void key(int code, bool down, double time);
    void visibility(bool hidden);
    // Called by the page's WebGL context events.
    void contextLost();
    void contextRestored();

    // Called right after the game goes to the background or comes back (the page hidden or
    // shown, its context lost or back): a hidden page gets no animation frames, so whoever runs
    // the loop polls the events (and keeps what was saved) from here.
    void setOnVisibilityChange(std::function<void()> callback) { onVisibility_ = std::move(callback); }

private:
    explicit WebBackend(int context);
    // Follows the canvas's CSS size and the device pixel ratio with the drawing buffer.
    void followCanvas();
    void followAway();

    int context_;
    WebRenderer renderer_;
    WebText text_;
    WebAudio audio_;
    double cssWidth_ = 0.0;
    double cssHeight_ = 0.0;
    int bufferWidth_ = 0;
    int bufferHeight_ = 0;
    float density_ = 1.0f;
    bool framePresented_ = false;

    std::vector<WindowEvent> pending_;
    int finger_ = -1;  // the page's id of the pointer acting as the finger
    bool hidden_ = false;
    bool contextLost_ = false;
    bool away_ = false;  // hidden or without a context: the game was told it is in the background
    std::function<void()> onVisibility_;
};

}  // namespace engine
