// The SDL drivers the desktop tests run on: offscreen video and dummy sound, so they need no
// display or sound card. Mesa's OpenGL drivers leak at exit and LeakSanitizer cannot name them
// once they are unloaded, so sanitized runs draw with SDL's software renderer into a plain
// framebuffer instead. Child processes inherit the choice.
#pragma once

#include <cstdlib>

inline void useTestDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
#if defined(__SANITIZE_ADDRESS__)
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
#endif
}
