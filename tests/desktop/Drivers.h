// The SDL drivers the desktop tests run on: offscreen video and dummy sound, so they need no
// display or sound card. Child processes inherit the choice.
#pragma once

#include <cstdlib>

inline void useTestDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}
