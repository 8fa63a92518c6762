// A fresh folder of its own under the system temporary folder for one test (mkdtemp: parallel
// runs never share one), removed afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace crease_test {

class TempFolder {
public:
    // prefix starts the folder's name, to tell whose folder it is; under: the folder to make it
    // in (default: the system's temporary folder).
    explicit TempFolder(const std::string& prefix = "crease-test", std::filesystem::path under = {}) {
        if (under.empty()) under = std::filesystem::temp_directory_path();
        std::string pattern = (under / (prefix + "-XXXXXX")).string();
        // Without its folder a test would write into the working folder instead.
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder " + pattern);
        path_ = pattern + "/";
    }
    ~TempFolder() {
        if (kept_) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Left on disk when the test ends (what a failed test leaves for a look).
    void keep() { kept_ = true; }

    // Ends with '/'.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

    void write(const std::string& name, const std::string& bytes) const {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> names() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            found.push_back(entry.path().filename().string());
        }
        return found;
    }

private:
    std::string path_;
    bool kept_ = false;
};

}  // namespace crease_test
