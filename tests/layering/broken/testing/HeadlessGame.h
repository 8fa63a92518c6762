#pragma once
#include "backends/headless/HeadlessBackend.h"
#include "backends/sdl/SdlBackend.h"
