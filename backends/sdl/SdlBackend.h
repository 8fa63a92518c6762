// SdlBackend: the desktop backend. A resizable window (1280 x 720 at first) showing the design
// area letter-boxed, pictures through SDL_image, text through SDL_ttf, sound through
// SDL_mixer, and the mouse and keyboard as the phone's touch screen and back key. Works with
// SDL_VIDEODRIVER=offscreen (no display) and SDL_AUDIODRIVER=dummy, so captures are real
// pictures on a machine with no screen.
//
// Supports: PNG and JPEG pictures (linear filtering); the left mouse button as one finger
// (down, moves while held, up; losing the window's focus mid-touch cancels it); Escape,
// Backspace and the Android back key as Back, Return as Enter, Space, the menu key; the
// window's size at every poll and after each change; minimising as going to the background
// and restoring as coming back; closing the window as quit; capture of the last shown frame's
// design area to PNG. Positions are reported in window pixels; the director maps them.
// Does not support: several fingers, the mouse wheel, text input, gamepads, changing the
// design resolution.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/SdlRenderer.h"
#include "backends/sdl/SdlText.h"
#include "engine/platform/Backend.h"

namespace engine {

class SdlBackend : public Backend {
public:
    // Opens the window and the sound device. Null, with error set to one line, when there is
    // no display or no renderer. Sound failing is not an error: the game plays silently.
    static std::unique_ptr<SdlBackend> create(const std::string& title, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    SDL_Window* window() const { return window_; }
    // The program ends once the backend goes: the sound device is then left to the program's
    // end rather than closed (which waits for two more buffers to play out).
    void endsWithTheProgram() { audio_->leaveOpenAtExit(); }
    // The window keeps the title it was opened with: the view name the game gives at launch
    // is a phone's, which no one sees there.
    std::string title() const;
    // The window's icon from a picture file; false (after a log line) when it cannot be read.
    bool setIcon(const std::string& fullPath);
    // The name of SDL's render driver in use ("opengl", "software", ...).
    std::string rendererName() const;
    // F11: the window fills the screen, or goes back to a window; the picture stays 16:9,
    // letter-boxed.
    void toggleFullScreen();
    bool isFullScreen() const;
    // The window is shown on a screen: false on the offscreen and dummy video drivers, where
    // nobody can see it (or play in it).
    bool isOnScreen() const;
    // Nobody looks at the frames (a window not on a screen): the director then draws only
    // those it captures. Every frame is seen until told.
    void setFramesSeen(bool seen) { framesSeen_ = seen; }
    bool framesSeen() const override { return framesSeen_; }

    RefPtr<Texture> loadTexture(const std::string& fullPath) override;
    // Decodes with SDL_image into a surface, on any thread; needs no window, so pictures can
    // decode while it opens.
    static PictureDecoder decoder();
    PictureDecoder pictureDecoder() const override { return decoder(); }
    RefPtr<Texture> textureFromPicture(DecodedPicture picture) override;
    RefPtr<Texture> renderText(const std::string& fontPath, float size, const std::string& text, Color color) override;
    Renderer& beginFrame(const Rect& viewport) override;
    void endFrame() override;
    void keepNextFrame() override { keepNext_ = true; }
    bool captureFrame(const std::string& path) override;
    AudioDevice& audio() override { return *audio_; }
    void pollEvents(std::vector<WindowEvent>& out) override;
    // SDL's tick count in seconds, the clock of its event stamps (milliseconds).
    double eventClock() const override;

private:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer);
    void reportSize(std::vector<WindowEvent>& out) const;
    // The viewport in output pixels (these differ from window pixels on high-density screens).
    SDL_Rect toOutputPixels(const Rect& viewport) const;
    void translate(const SDL_Event& event, std::vector<WindowEvent>& out);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::shared_ptr<bool> rendererAlive_;
    std::unique_ptr<SdlRenderer> frame_;
    std::unique_ptr<SdlText> text_;
    std::unique_ptr<SdlAudio> audio_;
    bool keepNext_ = false;  // the frame being drawn is to be captured
    bool touching_ = false;
    bool minimised_ = false;
    bool framesSeen_ = true;
};

}  // namespace engine
