// WebAudio: the game's sound through the page's Web Audio context. A file is read from the
// packed resources once and decoded by the browser (MP3, OGG, WAV: whatever it decodes); a play
// asked for while its file is still decoding starts when the decoding ends.
// Supports: one background music looped or played once, pause, resume, stop, volume; effects
// with loop, pitch (playback rate), left-right pan and gain under the effects volume; stopping
// every effect. The browser lets sound start only after the player's first press or key: until
// then the context waits, and whatever was asked for is heard from that moment.
// Does not support: stopping one effect by id (as on the desktop).
#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class WebAudio : public AudioDevice {
public:
    WebAudio();
    ~WebAudio() override;
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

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

    // Going to the background silences everything; coming back lets it sound again.
    void suspend();
    void resume();
};

}  // namespace engine
