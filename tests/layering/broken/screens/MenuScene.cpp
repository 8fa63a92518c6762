/*
 * Only includes headers, the SDL backend's through a macro name.
 */
#include "screens/MenuScene.h"
#include <SDL2/SDL_image.h>
#include "data/GameDocuments.h"
#include "engine/scene/Node.h"
#define MENU_BACKEND "backends/sdl/SdlBackend.h"
#include MENU_BACKEND
