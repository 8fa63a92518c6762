/*
 * Turns script text into checked commands and commands back into text. load() reads a file within
 * the size limit and hands it to parse(), which looks up a line's first word in kCommands, checks
 * the word count, reads phases and keys through the name tables, then the time and the
 * coordinates. The first bad line ends the parse with an error and no script. format() goes the
 * other way through the same tables, which keeps what is written and what is read in step, and
 * canWrite() tells beforehand whether an event has a name there.
 */
#include "desktop/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/director/DesignSize.h"

namespace {

using Kind = ScriptCommand::Kind;
using Type = engine::InputEvent::Type;

// One command's grammar. `arguments` counts the words after the command word without the optional
// AT, and `shape` is what an error quotes as the expected form.
struct Usage {
    const char* word;
    Kind kind;
    std::size_t arguments;
    const char* shape;
    bool timed = false;  // may end with AT
};

// Order matters for the two Frame rows: wordOf() returns the first word of a kind, so "frame" must
// stay ahead of "frames", which format() spells out itself.
const Usage kCommands[] = {
    {"wait", Kind::Wait, 1, "wait SECONDS"},
    {"tap", Kind::Tap, 2, "tap X Y"},
    {"drag", Kind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"back", Kind::Back, 0, "back"},
    {"wheel", Kind::Wheel, 1, "wheel up|down"},
    {"screenshot", Kind::Screenshot, 1, "screenshot FILE"},
    {"quit", Kind::Quit, 0, "quit"},
    {"frame", Kind::Frame, 1, "frame SECONDS"},
    {"frames", Kind::Frame, 2, "frames N SECONDS"},
    {"touch", Kind::Touch, 3, "touch down|move|up|cancel X Y [AT]", true},
    {"key", Kind::Key, 2, "key down|up back|menu|enter|space|pause|left|right [AT]", true},
};

template <class T>
struct Named {
    const char* word;
    T value;
};

const Named<Type> kTouchPhases[] = {
    {"down", Type::TouchBegan}, {"move", Type::TouchMoved}, {"up", Type::TouchEnded}, {"cancel", Type::TouchCancelled}};
const Named<Type> kKeyPhases[] = {{"down", Type::KeyPressed}, {"up", Type::KeyReleased}};
// Every key the game knows (KeyCode::None is no key at all).
const Named<engine::KeyCode> kKeys[] = {{"back", engine::KeyCode::Back},   {"menu", engine::KeyCode::Menu},
                                        {"enter", engine::KeyCode::Enter}, {"space", engine::KeyCode::Space},
                                        {"pause", engine::KeyCode::Pause}, {"left", engine::KeyCode::Left},
                                        {"right", engine::KeyCode::Right}};
const Named<engine::KeyCode> kWheelTurns[] = {{"up", engine::KeyCode::Left}, {"down", engine::KeyCode::Right}};

// The result points into the table, so it stays valid after the call; null means the word is not
// in it.
template <class T, std::size_t N>
const T* valueNamed(const Named<T> (&table)[N], const std::string& word) {
    for (const Named<T>& n : table)
        if (word == n.word) return &n.value;
    return nullptr;
}

// Null when the table lacks the value. canWrite() relies on that to refuse a key, while format()
// joins the result to a string unchecked, so its commands must hold named values.
template <class T, std::size_t N>
const char* nameOf(const Named<T> (&table)[N], T value) {
    for (const Named<T>& n : table)
        if (n.value == value) return n.word;
    return nullptr;
}

const char* wordOf(Kind kind) {
    for (const Usage& u : kCommands)
        if (u.kind == kind) return u.word;
    return "";
}

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        // Only a '#' that starts a word opens a comment: "screenshot a#1.png" keeps its whole file
        // name, "tap 5 6 #7" loses the last word.
        if (word[0] == '#') break;
        out.push_back(word);
    }
    return out;
}

// Times and points that the game keeps as float are read as float, so what format() wrote
// reads back as the very same value.
template <class T>
bool number(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole word must be the number, so "1.5s" fails on ptr, and "inf" and "nan", which
    // from_chars accepts, fail on isfinite.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// The shortest text that reads back as the same value.
template <class T>
std::string shortest(T value) {
    char buffer[64];
    // Without a precision, to_chars picks the fewest digits that identify a value of type T, so
    // float and double give different texts for the same length.
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, ec == std::errc() ? ptr : buffer);
}

std::string point(engine::Vec2 p) { return shortest(p.x) + " " + shortest(p.y); }

// An event at its frame's start says nothing: scripts from before events had instants read so.
std::string at(double seconds) { return seconds > 0 ? " " + shortest(seconds) : std::string(); }

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const std::string& name, std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    double total = 0;  // game time the waits, drags and frames so far take
    while (std::getline(in, raw)) {
        ++lineNumber;
        // Every refusal goes through here, so `error` is set whenever nothing is returned; the
        // nullopt converts to the function's own return type.
        auto fail = [&](const std::string& what) {
            error = "script " + name + ":" + std::to_string(lineNumber) + ": " + what;
            return std::nullopt;
        };
        std::vector<std::string> w = words(raw);
        if (w.empty()) continue;

        const Usage* usage = nullptr;
        for (const Usage& u : kCommands)
            if (w[0] == u.word) usage = &u;
        if (!usage) return fail("unknown command '" + w[0] + "'");
        const std::string expected = std::string("expected '") + usage->shape + "'";
        // One word more than `arguments` is accepted only for a timed command: "touch down 10 20
        // 0.01" has four words after the first, against three in the table.
        const bool timed = usage->timed && w.size() - 1 == usage->arguments + 1;
        if (w.size() - 1 != usage->arguments && !timed) return fail(expected);

        ScriptCommand command;
        command.kind = usage->kind;
        command.line = lineNumber;
        if (timed) {
            const std::string at = w.back();
            // With AT taken off, the code below sees the same word positions whether or not the
            // line had one.
            w.pop_back();
            if (!number(at, command.at)) return fail("'" + at + "' is not a number");
            // The limit is rounded to float as frame lengths are. That float lies slightly above
            // the double 1/15, so an event at the very end of a longest frame still passes.
            if (command.at < 0 || command.at > double(float(kLongestFrame)))
                return fail("an event happens within its frame, 0 to 1/15 s after its start (" + at + ")");
        }
        // Where the numbers start: a touch and a key name their phase (and key) first.
        std::size_t first = 1;
        if (command.kind == Kind::Screenshot) {
            command.file = w[1];
            first = w.size();
        } else if (command.kind == Kind::Touch) {
            const Type* phase = valueNamed(kTouchPhases, w[1]);
            if (!phase) return fail(expected);
            command.event.type = *phase;
            first = 2;
        } else if (command.kind == Kind::Key) {
            const Type* phase = valueNamed(kKeyPhases, w[1]);
            const engine::KeyCode* key = valueNamed(kKeys, w[2]);
            if (!phase || !key) return fail(expected);
            command.event.type = *phase;
            command.event.key = *key;
            first = w.size();
        } else if (command.kind == Kind::Wheel) {
            const engine::KeyCode* key = valueNamed(kWheelTurns, w[1]);
            if (!key) return fail(expected);
            command.event.key = *key;
            first = w.size();
        } else if (command.kind == Kind::Frame && w.size() == 3) {
            // A run's count: a whole number of frames, at least one.
            const std::string& count = w[1];
            const char* end = count.data() + count.size();
            auto [ptr, ec] = std::from_chars(count.data(), end, command.frames);
            // An unsigned target makes from_chars refuse "-1", and 4294967296 is out of range for
            // 32 bits; "2.5" stops at the point and fails on ptr.
            if (ec != std::errc() || ptr != end || command.frames == 0)
                return fail("'" + count + "' is not a number of frames (1 or more)");
            first = w.size() - 1;
        }

        // Coordinates are the words from `first` up to `last`, and a command with a time gives up
        // its final word. "drag 1 2 3 4 0.5" leaves words 1 to 4; "frames 3 0.02" leaves first and
        // last both at 2, so none.
        std::size_t last = w.size();
        if (command.kind == Kind::Wait || command.kind == Kind::Drag || command.kind == Kind::Frame) {
            const std::string& time = w[--last];
            bool read = false;
            if (command.kind == Kind::Frame) {
                // A frame's length is the float the game ticks by.
                float seconds = 0;
                read = number(time, seconds);
                command.seconds = seconds;
            } else {
                read = number(time, command.seconds);
            }
            if (!read) return fail("'" + time + "' is not a number");
            if (command.seconds < 0) return fail("a time cannot be negative");
            // `frames` is 1 except in a counted run, so a wait adds its own length and "frames 40
            // 0.05" adds about 2 seconds. Summing before the command is stored refuses an overlong
            // script at the line that crosses the limit.
            total += command.seconds * command.frames;
            if (total > kLongestSeconds) return fail("the script would run past one day of game time (86400 s)");
            // Compared as floats because the longest frame, once written by format() and read
            // back, is slightly more than the double 1/15.
            if (command.kind == Kind::Frame && float(command.seconds) > float(kLongestFrame))
                return fail("a frame lasts at most 1/15 s (" + shortest(float(kLongestFrame)) + ")");
        }
        std::vector<float> coordinates;
        for (std::size_t i = first; i < last; ++i) {
            float v = 0;
            if (!number(w[i], v)) return fail("'" + w[i] + "' is not a number");
            // A finger already down may wander off the screen; everything else starts on it.
            const bool onScreen = command.kind != Kind::Touch || command.event.type == Type::TouchBegan;
            // Words alternate x, y, so an even number already read means the next is an x, checked
            // against the width. Both edges count as on the screen.
            const bool isX = coordinates.size() % 2 == 0;
            const float limit = isX ? engine::kDesignSize.width : engine::kDesignSize.height;
            if (onScreen && (v < 0 || v > limit)) {
                std::ostringstream what;
                what << (isX ? "x " : "y ") << w[i] << " is off the screen (0.." << limit << ")";
                return fail(what.str());
            }
            coordinates.push_back(v);
        }
        // The count tells the shapes apart: two for a tap or a touch, four for a drag, none for
        // the rest, which keep the default points.
        if (coordinates.size() >= 2) command.from = {coordinates[0], coordinates[1]};
        if (coordinates.size() == 4) command.to = {coordinates[2], coordinates[3]};
        // The game gets a touch as its event, so the point has to be in there too; format() also
        // reads it from the event.
        if (command.kind == Kind::Touch) command.event.location = command.from;
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::string Script::format(const ScriptCommand& c) {
    const std::string word = wordOf(c.kind);
    switch (c.kind) {
        case Kind::Wait: return word + " " + shortest(c.seconds);
        case Kind::Frame:
            // The length is narrowed to float before printing, which gives 0.016666668 for a 1/60
            // s frame instead of the longer digits of the same value as a double. parse() reads it
            // as float and gets the identical length.
            if (c.frames == 1) return word + " " + shortest(float(c.seconds));
            return "frames " + std::to_string(c.frames) + " " + shortest(float(c.seconds));
        case Kind::Tap: return word + " " + point(c.from);
        case Kind::Drag: return word + " " + point(c.from) + " " + point(c.to) + " " + shortest(c.seconds);
        case Kind::Wheel: return word + " " + nameOf(kWheelTurns, c.event.key);
        case Kind::Screenshot: return word + " " + c.file;
        case Kind::Touch:
            return word + " " + nameOf(kTouchPhases, c.event.type) + " " + point(c.event.location) + at(c.at);
        case Kind::Key:
            return word + " " + nameOf(kKeyPhases, c.event.type) + " " + nameOf(kKeys, c.event.key) + at(c.at);
        case Kind::Back:
        case Kind::Quit: break;
    }
    return word;
}

bool Script::checkHeadless(const std::string& name, std::string& error) const {
    for (const ScriptCommand& c : commands_) {
        // Stops at the first screenshot, using the line number parse() stored in the command.
        if (c.kind != Kind::Screenshot) continue;
        error = "script " + name + ":" + std::to_string(c.line) +
                ": a screenshot needs a window: --headless draws nothing (SDL_VIDEODRIVER=offscreen draws without a "
                "display)";
        return false;
    }
    return true;
}

bool Script::canWrite(const engine::InputEvent& event) {
    switch (event.type) {
        case Type::TouchBegan:
        case Type::TouchMoved:
        case Type::TouchEnded:
        case Type::TouchCancelled: return true;
        case Type::KeyPressed:
        // Touch phases all have names, but a key event counts only if its key is in kKeys, so
        // KeyCode::None is refused.
        case Type::KeyReleased: return nameOf(kKeys, event.key) != nullptr;
        default: return false;
    }
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    std::error_code ec;
    std::ifstream file(path, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems, hence the separate test; the
    // error_code overload keeps it from throwing.
    if (!file || std::filesystem::is_directory(path, ec)) {
        error = "script " + path + ": cannot be read";
        return std::nullopt;
    }
    // Read up to one byte past the limit, which tells a script that is too large from one that
    // fits exactly, without holding more than that.
    std::string text;
    char chunk[1 << 16];
    while (file && text.size() <= kLargestFile) {
        file.read(chunk, std::streamsize(sizeof chunk));
        // The final read usually comes up short and sets the fail bit, yet its bytes are valid, so
        // gcount() decides how much to keep.
        text.append(chunk, std::size_t(file.gcount()));
    }
    // Reaching the end also leaves the stream failed; only bad() marks a real read error.
    if (file.bad()) {
        error = "script " + path + ": cannot be read";
        return std::nullopt;
    }
    if (text.size() > kLargestFile) {
        error = "script " + path + ": larger than " + std::to_string(kLargestFile >> 20) + " MB";
        return std::nullopt;
    }
    return parse(text, path, error);
}
