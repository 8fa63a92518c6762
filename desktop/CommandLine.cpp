/*
 * Turns the program's arguments into a filled CommandLine, or into one line of text saying what is
 * wrong with them. One pass over the arguments splits off values, refuses repeats and stores each
 * option. Rules between options are checked only after that pass, so the order in which options
 * are typed does not matter. The first problem ends the parse with an empty result and the error
 * text set. File and folder names are kept as typed, without a look at the disk.
 */
#include "desktop/CommandLine.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

// The names --autoplay accepts, compared exactly, so "Quick" is refused. A mode added here also
// has to go into the two messages of the --autoplay branch and into the usage text; the player's
// own mode table, asked through Autoplayer::hasMode, is separate and must know it too.
const char* const kAutoplayModes[] = {"quick", "worldcup", "t20", "practice"};

// Accepts the text only if all of it is one number that fits T. from_chars ignores the locale and
// skips no leading spaces, so " 5" and "+5" both fail.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Reading stops at the first character that does not belong: "12x" gives 12 with ptr on the x,
    // and the comparison with end refuses it. A number too big for T comes back as an error in ec.
    return ec == std::errc() && ptr == end && !text.empty();
}

// A screenshot moment is at most one day of game time in.
constexpr double kLatestSeconds = 24 * 60 * 60;

// Both ends of the range are allowed: 0 and 86400 pass, 86400.5 does not. from_chars also reads
// "inf" and "nan" as floating-point numbers, and these are refused here.
bool parseSeconds(const std::string& text, double& out) {
    return parseNumber(text, out) && std::isfinite(out) && out >= 0.0 && out <= kLatestSeconds;
}

}  // namespace

// The arguments must come without the program's own name, since anything that does not start with
// "--" and is not taken as a value is an error. The error string is written only on failure.
std::optional<CommandLine> CommandLine::parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    std::vector<std::string> seen;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> joined;
        if (name.rfind("--", 0) == 0) {
            // Only the first '=' splits, so "--data-dir=a=b" gives the value "a=b". The value has
            // to be copied out before the name is cut short.
            if (auto eq = name.find('='); eq != std::string::npos) {
                joined = name.substr(eq + 1);
                name.resize(eq);
            }
        } else {
            error = "unexpected argument '" + name + "' (try --help)";
            return std::nullopt;
        }
        // Compares names without their values, so "--seed=1 --seed 2" counts as a repeat.
        for (const std::string& s : seen) {
            if (s == name) {
                error = name + " is given more than once";
                return std::nullopt;
            }
        }
        seen.push_back(name);

        // The option's value: joined with '=' or the next argument, never another option.
        auto value = [&](const char* what) -> std::optional<std::string> {
            std::string v;
            if (joined) {
                v = *joined;
            } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                // Moves the outer loop's index past the value, so that it is not read again as an
                // option. For this reason a branch may call value only once.
                v = args[++i];
            }
            // Covers a missing value and an empty one alike: "--seed" at the end, "--seed
            // --headless" and "--seed=" all end here.
            if (v.empty()) {
                error = name + " needs " + what;
                return std::nullopt;
            }
            return v;
        };
        auto flag = [&]() {
            // Even "--help=" is refused, because joined is then set, though empty.
            if (!joined) return true;
            error = name + " takes no value";
            return false;
        };
        // Returns nullopt so that a branch can set the message and leave parse in one statement.
        auto bad = [&](const std::string& v, const char* expected) {
            error = name + ": '" + v + "' is not " + expected;
            return std::nullopt;
        };

        if (name == "--help") {
            if (!flag()) return std::nullopt;
            line.help = true;
        } else if (name == "--version") {
            if (!flag()) return std::nullopt;
            line.version = true;
        } else if (name == "--headless") {
            if (!flag()) return std::nullopt;
            line.headless = true;
        } else if (name == "--data-dir" || name == "--resources") {
            auto v = value("a folder");
            if (!v) return std::nullopt;
            (name == "--data-dir" ? line.dataDir : line.resourceDir) = *v;
        } else if (name == "--script" || name == "--screenshot" || name == "--record") {
            // The three names share a branch, and whatever is neither --script nor --record lands
            // in screenshotFile. A further name added to the condition needs its own case in the
            // choice below.
            auto v = value("a file name");
            if (!v) return std::nullopt;
            (name == "--script" ? line.scriptFile : name == "--record" ? line.recordFile : line.screenshotFile) = *v;
        } else if (name == "--seed") {
            auto v = value("a number");
            if (!v) return std::nullopt;
            std::uint64_t seed = 0;
            // For an unsigned type from_chars takes no minus sign, so "-1" is refused instead of
            // wrapping round to a huge seed.
            if (!parseNumber(*v, seed)) return bad(*v, "a whole number from 0 to 18446744073709551615");
            line.seed = seed;
        } else if (name == "--at") {
            auto v = value("a time in seconds");
            if (!v) return std::nullopt;
            double at = 0;
            if (!parseSeconds(*v, at)) return bad(*v, "a time in seconds from 0 to 86400 (one day)");
            line.screenshotAt = at;
        } else if (name == "--autoplay") {
            auto v = value("a mode (quick, worldcup, t20 or practice)");
            if (!v) return std::nullopt;
            bool known = false;
            for (const char* mode : kAutoplayModes) known = known || *v == mode;
            if (!known) return bad(*v, "a mode (quick, worldcup, t20 or practice)");
            line.autoplay = *v;
        } else if (name == "--skill") {
            auto v = value("a level from 0 to 1");
            if (!v) return std::nullopt;
            float skill = 0;
            // The range is written as a negated "inside" test because "nan" parses as a float and
            // fails both comparisons; testing for below 0 or above 1 would let it through.
            if (!parseNumber(*v, skill) || !(skill >= 0.0f && skill <= 1.0f)) return bad(*v, "a level from 0 to 1");
            line.skill = skill;
        } else if (name == "--frame-rate") {
            auto v = value("a rate of frames a second, or jittered");
            if (!v) return std::nullopt;
            line.framePace = FramePace::parse(*v);
            if (!line.framePace) return bad(*v, "a rate from 15 to 1000 frames a second, or jittered");
        } else if (name == "--balls") {
            auto v = value("a number of balls");
            if (!v) return std::nullopt;
            int balls = 0;
            // "-3" is a valid int and is stopped by the lower bound; "2.5" and "3000000000"
            // already fail in parseNumber, the second on a 32-bit int.
            if (!parseNumber(*v, balls) || balls < 1) return bad(*v, "a number of balls (1 or more)");
            line.balls = balls;
        } else {
            error = "unknown option '" + name + "' (try --help)";
            return std::nullopt;
        }
    }

    // Help and version skip the rules between options below, so "--headless --help" works. A bad
    // value or an unknown option anywhere on the line has still failed by now.
    if (line.help || line.version) return line;
    if (line.screenshotAt && !line.screenshotFile) {
        error = "--at needs --screenshot";
        return std::nullopt;
    }
    if ((line.skill || line.balls) && !line.autoplay) {
        error = std::string(line.skill ? "--skill" : "--balls") + " needs --autoplay";
        return std::nullopt;
    }
    if (line.headless && line.screenshotFile) {
        // With no window nothing is drawn: the picture would be a blank stand-in.
        error =
            "--screenshot needs a window: --headless draws nothing (SDL_VIDEODRIVER=offscreen draws without a "
            "display)";
        return std::nullopt;
    }
    if (line.headless && !line.scriptFile && !line.autoplay) {
        // Nobody could play a game with no window: it would spin for ever.
        error = "--headless needs --script or --autoplay";
        return std::nullopt;
    }
    return line;
}

// The limits, defaults and mode names in this text are typed by hand, so a change to a check in
// parse has to be repeated here. Descriptions start after 22 characters, and each line carries its
// own newline because neighbouring literals are joined without one.
std::string CommandLine::usage() {
    return "usage: crease [options]\n"
           "Crease, a cricket game. Without options it opens a window and plays.\n"
           "\n"
           "  --data-dir DIR      folder for saved progress (default $XDG_DATA_HOME/crease,\n"
           "                      else ~/.local/share/crease; with --autoplay a fresh\n"
           "                      temporary folder)\n"
           "  --resources DIR     folder of the game's pictures, sounds and documents\n"
           "  --seed N            seed the random sources (replays a run exactly)\n"
           "  --headless          no window or sound; fixed 1/60 s frames, as fast as possible\n"
           "                      (so does a window nobody sees: SDL_VIDEODRIVER=offscreen)\n"
           "  --frame-rate RATE   those frames at RATE a second (15 to 1000; default 60), or\n"
           "                      jittered: each 4 to 50 ms long, drawn from the seed\n"
           "  --script FILE       timed input, one command a line:\n"
           "                        wait SECONDS | tap X Y | drag X1 Y1 X2 Y2 SECONDS |\n"
           "                        back | wheel up|down | screenshot FILE | quit\n"
           "                      (design points, origin bottom-left, 1280 x 720; # comments;\n"
           "                      at most 32 MB and one day of game time)\n"
           "  --record FILE       write this session to FILE as a script, frame by frame:\n"
           "                        frame SECONDS | frames N SECONDS |\n"
           "                        touch down|move|up|cancel X Y [AT] |\n"
           "                        key down|up back|menu|enter|space|pause|left|right [AT] |\n"
           "                        quit   (AT: seconds into the frame the event happened)\n"
           "                      which replays it exactly with the seed it names, from a\n"
           "                      copy of the data folder as the session found it:\n"
           "                        crease --seed N --data-dir COPY --script FILE\n"
           "  --autoplay MODE     a built-in player: quick, worldcup, t20 or practice\n"
           "  --skill LEVEL       the built-in player's skill, 0 (random) to 1 (0.5 plays like\n"
           "                      an average person)\n"
           "  --balls N           how many practice balls the built-in player plays\n"
           "  --screenshot FILE   write one frame as a PNG file, then exit (needs a window)\n"
           "  --at SECONDS        game time of that frame, up to 86400 (default 0, the first frame)\n"
           "  --help              show this help\n"
           "  --version           show the version\n"
           "\n"
           "Keys: Space or Enter plays the stroke or stops the needle; P or Escape pauses a\n"
           "match and resumes it (Escape is the back key everywhere else: cancel on a dialog,\n"
           "where Enter is the default button); the arrow keys or the mouse wheel turn the\n"
           "main menu, as does a click on a side tile; F11 toggles full screen.\n"
           "\n"
           "Exit status: 0 done, 1 failure while running, 2 bad command line or script.\n";
}
