// A fresh folder under the system temporary folder for one test, removed afterwards; and a
// capture of the log lines written while it lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace crease_test {

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters within the string itself, so pattern must be
        // writable and afterwards holds the real name. If it fails, path_ is left empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "crease-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern + "/" : std::string();
    }
    ~TempFolder() {
        // The error_code form keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Ends with '/'.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    void write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so the file is closed when the statement ends and can be read
        // at once. Folders in name must already exist.
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        // A missing file reads as an empty string.
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Not recursive, and in no fixed order.
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }

private:
    std::string path_;
};

class LogCapture {
public:
    LogCapture() {
        // The line is copied because a string_view does not own its text. The lambda holds this,
        // so a copied capture would not be the one being filled. The earlier sink is put back by
        // the destructor.
        previous_ = engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::setLogSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    engine::LogSink previous_;
};

}  // namespace crease_test
