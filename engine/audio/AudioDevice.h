// AudioDevice: the sound output a backend provides. File names arrive as the game wrote them
// ("sounds/click.mp3"); the device resolves them with Files::fullPath. A file that cannot be
// played is logged once and ignored. Volumes are 0..1.
#pragma once

#include <string>

namespace engine {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void preloadBackgroundMusic(const std::string& file) = 0;
    // Starting music replaces whatever music was playing.
    virtual void playBackgroundMusic(const std::string& file, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float volume) = 0;

    virtual void preloadEffect(const std::string& file) = 0;
    // Returns an id for the playing effect (0 when nothing could be played).
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) = 0;
    virtual void setEffectsVolume(float volume) = 0;
    virtual void stopAllEffects() = 0;
};

}  // namespace engine
