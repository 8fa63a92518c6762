#include "backends/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "backends/sdl/SdlFile.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"

namespace engine {

namespace {

constexpr int kChannels = 16;

// Scales 0 to 1 onto the mixer's whole steps, 0 to 128: 0.3 is 38.4, giving 38. Anything above 1
// counts as 1.
int mixVolume(float volume) {
    if (!(volume > 0.0f)) return 0;  // also NaN
    return int(std::lround(std::min(volume, 1.0f) * float(MIX_MAX_VOLUME)));
}

}  // namespace

SdlAudio::SdlAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        logLine(std::string("sdl: no sound: ") + SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Buffers of 1024 frames (23 ms): a stroke's sound follows the stroke closely, and closing
    // the device at exit waits for less of its last buffers.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(std::string("sdl: no sound: ") + Mix_GetError());
        // What was started is undone here because the destructor returns at once when open_ is
        // false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    Mix_AllocateChannels(kChannels);
    channelGain_.assign(kChannels, 1.0f);
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // No decode may outlive the mixer it decodes for; those not yet begun never will.
    decoder_.dropQueued();
    for (auto& [file, decode] : decoding_) {
        try {
            if (Mix_Chunk* c = decode.get().chunk) Mix_FreeChunk(c);
        } catch (const std::future_error&) {
            // Dropped before it began: nothing was loaded.
        }
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, m] : music_) Mix_FreeMusic(m);
    for (auto& [file, c] : effects_) Mix_FreeChunk(c);
    // Nothing plays any more: the device's thread mixes silence until the program ends.
    if (leftOpen_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::reportOnce(const std::string& file, const char* what, const std::string& why) {
    // One line for each file: a file that failed as music is not reported again as an effect.
    if (reported_.insert(file).second) logLine("sdl: cannot play " + file + " as " + what + ": " + why);
}

SdlAudio::Decoded SdlAudio::loadEffect(const std::string& path) {
    Decoded decoded;
    SDL_RWops* stream = openForSdl(path, decoded.error);
    if (!stream) return decoded;
    decoded.chunk = Mix_LoadWAV_RW(stream, 1);
    if (!decoded.chunk) decoded.error = Mix_GetError();
    return decoded;
}

Mix_Music* SdlAudio::music(const std::string& file) {
    if (!open_) return nullptr;
    if (auto it = music_.find(file); it != music_.end()) return it->second;
    Mix_Music* m = nullptr;
    std::string error;
    {
        std::lock_guard<std::mutex> lock(loading_);
        // The music reads its file as it plays, and closes it with itself.
        if (SDL_RWops* stream = openForSdl(Files::instance().fullPath(file), error)) {
            m = Mix_LoadMUS_RW(stream, 1);
            if (!m) error = Mix_GetError();
        }
    }
    if (!m) {
        reportOnce(file, "music", error);
        return nullptr;
    }
    music_[file] = m;
    return m;
}

Mix_Chunk* SdlAudio::effect(const std::string& file) {
    if (!open_) return nullptr;
    if (auto it = effects_.find(file); it != effects_.end()) return it->second;
    Decoded decoded;
    if (auto it = decoding_.find(file); it != decoding_.end()) {
        decoded = it->second.get();
        decoding_.erase(it);
    } else {
        std::lock_guard<std::mutex> lock(loading_);
        decoded = loadEffect(Files::instance().fullPath(file));
    }
    if (!decoded.chunk) {
        reportOnce(file, "an effect", decoded.error);
        return nullptr;
    }
    effects_[file] = decoded.chunk;
    return decoded.chunk;
}

void SdlAudio::preloadBackgroundMusic(const std::string& file) { music(file); }

void SdlAudio::playBackgroundMusic(const std::string& file, bool loop) {
    Mix_Music* m = music(file);
    if (!m) return;
    // For music, 1 means play once and -1 repeat for ever; for effects below, playing once is 0,
    // as that number counts the repeats.
    if (Mix_PlayMusic(m, loop ? -1 : 1) != 0) reportOnce(file, "music", Mix_GetError());
}

void SdlAudio::stopBackgroundMusic() {
    if (open_) Mix_HaltMusic();
}

void SdlAudio::pauseBackgroundMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeBackgroundMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::setBackgroundMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

void SdlAudio::preloadEffect(const std::string& file) {
    if (!open_ || effects_.count(file) || decoding_.count(file)) return;
    auto decode = std::make_shared<std::promise<Decoded>>();
    decoding_.emplace(file, decode->get_future());
    decoder_.submit([this, decode, path = Files::instance().fullPath(file)] {
        std::lock_guard<std::mutex> lock(loading_);
        Decoded decoded = loadEffect(path);
        // The decoding thread is not SDL's own, so SDL frees what it keeps for a thread (its
        // error text) only when told.
        SDL_TLSCleanup();
        decode->set_value(std::move(decoded));
    });
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float /*pitch*/, float pan, float gain) {
    Mix_Chunk* c = effect(file);
    if (!c) return 0;
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy
    // The gain is kept so that a later setEffectsVolume can rescale a sound still playing. Volume
    // 0.5 with gain 0.5 gives 0.25, which is step 32.
    channelGain_[channel] = gain;
    Mix_Volume(channel, mixVolume(effectsVolume_ * gain));
    if (pan == 0.0f) {
        Mix_SetPanning(channel, 255, 255);  // also removes a pan left by an earlier effect
    } else {
        float p = std::clamp(pan, -1.0f, 1.0f);
        auto side = [](float v) { return Uint8(std::lround(255.0f * std::clamp(v, 0.0f, 1.0f))); };
        // One side is lowered while the other stays full: pan 0.5 gives left 128 and right 255,
        // and pan -1 gives left 255 and right 0.
        Mix_SetPanning(channel, side(1.0f - p), side(1.0f + p));
    }
    unsigned id = nextEffectId_++;
    if (nextEffectId_ == 0) nextEffectId_ = 1;  // 0 means "nothing played"
    return id;
}

void SdlAudio::setEffectsVolume(float volume) {
    // Stored even without a device. Sounds already playing change at once, each keeping its own
    // gain.
    effectsVolume_ = volume;
    if (!open_) return;
    for (int channel = 0; channel < kChannels; ++channel)
        Mix_Volume(channel, mixVolume(effectsVolume_ * channelGain_[channel]));
}

void SdlAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace engine
