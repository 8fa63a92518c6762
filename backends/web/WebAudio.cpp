/*
 * Plays music and effects by forwarding each C++ call to JavaScript that works on one page-wide
 * object, creaseAudio. audioOpen creates that object, so it has to run before the other functions,
 * and audioClose drops it. Sounds go through a.load, which calls back at once for a decoded file
 * and later for one still decoding; by then the music may have been stopped or paused, or the
 * effect cancelled, so the callbacks check flags before they start anything. Music and effects
 * each pass through a gain node of their own, which holds their volume.
 */
#include "backends/web/WebAudio.h"

#include <emscripten.h>

#include "engine/platform/Files.h"

namespace engine {

namespace {

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
// The page side: one context, decoded buffers by path, the music's source, the effects playing.
EM_JS(void, audioOpen, (), {
    const AudioContextType = globalThis.AudioContext || globalThis.webkitAudioContext;
    const a = {ctx: null, buffers: new Map(), decoding: new Map(), reported: new Set(),
               music: null, musicGain: null, effectsGain: null, effects: new Map(), nextId: 1};
    globalThis.creaseAudio = a;
    if (!AudioContextType) return;
    a.ctx = new AudioContextType();
    a.musicGain = a.ctx.createGain();
    a.musicGain.connect(a.ctx.destination);
    a.effectsGain = a.ctx.createGain();
    a.effectsGain.connect(a.ctx.destination);
    // Browsers start sound only from a press or a key.
    const wake = () => { if (a.ctx.state === 'suspended' && !a.away) a.ctx.resume(); };
    for (const kind of ['pointerdown', 'keydown', 'touchend'])
        addEventListener(kind, wake, {capture: true});
    a.load = (path, then) => {
        if (!a.ctx) return;
        if (a.buffers.has(path)) { if (then) then(a.buffers.get(path)); return; }
        if (a.decoding.has(path)) { if (then) a.decoding.get(path).push(then); return; }
        const waiting = then ? [then] : [];
        a.decoding.set(path, waiting);
        const fail = () => {
            a.decoding.delete(path);
            if (!a.reported.has(path)) { a.reported.add(path); err('web: cannot play the sound ' + path); }
        };
        const decode = () => {
            let bytes;
            try { bytes = FS.readFile(path); } catch (e) { bytes = null; }
            if (!bytes) { fail(); return; }
            a.ctx.decodeAudioData(bytes.slice().buffer).then((buffer) => {
                a.buffers.set(path, buffer);
                a.decoding.delete(path);
                for (const f of waiting) f(buffer);
            }, fail);
        };
        // A sound of a resource pack still on its way is decoded once the pack is in.
        const packs = globalThis.creasePacks;
        if (packs && packs.state(path) === 1) packs.arrival(path).then(decode); else decode();
    };
});

// With no callback, the load only fills the buffer cache. A play that comes while the file is
// decoding joins the same wait instead of decoding it twice. A file that fails is not cached, so a
// later request tries again, though the failure is reported once per path.
EM_JS(void, audioPreload, (const char* path), {
    creaseAudio.load(UTF8ToString(path), null);
});

// The old music is stopped even if it is still decoding: its stopped flag keeps the late callback
// from starting it over the new one. A Web Audio source node can be started only once, so
// music.start makes a new node for every start and resume, and the position is kept in offset and
// startedAt.
EM_JS(void, audioPlayMusic, (const char* path, bool loop), {
    const a = creaseAudio;
    if (!a.ctx) return;
    const file = UTF8ToString(path);
    if (a.music) a.music.stop();
    const music = {file: file, loop: loop, source: null, startedAt: 0, offset: 0, paused: false,
                   buffer: null, stopped: false};
    a.music = music;
    music.start = () => {
        const s = a.ctx.createBufferSource();
        s.buffer = music.buffer;
        s.loop = music.loop;
        s.connect(a.musicGain);
        s.start(0, music.offset % music.buffer.duration);
        music.startedAt = a.ctx.currentTime - music.offset;
        music.source = s;
    };
    music.stop = () => {
        music.stopped = true;
        if (music.source) { try { music.source.stop(); } catch (e) {} music.source = null; }
    };
    a.load(file, (buffer) => {
        if (music.stopped) return;
        music.buffer = buffer;
        if (!music.paused) music.start();
    });
});

// Dropping the music matters as well as stopping it: after pause and stop, a resume would
// otherwise find it paused with a buffer and start it again.
EM_JS(void, audioStopMusic, (), {
    const a = creaseAudio;
    if (a.music) a.music.stop();
    a.music = null;
});

EM_JS(void, audioPauseMusic, (), {
    const a = creaseAudio, m = a.music;
    if (!m || m.paused) return;
    m.paused = true;
    if (m.source) {
        // The position is the time since a start moved back by the earlier offset. Started at 10
        // and paused at 14, offset is 4; resumed at 20, startedAt becomes 16, so a pause at 25
        // gives 9. For a loop this can pass the file's length, hence the remainder in music.start:
        // 9 in a 4-second loop resumes at 1.
        m.offset = a.ctx.currentTime - m.startedAt;
        m.source.stop();
        m.source = null;
    }
});

// Music paused before its file was decoded has no buffer yet; clearing the flag is enough, as the
// load callback then starts it.
EM_JS(void, audioResumeMusic, (), {
    const m = creaseAudio.music;
    if (!m || !m.paused) return;
    m.paused = false;
    if (m.buffer) m.start();
});

EM_JS(void, audioMusicVolume, (float volume), {
    const a = creaseAudio;
    if (a.ctx) a.musicGain.gain.value = volume;
});

// Returns the id before the sound has necessarily started; ids count from 1, and 0 means there is
// no audio context. The effect is registered before loading so that audioStopEffects can cancel it
// while it decodes. A pitch of zero or less plays at normal speed.
EM_JS(unsigned, audioPlayEffect, (const char* path, bool loop, float pitch, float pan, float gain), {
    const a = creaseAudio;
    if (!a.ctx) return 0;
    const id = a.nextId++;
    const effect = {source: null, cancelled: false};
    a.effects.set(id, effect);
    a.load(UTF8ToString(path), (buffer) => {
        if (effect.cancelled) return;
        const s = a.ctx.createBufferSource();
        s.buffer = buffer;
        s.loop = loop;
        s.playbackRate.value = pitch > 0 ? pitch : 1;
        const g = a.ctx.createGain();
        g.gain.value = gain;
        let last = g;
        if (a.ctx.createStereoPanner) {
            const p = a.ctx.createStereoPanner();
            // The panner's range is -1 (left) to 1 (right), so a pan of 1.5 plays as 1.
            p.pan.value = Math.max(-1, Math.min(1, pan));
            g.connect(p);
            last = p;
        }
        s.connect(g);
        last.connect(a.effectsGain);
        s.onended = () => a.effects.delete(id);
        effect.source = s;
        s.start();
    });
    return id;
});

// Multiplies with each effect's own gain: an effect at 0.5 under a volume of 0.5 sounds at 0.25.
// It reaches effects already playing too.
EM_JS(void, audioEffectsVolume, (float volume), {
    const a = creaseAudio;
    if (a.ctx) a.effectsGain.gain.value = volume;
});

EM_JS(void, audioStopEffects, (), {
    const a = creaseAudio;
    for (const effect of a.effects.values()) {
        // An effect still decoding has no source to stop; this flag makes its load callback return
        // without playing.
        effect.cancelled = true;
        if (effect.source) { try { effect.source.stop(); } catch (e) {} }
    }
    a.effects.clear();
});

// The away flag keeps a press or key from waking the context in the background. The context's
// clock stands still while suspended, so the music's startedAt stays right across the break.
EM_JS(void, audioAway, (bool away), {
    const a = creaseAudio;
    a.away = away;
    if (!a.ctx) return;
    if (away) a.ctx.suspend(); else a.ctx.resume();
});

EM_JS(void, audioClose, (), {
    const a = creaseAudio;
    if (a.ctx) a.ctx.close();
    globalThis.creaseAudio = null;
});
// clang-format on

std::string pathOf(const std::string& file) { return Files::instance().fullPath(file); }

}  // namespace

// The page-side object is a single global, so only one WebAudio can exist at a time: a second
// would replace the first one's state.
WebAudio::WebAudio() { audioOpen(); }
WebAudio::~WebAudio() { audioClose(); }

// The temporary path lives until the call returns, and the page side copies it into a JavaScript
// string before that, so a late decode does not read freed memory.
void WebAudio::preloadBackgroundMusic(const std::string& file) { audioPreload(pathOf(file).c_str()); }
void WebAudio::playBackgroundMusic(const std::string& file, bool loop) { audioPlayMusic(pathOf(file).c_str(), loop); }
void WebAudio::stopBackgroundMusic() { audioStopMusic(); }
void WebAudio::pauseBackgroundMusic() { audioPauseMusic(); }
void WebAudio::resumeBackgroundMusic() { audioResumeMusic(); }
void WebAudio::setBackgroundMusicVolume(float volume) { audioMusicVolume(volume); }

void WebAudio::preloadEffect(const std::string& file) { audioPreload(pathOf(file).c_str()); }
unsigned WebAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    return audioPlayEffect(pathOf(file).c_str(), loop, pitch, pan, gain);
}
void WebAudio::setEffectsVolume(float volume) { audioEffectsVolume(volume); }
void WebAudio::stopAllEffects() { audioStopEffects(); }

// Leaves the music's own paused flag alone, so music the game had paused stays paused after
// resume.
void WebAudio::suspend() { audioAway(true); }
void WebAudio::resume() { audioAway(false); }

}  // namespace engine
