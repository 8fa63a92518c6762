// Every picture, sound, sheet, font and skeleton file named by a string in the game's own
// sources exists: as a file under resources/, or (pictures) as a frame of one of the three
// sprite sheets. Patterned names ("coin%i.png") are expanded over the ranges the game uses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/GameSheets.h"
#include "engine/plist/PlistIO.h"

namespace {

namespace fs = std::filesystem;

const std::string kResources = CREASE_RESOURCE_DIR;
const std::string kSources = CREASE_SOURCE_DIR;

// The frame numbers each patterned name is used with.
const std::map<std::string, std::pair<int, int>> kPatternRanges = {
    {"coin%i.png", {0, 11}},
    {"morning/Wicket_Animation_0%i.png", {1, 6}},
    {"Animation/star_animation/star%02d.png", {1, 6}},
    {"velquin_animation/bails%i.png", {1, 8}},
    {"morning/animation_0%i.png", {1, 3}},
};

// Files the game writes into the writable folder rather than ships.
const std::set<std::string> kWrittenByTheGame = {"screenshot.png", "preferences.plist"};

std::set<std::string> sheetFrames() {
    std::set<std::string> frames;
    for (const GameSheet& sheet : kGameSheets) {
        engine::PlistReadResult read = engine::readPlistFile(kResources + "/" + sheet.frames);
        EXPECT_TRUE(read.ok) << read.error;
        const engine::PlistDict* root = read.root.dict();
        if (!root || !root->count("frames")) continue;
        for (const auto& [name, value] : root->at("frames").asDict()) frames.insert(name);
    }
    return frames;
}

// String literals that name a resource, with the file they were found in.
std::vector<std::pair<std::string, std::string>> namesInSources() {
    static const std::regex literal(R"re("([^"\\]*\.(png|jpg|mp3|plist|ttf|json|atlas))")re");
    std::vector<std::pair<std::string, std::string>> found;
    for (const char* folder : {"app", "data", "competition", "batting", "screens", "bridge"}) {
        fs::path dir = fs::path(kSources) / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            // Line by line: a literal ends on its line, and the library's regex recurses once a
            // character, so a long stretch without quotes overflows the stack under the sanitizers.
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                for (auto it = std::sregex_iterator(line.begin(), line.end(), literal); it != std::sregex_iterator();
                     ++it)
                    found.emplace_back((*it)[1].str(), entry.path().filename().string());
        }
    }
    return found;
}

std::string expand(const std::string& pattern, int n) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern.c_str(), n);
    return buffer;
}

TEST(SourceNames, EveryNamedResourceShips) {
    const std::set<std::string> frames = sheetFrames();
    auto ships = [&](const std::string& name) {
        return fs::exists(fs::path(kResources) / name) || frames.count(name) > 0;
    };

    auto names = namesInSources();
    ASSERT_FALSE(names.empty());
    for (const auto& [name, file] : names) {
        if (name.find('%') == std::string::npos) {
            // A bare extension (".png") is a suffix glued to a team's base name at run time.
            if (name.front() == '.' || name.front() == ' ' || name.front() == '_') continue;
            if (kWrittenByTheGame.count(name)) continue;
            EXPECT_TRUE(ships(name)) << '"' << name << "\" named in " << file;
            continue;
        }
        auto range = kPatternRanges.find(name);
        if (range == kPatternRanges.end()) {
            ADD_FAILURE() << "patterned name \"" << name << "\" in " << file << " has no known frame range";
            continue;
        }
        for (int n = range->second.first; n <= range->second.second; ++n)
            EXPECT_TRUE(ships(expand(name, n))) << '"' << expand(name, n) << "\" from " << file;
    }
}

}  // namespace
