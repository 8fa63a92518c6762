// Scene: the root of one screen's node tree; the director runs one scene at a time. Its content
// size is the visible size.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static RefPtr<Scene> create() { return makeRef<Scene>(); }
    Scene();
};

}  // namespace engine
