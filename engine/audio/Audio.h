// Audio: the game's audio engine. Forwards every call to the current backend's AudioDevice
// (none installed: calls are dropped) and remembers the two volumes so they can be read back.
#pragma once

#include <string>

#include "engine/audio/AudioDevice.h"

namespace engine {

class Audio {
public:
    static Audio& instance();

    // The device calls go to; null silences everything. Installing a device hands it the
    // stored volumes.
    void setDevice(AudioDevice* device);
    // Back to no device, volumes 1.0, no music (used between tests).
    void reset();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }
    // The file of the last music started and not stopped since (empty when none).
    const std::string& currentMusic() const { return currentMusic_; }

    void preloadEffect(const std::string& file);
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }
    void stopAllEffects();

private:
    AudioDevice* device_ = nullptr;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    std::string currentMusic_;
};

}  // namespace engine
