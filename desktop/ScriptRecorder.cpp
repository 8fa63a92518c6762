/*
 * Turns input events, frame lengths and the end of the session into ScriptCommands and writes each
 * as one line through Script::format. The file is opened and given its header in create, so a path
 * that cannot be written is reported before recording starts.
 */
#include "desktop/ScriptRecorder.h"

#include <sstream>

std::unique_ptr<ScriptRecorder> ScriptRecorder::create(const std::string& path, const std::string& comment,
                                                       std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::istringstream lines(comment);
    // getline drops the newline, so a comment of "a", a blank line and "b" gives "# a", "#" and "#
    // b"; an empty comment writes nothing.
    for (std::string line; std::getline(lines, line);) out << (line.empty() ? "#" : "# " + line) << '\n';
    // Flushed before the test, since a failed write may only show once the buffer goes out. A
    // failed open is caught by the same test.
    out.flush();
    if (!out) {
        error = "--record: cannot write " + path;
        return nullptr;
    }
    return std::unique_ptr<ScriptRecorder>(new ScriptRecorder(std::move(out)));
}

void ScriptRecorder::input(const engine::InputEvent& event) {
    using Type = engine::InputEvent::Type;
    ScriptCommand command;
    command.event = event;
    switch (event.type) {
        case Type::TouchBegan:
        case Type::TouchMoved:
        case Type::TouchEnded:
        case Type::TouchCancelled: command.kind = ScriptCommand::Kind::Touch; break;
        case Type::KeyPressed:
        case Type::KeyReleased: command.kind = ScriptCommand::Kind::Key; break;
        default: return;
    }
    write(command);
}

void ScriptRecorder::frame(float seconds) {
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::Frame;
    command.seconds = seconds;
    write(command);
    out_.flush();
}

void ScriptRecorder::quit() {
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::Quit;
    write(command);
    out_.flush();
}

void ScriptRecorder::write(const ScriptCommand& command) { out_ << Script::format(command) << '\n'; }
