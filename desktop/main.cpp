// The crease program: reads the command line and the script (both fully, before anything
// else happens), then hands over to DesktopApp.
#include <iostream>
#include <string>
#include <vector>

#include "desktop/Autoplayer.h"
#include "desktop/CommandLine.h"
#include "desktop/DesktopApp.h"
#include "desktop/GameHost.h"
#include "desktop/Script.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<CommandLine> options = CommandLine::parse(args, error);
    if (!options) {
        GameHost::say(error);
        return GameHost::kExitUsage;
    }
    // Help and version are answered before the autoplay mode and the script are checked, so a
    // script that cannot be loaded does not get in their way.
    if (options->help) {
        std::cout << CommandLine::usage();
        return GameHost::kExitOk;
    }
    if (options->version) {
        std::cout << "crease " << CREASE_VERSION << '\n';
        return GameHost::kExitOk;
    }
    if (options->autoplay && !Autoplayer::hasMode(*options->autoplay)) {
        GameHost::say("--autoplay: the built-in player cannot play '" + *options->autoplay + "' in this build yet");
        return GameHost::kExitUsage;
    }
    std::optional<Script> script;
    if (options->scriptFile) {
        script = Script::load(*options->scriptFile, error);
        // The headless check runs only on a script that loaded, since it reads through the
        // optional. Either failure leaves its message in error.
        if (!script || (options->headless && !script->checkHeadless(*options->scriptFile, error))) {
            GameHost::say(error);
            return GameHost::kExitUsage;
        }
    }
    // Both options and script are moved from here, so nothing below may read them. Without a
    // script file the app gets an empty optional. argc can be 0, hence the fallback name.
    DesktopApp app(std::move(*options), std::move(script), argc > 0 ? argv[0] : "crease");
    return app.run();
}
