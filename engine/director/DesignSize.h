// The design space every screen is laid out in: 1280 x 720 points, origin bottom-left, y up,
// shown whole (letter-boxed) in a window of any shape. The Director maps window pixels to it;
// a backend's renderer scales it into the letter-box the Director hands over.
#pragma once

#include "engine/base/Geometry.h"

namespace engine {

inline constexpr Size kDesignSize{1280.0f, 720.0f};

}  // namespace engine
