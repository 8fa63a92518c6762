// Application: the game's entry points that the platform calls: once when launching has
// finished, and when the app goes to the background and comes back.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
