// Script: timed input for the crease program, read and checked in full before the game starts,
// so a typo on the last line is reported before anything runs. One command a line:
//
//   wait SECONDS                 let game time pass
//   tap X Y                      touch down, then up a frame later
//   drag X1 Y1 X2 Y2 SECONDS     touch down, move along the line for the time, up
//   back                         the device back key
//   wheel up|down                a turn of the mouse wheel, which turns what the arrow keys
//                                turn: up is left, down is right
//   screenshot FILE              write the next drawn frame as PNG
//   quit                         end the game
//
// and, as --record writes them, a session frame by frame:
//
//   frame SECONDS                end this frame, which lasts SECONDS (0 to 1/15)
//   frames N SECONDS             N such frames one after another, with nothing between them
//   touch down|move|up|cancel X Y [AT]   the finger's events, each as the game got it
//   key down|up KEY [AT]         a key as the game got it: back (Escape, Backspace), menu,
//                                enter, space, pause (P), left, right (the arrow keys, and
//                                the wheel, which the game gets as them)
//
// AT is when the event happened, in seconds after the start of the frame it belongs to (0 to
// 1/15; strokes are timed by it); without it, at the frame's start, as every other command's
// touches are.
//
// Coordinates are design points: origin bottom-left, x 0..1280, y 0..720 (a finger that is down
// may move off the screen). A word starting with '#' starts a comment that runs to the end of
// the line; blank lines are fine. A script is at most 32 MB (a World Cup career played in a
// window records in about a megabyte), and its waits, drags and frames together last at most
// one day of game time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Input.h"

// The longest frame the game runs: the main loop counts a longer stall (a debugger stop) as
// this long, so the ball never jumps through the bat; a script's frame is no longer either.
inline constexpr double kLongestFrame = 1.0 / 15.0;

struct ScriptCommand {
    enum class Kind { Wait, Tap, Drag, Back, Wheel, Screenshot, Quit, Frame, Touch, Key };

    Kind kind = Kind::Wait;
    engine::Vec2 from;         // tap, drag
    engine::Vec2 to;           // drag
    double seconds = 0;        // wait, drag, frame (each frame's length)
    std::uint32_t frames = 1;  // frame: how many in a row
    std::string file;          // screenshot
    engine::InputEvent event;  // touch, key: handed to the game as it stands; wheel: its key
    double at = 0;             // touch, key: when, in seconds after the frame's start
    int line = 0;              // where it came from, for messages
};

class Script {
public:
    static constexpr std::size_t kLargestFile = std::size_t(32) << 20;
    static constexpr double kLongestSeconds = 24 * 60 * 60;

    // Checks every line. On the first bad one returns nothing and sets error to
    // "script NAME:LINE: what is wrong".
    static std::optional<Script> parse(const std::string& text, const std::string& name, std::string& error);
    // Reads the file, then parse(); an unreadable file is an error too.
    static std::optional<Script> load(const std::string& path, std::string& error);
    // The command as a script line (no line break) that parse() reads back as it is; a touch
    // or key command's event is one canWrite() takes.
    static std::string format(const ScriptCommand& command);
    // The event is a touch or a key a script can name: the game's input, which a recording
    // writes.
    static bool canWrite(const engine::InputEvent& event);

    const std::vector<ScriptCommand>& commands() const { return commands_; }
    // With --headless nothing is drawn, so a screenshot would be a blank stand-in: false, with
    // error set to "script NAME:LINE: ...", when the script takes one.
    bool checkHeadless(const std::string& name, std::string& error) const;

private:
    std::vector<ScriptCommand> commands_;
};
