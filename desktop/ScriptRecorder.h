// ScriptRecorder: writes a session as a script that --script replays frame by frame: each
// touch and key as the director queued it for the game, each frame's length as the game ticked
// by it, and quit at the end. A frame's lines reach the file as the frame ends, so a session
// that crashes leaves its script up to the frame before.
#pragma once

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

    // A touch or key the game will get this frame (anything else is not the game's input).
    void input(const engine::InputEvent& event);
    // The game ticked a frame this long.
    void frame(float seconds);
    // The session is over.
    void quit();
    // A line could not be written (the disk is full): the script is not whole.
    bool failed() const { return !out_; }

private:
    explicit ScriptRecorder(std::ofstream out) : out_(std::move(out)) {}
    void write(const ScriptCommand& command);

    std::ofstream out_;
};
