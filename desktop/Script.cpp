#include "desktop/Script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

constexpr float kDesignWidth = 1280.0f;
constexpr float kDesignHeight = 720.0f;

struct Usage {
    const char* word;
    ScriptCommand::Kind kind;
    std::size_t arguments;
    const char* shape;
};

const Usage kCommands[] = {
    {"wait", ScriptCommand::Kind::Wait, 1, "wait SECONDS"},
    {"tap", ScriptCommand::Kind::Tap, 2, "tap X Y"},
    {"drag", ScriptCommand::Kind::Drag, 5, "drag X1 Y1 X2 Y2 SECONDS"},
    {"back", ScriptCommand::Kind::Back, 0, "back"},
    {"screenshot", ScriptCommand::Kind::Screenshot, 1, "screenshot FILE"},
    {"quit", ScriptCommand::Kind::Quit, 0, "quit"},
};

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) {
        if (word[0] == '#') break;
        out.push_back(word);
    }
    return out;
}

bool number(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

}  // namespace

std::optional<Script> Script::parse(const std::string& text, const std::string& name,
                                    std::string& error) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        ++lineNumber;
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
        if (w.size() - 1 != usage->arguments)
            return fail(std::string("expected '") + usage->shape + "'");

        ScriptCommand command;
        command.kind = usage->kind;
        command.line = lineNumber;
        if (command.kind == ScriptCommand::Kind::Screenshot) {
            command.file = w[1];
        } else if (usage->arguments > 0) {
            std::vector<double> values;
            for (std::size_t i = 1; i < w.size(); ++i) {
                double v = 0;
                if (!number(w[i], v)) return fail("'" + w[i] + "' is not a number");
                values.push_back(v);
            }
            bool timed = command.kind != ScriptCommand::Kind::Tap;
            if (timed) {
                command.seconds = values.back();
                if (command.seconds < 0) return fail("a time cannot be negative");
                values.pop_back();
            }
            for (std::size_t i = 0; i < values.size(); ++i) {
                bool isX = i % 2 == 0;
                float limit = isX ? kDesignWidth : kDesignHeight;
                if (values[i] < 0 || values[i] > limit) {
                    std::ostringstream what;
                    what << (isX ? "x " : "y ") << w[i + 1] << " is off the screen (0.."
                         << limit << ")";
                    return fail(what.str());
                }
            }
            if (values.size() >= 2) command.from = {float(values[0]), float(values[1])};
            if (values.size() == 4) command.to = {float(values[2]), float(values[3])};
        }
        script.commands_.push_back(std::move(command));
    }
    return script;
}

std::optional<Script> Script::load(const std::string& path, std::string& error) {
    std::error_code ec;
    std::ifstream file(path, std::ios::binary);
    if (!file || std::filesystem::is_directory(path, ec)) {
        error = "script " + path + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        error = "script " + path + ": cannot be read";
        return std::nullopt;
    }
    return parse(text.str(), path, error);
}
