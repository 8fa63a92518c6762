#pragma once
#include "engine/platform/Backend.h"
