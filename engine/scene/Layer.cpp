/*
 * Sizes a layer to the director's visible area, at construction and again in init().
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer::Layer() { setContentSize(Director::instance().visibleSize()); }

bool Layer::init() {
    setContentSize(Director::instance().visibleSize());
    return true;
}

}  // namespace engine
