// WidgetGeometry: what the touch-driven widgets ask of a node: whether it is shown at all (it
// and every ancestor visible), whether a design-space point falls on its content rectangle,
// and that rectangle's axis-aligned box in design space (for clipping).
#pragma once

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

inline bool isShown(const Node* node) {
    for (; node; node = node->parent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

inline bool contentContains(const Node* node, Vec2 worldPoint) {
    Size size = node->contentSize();
    return Rect(0, 0, size.width, size.height).contains(node->convertToNodeSpace(worldPoint));
}

inline Rect worldContentBox(const Node* node, const Affine& world) {
    Size s = node->contentSize();
    Vec2 p[4] = {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
                 world.apply({0, s.height})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace engine
