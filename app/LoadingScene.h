// LoadingScene: the first scene. Building it preloads the sounds, installs the five data
// documents in the writable folder on the very first run and registers them with ListManager,
// all before the scene is first drawn, and registers the three sprite sheets: at once, but for
// a sheet whose picture is still decoding (the window's start-up), which registers once it is
// decoded (the first frame shows only the backdrop), or at the latest when the scene hands over
// to the main menu, 3.0 s after it starts running (the menu comes in once its pictures are
// there: the page may still be fetching them, and the bar under the art shows how far it is).
// The menu's own pictures load meanwhile, on the decoding threads where the backend has them.
#pragma once

#include <memory>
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

private:
    // Which sheets are registered; shared with the decodes' call-backs, which may come after
    // the scene has gone.
    std::shared_ptr<std::vector<bool>> sheetsRegistered_;
};
