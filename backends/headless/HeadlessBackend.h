// HeadlessBackend: the backend for tests and --headless runs. Supports: picture sizes read from
// PNG and JPEG headers (no pixels kept), text sizes computed (0.5 x size per character wide,
// size per line high), a record of the last frame's draw calls, a record of every audio call,
// screen capture writing a small valid PNG (or failing on request), and window events injected
// by the test (queued until the director polls), stamped on a clock the test sets. A backend
// made with Frames::Unseen (a --headless run, which nobody watches) is drawn into only for a
// capture. Its window is the design's 1280 x 720, so it reports no size of its own, and the
// design point (x, y) is the window pixel (x, 720 - y).
// Does not support: pixels, fonts, real sound.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Backend.h"

namespace engine {

struct DrawCall {
    enum class Kind { Quad, Strip, Rect };
    Kind kind = Kind::Quad;
    BlendMode blend = BlendMode::Normal;
    Color color;                      // tint; color.a is the alpha 0..255
    bool clipped = false;             // drawn inside a clip rectangle (clip below)
    std::uint64_t textureSerial = 0;  // which texture texture names (0: none)
    std::string texture;              // the texture's path (empty for plain fills)
    Rect source;                      // quads: pixel rectangle of the texture
    Vec2 corners[4];                  // quads: BL, BR, TR, TL; rects: the rectangle's corners
    Rect clip;                        // the intersection of the clip rectangles in force, when clipped
    std::size_t vertexCount = 0;      // strips
    float alpha() const { return float(color.a) / 255.0f; }
};

struct AudioCall {
    enum class Kind {
        PreloadMusic,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume,
        PreloadEffect,
        PlayEffect,
        EffectsVolume,
        StopAllEffects,
    };
    Kind kind;
    std::string file;                             // preload / play
    bool loop = false;                            // play
    float volume = 0.0f;                          // volume calls
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;  // effects
};

// The renderer comes first: its calls, many a frame, need no adjusting of the object address.
class HeadlessBackend : private Renderer, public Backend, private AudioDevice {
public:
    // Recorded: every frame's draw calls are kept for the test that reads them. Unseen: nobody
    // reads them, so the director draws only the frames it captures.
    enum class Frames { Recorded, Unseen };
    explicit HeadlessBackend(Frames frames = Frames::Recorded) : frames_(frames) {}

    // Backend
    RefPtr<Texture> loadTexture(const std::string& fullPath) override;
    RefPtr<Texture> renderText(const std::string& fontPath, float size, const std::string& text, Color color) override;
    Renderer& beginFrame(const Rect& viewport) override;
    void endFrame() override;
    bool framesSeen() const override { return frames_ == Frames::Recorded; }
    bool captureFrame(const std::string& path) override;
    AudioDevice& audio() override { return *this; }
    void pollEvents(std::vector<WindowEvent>& out) override;
    double eventClock() const override { return clock_; }

    // Test side.
    void queueEvent(const WindowEvent& event) { events_.push_back(event); }
    // The event clock is the test's to set; set before each poll to the end of the frame about
    // to run (the director's clock plus the frame's length), an event's time is the very
    // instant on the director's clock.
    void setEventClock(double seconds) { clock_ = seconds; }
    // The draw calls of the last frame presented, and the viewport it was drawn into.
    const std::vector<DrawCall>& drawCalls() const { return frame_; }
    const Rect& viewport() const { return viewport_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    const std::vector<AudioCall>& audioCalls() const { return audio_; }
    void clearAudioCalls() { audio_.clear(); }
    // While set, captureFrame writes nothing and reports failure.
    void setCaptureFails(bool fails) { captureFails_ = fails; }
    int textureLoads() const { return textureLoads_; }
    int textRenders() const { return textRenders_; }

private:
    // Renderer
    void drawQuad(const Texture* texture, const Rect& sourcePixels, const Vec2 corners[4], Color tint,
                  BlendMode blend) override;
    void drawTriangleStrip(const Texture* texture, const Vertex* vertices, std::size_t count, BlendMode blend) override;
    void drawRect(const Rect& rect, Color color) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    DrawCall& nextSlot(DrawCall::Kind kind, const Texture* texture);
    void drawQuadInNewSlot(const Texture* texture, const Rect& sourcePixels, const Vec2 corners[4], Color tint,
                           BlendMode blend);
    static void writeQuad(DrawCall& call, const Rect& sourcePixels, const Vec2 corners[4], Color tint, BlendMode blend);

    // AudioDevice
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;
    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) override;
    void setEffectsVolume(float volume) override;
    void stopAllEffects() override;

    // The last frame's calls; the next frame overwrites them in place (a steady scene records
    // without allocating), and is trimmed to its own length when it ends.
    std::vector<DrawCall> frame_;
    std::size_t used_ = 0;  // slots of frame_ filled this frame
    std::vector<Rect> clips_;
    std::vector<AudioCall> audio_;
    std::vector<WindowEvent> events_;
    double clock_ = 0.0;
    Rect viewport_;
    Frames frames_;
    std::uint64_t framesDrawn_ = 0;
    unsigned nextEffectId_ = 1;
    bool captureFails_ = false;
    int textureLoads_ = 0;
    int textRenders_ = 0;
};

}  // namespace engine
