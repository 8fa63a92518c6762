#pragma once
#include <vector>
#include "engine/base/Log.h"
#include "screens/MenuScene.h"
