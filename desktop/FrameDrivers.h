// FrameDrivers: the drivers a command line asks for, as both main loops (desktop and page) run
// them: the timed script first, then the built-in player.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "desktop/CommandLine.h"
#include "desktop/FrameDriver.h"
#include "desktop/Script.h"

// `screenshot` takes a script's picture (the main loop knows how to keep the frame).
std::vector<std::unique_ptr<FrameDriver>> makeFrameDrivers(const CommandLine& options, std::optional<Script> script,
                                                           std::uint64_t seed,
                                                           std::function<void(const std::string&)> screenshot);
