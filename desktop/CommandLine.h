// CommandLine: the options of the crease program, read from argv. Parsing only: nothing here
// touches the disk, so a bad command line is refused before the writable folder is made.
//
//   --data-dir DIR      writable folder (default: $XDG_DATA_HOME/crease/; with --autoplay a
//                       fresh temporary folder)
//   --resources DIR     resource folder
//   --seed N            seeds both random sources (default: from the clock)
//   --headless          no window, fixed 1/60 s steps as fast as possible
//   --frame-rate RATE   frames nobody sees last 1/RATE s (15 to 1000), or jump about
//                       ("jittered"; see FramePace.h)
//   --script FILE       timed input (see Script.h)
//   --record FILE       write the session as a script that --script replays frame by frame
//   --autoplay MODE     built-in player: quick, worldcup, t20, practice
//   --skill LEVEL       the built-in player's skill, 0..1
//   --balls N           practice balls the built-in player plays
//   --screenshot FILE   write one frame as PNG and exit
//   --at SECONDS        game time of that frame (default 0: the first frame)
//   --help, --version
//
// A value may also be joined with '=' ("--seed=7"). Each option may be given once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desktop/FramePace.h"

struct CommandLine {
    std::optional<std::string> dataDir;
    std::optional<std::string> resourceDir;
    std::optional<std::uint64_t> seed;
    bool headless = false;
    std::optional<std::string> scriptFile;
    std::optional<std::string> recordFile;
    std::optional<std::string> autoplay;
    std::optional<float> skill;
    std::optional<int> balls;
    std::optional<FramePace> framePace;
    std::optional<std::string> screenshotFile;
    std::optional<double> screenshotAt;
    bool help = false;
    bool version = false;

    // The arguments after the program name. On a bad command line returns nothing and sets
    // error to one line saying what is wrong (without the program name).
    static std::optional<CommandLine> parse(const std::vector<std::string>& args, std::string& error);
    static std::string usage();
};
