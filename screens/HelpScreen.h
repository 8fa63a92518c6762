// HelpScreen: one picture explaining the two controls, pushed over the main menu and left by
// its continue button (the back key is not handled here). Empties the texture cache when it
// goes.
#pragma once

#include "engine/scene/Layer.h"

class HelpScreen : public engine::Layer {
public:
    static engine::RefPtr<engine::Scene> scene();

    ~HelpScreen() override;
    bool init() override;

    void buttonsClicked(engine::Ref* sender);

private:
    // Set by the first press: a second press in the same moment would pop the menu too.
    bool leaving = false;
};
