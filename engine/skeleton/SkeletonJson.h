// SkeletonJson: reads our skeleton JSON format (described in resources/README.md) into
// SkeletonData, checking every reference so a file that loads can be played safely.
#pragma once

#include <string>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// On failure returns false, leaves `out` empty and puts a one-line reason in `error`.
bool readSkeletonJson(const std::string& text, SkeletonData& out, std::string& error);

}  // namespace engine
