// ScriptRecorder: writes a session as a script that --script replays frame by frame: each
// touch and key as the director handed it to the game, with its instant within the frame, each
// frame's length as the game ticked by it, and quit at the end. Frames of one length with no input between them are one
// line, `frames N SECONDS`. A frame's lines reach the file as the frame ends (a run's line, always the file's last,
// grows in place), so a session that crashes leaves its script up to the frame before.
//
// A script holds at most what --script reads (Script::kLargestFile, one day of game time): a
// session that goes past either is written up to there and ends with quit, so the script
// always replays.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "desktop/Script.h"
#include "engine/platform/Input.h"

class ScriptRecorder {
public:
    // Creates (or empties) the file and starts it with the comment, each of its lines marked
    // as one; nothing, with error set, when the file cannot be written.
    static std::unique_ptr<ScriptRecorder> create(const std::string& path, const std::string& comment,
                                                  std::string& error);

    // A touch or key the game gets in the frame that started at frameStart (anything else is
    // not the game's input).
    void input(const engine::InputEvent& event, double frameStart);
    // The game ticked a frame this long.
    void frame(float seconds);
    // The session is over.
    void quit();
    // A line could not be written (the disk is full): the script is not whole.
    bool failed() const { return !out_; }
    // The session went past what a script holds; the script ends where it did. Empty while it
    // has not; else what it passed, as a player reads it.
    const std::string& stoppedAt() const { return stoppedAt_; }

private:
    explicit ScriptRecorder(std::ofstream out);
    // A new line at the end of the file.
    void write(const ScriptCommand& command);
    // Ends the script with quit, before a line that would take it past a limit (a frame of
    // `seconds`, or an input line when 0).
    void stop(float seconds);
    bool fits(std::size_t moreBytes, double moreSeconds) const;

    std::ofstream out_;
    std::uint64_t size_ = 0;  // bytes in the file
    double seconds_ = 0;      // game time the frames so far last
    // The file's last line when it is a run of frames: where it starts, and the run.
    std::int64_t runStart_ = -1;
    ScriptCommand run_;
    std::string stoppedAt_;
};
