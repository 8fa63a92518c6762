#pragma once
#include <SDL.h>
#include "engine/platform/Backend.h"
