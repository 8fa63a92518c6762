#include <SDL.h>
#include <SDL_ttf.h>
#include "engine/platform/Backend.h"
#include "screens/MenuScene.h"
