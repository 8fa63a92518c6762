#include "screens/MenuScene.h"
#include "engine/scene/Node.h"
#include "data/GameDocuments.h"
  #  include <SDL2/SDL_image.h>
