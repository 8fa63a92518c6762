/*
 * Writes a session as a script while it is played. input() adds an event to the current frame and
 * frame() then ends that frame, so a frame's events must come before its frame() call. Equal
 * frames in a row share one line, rewritten in place: size_ is where the next line goes, runStart_
 * where the rewritable line begins, or -1 if there is none. Once stoppedAt_ is set, later calls
 * write nothing, which keeps the quit last.
 */
#include "desktop/ScriptRecorder.h"

#include <limits>
#include <sstream>

namespace {
// Room kept at the end of a script for the quit that closes it.
constexpr std::size_t kRoomForQuit = 16;
// Game time kept short of the day a script may last: the replay adds the frames up in its own
// order, which may differ from the recording's in the last bits.
constexpr double kTimeMargin = 1.0;
}  // namespace

std::unique_ptr<ScriptRecorder> ScriptRecorder::create(const std::string& path, const std::string& comment,
                                                       std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);) out << (line.empty() ? "#" : "# " + line) << '\n';
    out.flush();
    // Tested after the flush, so a failed write of the buffered header shows here as well as a
    // failed open.
    if (!out) {
        error = "--record: cannot write " + path;
        return nullptr;
    }
    return std::unique_ptr<ScriptRecorder>(new ScriptRecorder(std::move(out)));
}

ScriptRecorder::ScriptRecorder(std::ofstream out) : out_(std::move(out)) {
    size_ = std::uint64_t(out_.tellp());
    run_.kind = ScriptCommand::Kind::Frame;
}

bool ScriptRecorder::fits(std::size_t moreBytes, double moreSeconds) const {
    return size_ + moreBytes + kRoomForQuit <= Script::kLargestFile &&
           seconds_ + moreSeconds <= Script::kLongestSeconds - kTimeMargin;
}

void ScriptRecorder::input(const engine::InputEvent& event, double frameStart) {
    if (!stoppedAt_.empty() || !Script::canWrite(event)) return;
    ScriptCommand command;
    command.event = event;
    // The instant is kept in `at`, relative to the frame's start, instead of in the event.
    command.event.time.reset();
    if (event.time) command.at = *event.time - frameStart;
    const bool key =
        event.type == engine::InputEvent::Type::KeyPressed || event.type == engine::InputEvent::Type::KeyReleased;
    command.kind = key ? ScriptCommand::Kind::Key : ScriptCommand::Kind::Touch;
    if (!fits(Script::format(command).size() + 1, 0)) return stop(0);
    write(command);
}

void ScriptRecorder::frame(float seconds) {
    if (!stoppedAt_.empty()) return;
    if (runStart_ >= 0 && float(run_.seconds) == seconds && run_.frames < std::numeric_limits<std::uint32_t>::max()) {
        // One more frame of the run: its line, the file's last, is written again one longer.
        ++run_.frames;
        const std::string line = Script::format(run_) + '\n';
        // size_ already includes the old line, so only its growth is tested: one byte when a count
        // goes from 9 to 10.
        if (!fits(std::size_t(runStart_) + line.size() - size_, seconds)) return stop(seconds);
        out_.seekp(runStart_);
        out_ << line;
        size_ = std::uint64_t(runStart_) + line.size();
    } else {
        ScriptCommand frame;
        frame.kind = ScriptCommand::Kind::Frame;
        frame.seconds = seconds;
        const std::string line = Script::format(frame) + '\n';
        if (!fits(line.size(), seconds)) return stop(seconds);
        const std::int64_t start = std::int64_t(size_);
        write(frame);
        run_ = frame;
        // Set after write(), which resets runStart_ to -1 and moves size_ past the line.
        runStart_ = start;
    }
    seconds_ += seconds;
    out_.flush();
}

void ScriptRecorder::stop(float seconds) {
    // Repeats the time test of fits() to tell which limit was hit.
    stoppedAt_ = seconds_ + seconds > Script::kLongestSeconds - kTimeMargin
                     ? "one day of game time"
                     : std::to_string(Script::kLargestFile >> 20) + " MB";
    ScriptCommand quit;
    quit.kind = ScriptCommand::Kind::Quit;
    // Fits without a check, since fits() held back kRoomForQuit bytes.
    write(quit);
    out_.flush();
}

void ScriptRecorder::quit() {
    if (!stoppedAt_.empty()) return;
    ScriptCommand command;
    command.kind = ScriptCommand::Kind::Quit;
    write(command);
    out_.flush();
}

void ScriptRecorder::write(const ScriptCommand& command) {
    const std::string line = Script::format(command) + '\n';
    out_.seekp(std::streamoff(size_));
    out_ << line;
    size_ += line.size();
    // Another line now ends the file, so rewriting the earlier run would overwrite it.
    runStart_ = -1;
}
