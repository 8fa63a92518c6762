// GameMenu: the hub of the game, shown after loading and whenever a screen returns to the menu.
// Depends on: engine Layer, Sprite.
#pragma once

#include "engine/scene/Layer.h"

class GameMenu : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();

    bool init() override;
};
