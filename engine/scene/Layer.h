// Layer: the base of every screen. A game screen derives from it, overrides init() and offers
// static factories; the helpers below make those factories one line each:
//
//   static RefPtr<Scene> scene() { return engine::sceneWithLayer<GameMenu>(); }
//   static RefPtr<GameMenu> create() { return engine::createLayer<GameMenu>(); }
#pragma once

#include <utility>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

class Layer : public Node {
public:
    Layer();
    // Content size = the visible size. Returns false only when the layer cannot be set up.
    virtual bool init();
};

// Allocates the layer, runs init() and hands it to reference counting; null when init fails.
template <class T, class... Args>
RefPtr<T> createLayer(Args&&... args) {
    RefPtr<T> layer(new T(std::forward<Args>(args)...));
    if (!layer->init()) return nullptr;
    return layer;
}

// A scene holding one new layer of type T; the scene is empty when the layer's init fails.
template <class T, class... Args>
RefPtr<Scene> sceneWithLayer(Args&&... args) {
    RefPtr<Scene> scene = Scene::create();
    if (RefPtr<T> layer = createLayer<T>(std::forward<Args>(args)...)) scene->addChild(layer);
    return scene;
}

}  // namespace engine
