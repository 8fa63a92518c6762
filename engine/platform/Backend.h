// Backend: the one interface a platform implements to run the game (headless for tests, SDL2
// for the desktop). It is deliberately small. Contract:
//
//  - loadTexture(fullPath): read a PNG or JPEG and return a texture of its pixel size, or null
//    after one log line when the file is missing or not a picture. Called on the main loop only.
//  - pictureDecoder(): a decoder that may run on any thread, whose pictures
//    textureFromPicture(picture) turns into textures on the main loop (logging and returning
//    null when the picture carries an error). A backend that returns none (the default) loads
//    every picture on the main loop with loadTexture.
//  - renderText(fontPath, size, text, color): one texture holding the text in that TrueType
//    font and size, lines (split at '\n') centred horizontally. Never null: an unusable font
//    gives a texture of a plausible size (about 0.5 x size per character wide, size per line
//    high) after one log line.
//  - beginFrame(viewport) returns the renderer for one frame, cleared to black, drawing the
//    1280 x 720 design space into viewport (window pixels, origin top-left: the letter-box the
//    director worked out from the size last reported); endFrame() presents it.
//  - framesSeen(): whether anyone sees a drawn frame (a window shows it, a test reads the
//    record of its calls). While it is false the director draws only the frames it is asked to
//    capture, so a run nobody watches spends nothing on pictures (the default: every frame).
//  - keepNextFrame(): the frame about to be drawn is to be captured. A backend that cannot
//    read a frame back once it is shown (a window) keeps that frame's pixels as it presents
//    it, and reads nothing back otherwise.
//  - captureFrame(path): write the last presented frame (for a backend that keeps frames,
//    the last one kept) to a PNG file; true when it was written.
//  - audio(): the sound device, alive as long as the backend.
//  - startupProgress(): how much of what the first screens show has reached the backend, 0 to 1
//    (1 for a backend that has every resource from the start; the page fetches them). Pictures
//    that have not are pending textures (Texture::pending).
//  - pixelDensity(): the screen's pixels per window pixel (the page's device pixel ratio; 1
//    where window pixels are the screen's), so text is rendered at the size it is shown at.
//  - setTitle(title): the view's title, as the game asks for it at launch; a backend with no
//    window, or whose window carries the program's own name, ignores it.
//  - pollEvents(out): append what happened at the window since the last call, as raw
//    WindowEvents (see Input.h): touches at window pixels, keys, the window's life, and a
//    Resized whenever its size may have changed (before the touches that follow the change;
//    a window that keeps the design size may never send one). The backend converts nothing
//    and never calls the director. Touches and keys carry the time they happened on the
//    backend's event clock, when it knows it.
//  - eventClock(): that clock now, in seconds (any origin; it only has to run at the speed of
//    real time, as the frames do). The director pairs its reading at each poll with its own
//    clock, so an event stamped d seconds after the previous poll happened d seconds into the
//    frame that poll began.
//
// The desktop main loop is: Director::pollEvents (backend.pollEvents, each event turned into
// design points and handed to Director::handleInput), then Director::tick(dt), until
// Director::isEnded().
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/Input.h"
#include "engine/platform/Picture.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"

namespace engine {

class Backend {
public:
    virtual ~Backend() = default;

    virtual RefPtr<Texture> loadTexture(const std::string& fullPath) = 0;
    virtual PictureDecoder pictureDecoder() const { return {}; }
    virtual RefPtr<Texture> textureFromPicture(DecodedPicture /*picture*/) { return nullptr; }
    virtual RefPtr<Texture> renderText(const std::string& fontPath, float size, const std::string& text,
                                       Color color) = 0;

    virtual Renderer& beginFrame(const Rect& viewport) = 0;
    virtual void endFrame() = 0;
    virtual bool framesSeen() const { return true; }
    virtual void keepNextFrame() {}
    virtual bool captureFrame(const std::string& path) = 0;

    virtual AudioDevice& audio() = 0;

    virtual void pollEvents(std::vector<WindowEvent>& out) = 0;
    virtual double eventClock() const = 0;

    virtual float startupProgress() const { return 1.0f; }
    virtual float pixelDensity() const { return 1.0f; }

    virtual void setTitle(const std::string& /*title*/) {}
};

}  // namespace engine
