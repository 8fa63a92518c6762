// GameApplication: the one application object. The platform calls it when launching has
// finished (set up the director, show the loading scene, apply the volume defaults, start the
// music) and when the app goes to the background or comes back (stop or restart the frame
// loop and pause or resume the music; a match in play is paused on its pause panel first, so
// the player comes back to it paused). Nothing is saved at those moments: every change was
// saved when it was made.
#pragma once

#include "engine/director/Application.h"

class GameApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    // The volumes applied at launch (0 to 1); nothing reads them afterwards.
    float musicVolume = 1.0f;
    float effectsVolume = 1.0f;
};
