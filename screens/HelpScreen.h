// HelpScreen: one picture explaining the two controls and the keys of a keyboard, pushed over
// the main menu and left by its continue button or the back key. Empties the texture cache
// when it goes.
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
