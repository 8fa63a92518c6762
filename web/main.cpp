// The crease program in a page. The page turns its address's query into the desktop's command
// line ("?seed=7&autoplay=quick&headless=1" is "--seed 7 --autoplay quick --headless") and, for
// script=URL, fetches the script into kFetchedScript before this runs; the lines the desktop
// prints go to the browser's console.
#include <emscripten.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/Autoplayer.h"
#include "desktop/CommandLine.h"
#include "desktop/GameHost.h"
#include "desktop/Script.h"
#include "engine/platform/Files.h"
#include "web/WebApp.h"

namespace {

constexpr const char* kFetchedScript = "/run/script.txt";

WebApp* app = nullptr;

// The EM_JS bodies are JavaScript: the formatter would read them as C++.
// clang-format off
// Before the game ran: the page shows what was printed (a refusal, or the usage).
EM_JS(void, publishExit, (int status, const char* how), {
    const c = globalThis.crease || (globalThis.crease = {});
    c.state = 'ended';
    c.status = status;
    creasePage.exited(status, UTF8ToString(how));
});
// clang-format on

void frame() {
    if (!app->frame()) emscripten_cancel_main_loop();
}

int refuse(const std::string& line, int status) {
    GameHost::say(line);
    publishExit(status, "refused");
    return status;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void crease_web_stop() {
    if (app) app->stop();
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    std::optional<CommandLine> options = CommandLine::parse(args, error);
    if (!options) return refuse(error, GameHost::kExitUsage);
    if (options->help) {
        std::cout << CommandLine::usage() << std::flush;
        publishExit(GameHost::kExitOk, "printed");
        return GameHost::kExitOk;
    }
    if (options->version) {
        std::cout << "crease " << CREASE_VERSION << '\n' << std::flush;
        publishExit(GameHost::kExitOk, "printed");
        return GameHost::kExitOk;
    }
    if (options->autoplay && !Autoplayer::hasMode(*options->autoplay))
        return refuse("--autoplay: the built-in player cannot play '" + *options->autoplay + "' in this build yet",
                      GameHost::kExitUsage);
    std::optional<Script> script;
    if (options->scriptFile) {
        std::optional<std::string> text = engine::Files::instance().readText(kFetchedScript);
        if (!text) return refuse("script " + *options->scriptFile + ": cannot be read", GameHost::kExitUsage);
        script = Script::parse(*text, *options->scriptFile, error);
        if (!script || (options->headless && !script->checkHeadless(*options->scriptFile, error)))
            return refuse(error, GameHost::kExitUsage);
    }
    app = new WebApp(std::move(*options), std::move(script));  // lives as long as the page
    if (!app->start()) {
        publishExit(GameHost::kExitFailure, "refused");
        return GameHost::kExitFailure;
    }
    emscripten_set_main_loop(frame, 0, false);
    return GameHost::kExitOk;
}
