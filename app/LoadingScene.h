// LoadingScene: the first scene. Building it preloads the sounds and the three sprite sheets,
// installs the five data documents in the writable folder on the very first run, and
// registers them with ListManager; all of that is done before the scene is first drawn.
// 3.0 s after it starts running it hands over to the main menu.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

class LoadingScene : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();
    // The pictures building the scene loads (its backdrop and the sheets), which the desktop
    // starts decoding before its window opens.
    static std::vector<std::string> pictures();

    bool init() override;

    // The preload and document-registration step, run once from init().
    void LoadingParticle();
    // Replaces the running scene by the main menu, with no transition.
    void LoadNextScene(float elapsed);
};
