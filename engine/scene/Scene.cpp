/*
 * Takes the director's visible size once, when the scene is built.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene::Scene() { setContentSize(Director::instance().visibleSize()); }

}  // namespace engine
