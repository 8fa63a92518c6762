/*
 * Keeps the volumes and the music's name here, apart from the device, so they can be set and read
 * with none installed. Calls that change them store the new value first and then forward it.
 */
#include "engine/audio/Audio.h"

namespace engine {

Audio& Audio::instance() {
    // Made on first use and never deleted, so it stays valid for code that runs during static
    // destruction.
    static Audio* audio = new Audio;
    return *audio;
}

void Audio::setDevice(AudioDevice* device) {
    device_ = device;
    // The device isn't owned here and must stay alive while installed. Music started earlier isn't
    // started again on it.
    if (device_) {
        device_->setBackgroundMusicVolume(musicVolume_);
        device_->setEffectsVolume(effectsVolume_);
    }
}

void Audio::reset() {
    device_ = nullptr;
    musicVolume_ = 1.0f;
    effectsVolume_ = 1.0f;
    currentMusic_.clear();
}

void Audio::preloadBackgroundMusic(const std::string& file) {
    if (device_) device_->preloadBackgroundMusic(file);
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    currentMusic_ = file;
    if (device_) device_->playBackgroundMusic(file, loop);
}

void Audio::stopBackgroundMusic() {
    currentMusic_.clear();
    if (device_) device_->stopBackgroundMusic();
}

void Audio::pauseBackgroundMusic() {
    if (device_) device_->pauseBackgroundMusic();
}

void Audio::resumeBackgroundMusic() {
    if (device_) device_->resumeBackgroundMusic();
}

void Audio::setBackgroundMusicVolume(float volume) {
    // Clamped before it is stored, so 1.5 is kept and sent as 1, and -0.2 as 0.
    musicVolume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume;
    if (device_) device_->setBackgroundMusicVolume(musicVolume_);
}

void Audio::preloadEffect(const std::string& file) {
    if (device_) device_->preloadEffect(file);
}

unsigned Audio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    return device_ ? device_->playEffect(file, loop, pitch, pan, gain) : 0;
}

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume < 0 ? 0 : volume > 1 ? 1 : volume;
    if (device_) device_->setEffectsVolume(effectsVolume_);
}

void Audio::stopAllEffects() {
    if (device_) device_->stopAllEffects();
}

}  // namespace engine
