/*
 * Turns the options and the parsed script into the list of players that the main loop steps, each
 * wired to the director by callbacks. The list's order matters: driveFrame() goes through it front
 * to back, so the script acts first, and if two drivers give a frame length the later one counts.
 */
#include "desktop/FrameDrivers.h"

#include <iostream>

#include "desktop/Autoplayer.h"
#include "desktop/ScriptRunner.h"
#include "engine/director/Director.h"

std::vector<std::unique_ptr<FrameDriver>> makeFrameDrivers(const CommandLine& options, std::optional<Script> script,
                                                           std::uint64_t seed,
                                                           std::function<void(const std::string&)> screenshot) {
    std::vector<std::unique_ptr<FrameDriver>> drivers;
    auto& director = engine::Director::instance();
    // Both closures refer to the director singleton, not to a local, so the drivers can keep them
    // after this function returns.
    auto input = [&director](const engine::InputEvent& e) { director.handleInput(e); };
    auto end = [&director] { director.end(); };
    if (script)
        drivers.push_back(std::make_unique<ScriptRunner>(std::move(*script),
                                                         ScriptRunner::Target{input, std::move(screenshot), end}));
    if (options.autoplay) {
        Autoplayer::Settings settings;
        settings.mode = *options.autoplay;
        // An option left out keeps the default that Settings starts with.
        if (options.skill) settings.skill = *options.skill;
        if (options.balls) settings.balls = *options.balls;
        settings.seed = seed;
        drivers.push_back(
            std::make_unique<Autoplayer>(std::move(settings), Autoplayer::Target{input, end, &std::cout}));
    }
    return drivers;
}
