#include "engine/platform/Files.h"
#include <SDL.h>
#include "backends/sdl/SdlBackend.h"
#include "sdl/SdlBackend.h"
