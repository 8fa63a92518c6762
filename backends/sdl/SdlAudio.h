// SdlAudio: the game's sound through SDL_mixer. File names are resolved with Files::fullPath
// and loaded once. Preloaded effects are decoded one after another on a worker thread; the main
// loop takes each when it first plays, waiting for its decode if it is still under way.
// SDL_mixer cannot load two files at once (a second load can fail as "Unrecognized audio
// format"), so every load holds one lock.
// Supports: one background music (MP3, OGG, WAV) looped or played once, pause, resume, stop;
// sound effects on 16 mixing channels (a new effect takes a free channel; with none free it is
// dropped), looped or once, with gain and left-right pan; music and effects volumes 0..1
// mapped onto 0..MIX_MAX_VOLUME (effects: volume x gain). With no sound device every call is
// silently dropped after one log line.
// Does not support: pitch (effects always play at their own pitch), stopping one effect.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "engine/audio/AudioDevice.h"
#include "engine/base/WorkerPool.h"

namespace engine {

class SdlAudio : public AudioDevice {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool isOpen() const { return open_; }
    // The program ends with this device: going, it stops every sound but leaves the device to
    // the program's end, since closing it waits for its thread to play out two more buffers.
    void leaveOpenAtExit() { leftOpen_ = true; }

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

private:
    Mix_Music* music(const std::string& file);
    Mix_Chunk* effect(const std::string& file);
    void reportOnce(const std::string& file, const char* what, const std::string& why);

    struct Decoded {
        Mix_Chunk* chunk = nullptr;
        std::string error;  // SDL's errors belong to the thread that made them
    };
    // Under `loading_`.
    static Decoded loadEffect(const std::string& path);

    bool open_ = false;
    bool leftOpen_ = false;
    std::map<std::string, Mix_Music*> music_;
    std::map<std::string, Mix_Chunk*> effects_;
    std::map<std::string, std::future<Decoded>> decoding_;
    std::mutex loading_;
    WorkerPool decoder_{1};
    std::set<std::string> reported_;
    std::vector<float> channelGain_;
    float effectsVolume_ = 1.0f;
    unsigned nextEffectId_ = 1;
};

}  // namespace engine
