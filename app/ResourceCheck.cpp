/*
 * Compares a tab-separated list of resources with what is really there, in two passes. The first
 * parses the sheets and remembers the frame names of each one it could read; the second tests
 * files for existence and looks frames up in those names. A plain file's contents are not
 * examined, while a sheet must parse and hold a "frames" dictionary.
 */
#include "app/ResourceCheck.h"

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"

namespace {

constexpr const char* kManifest = "manifest.txt";

struct Listed {
    std::string kind;
    std::string name;
    std::string sheet;  // frames: the sheet they are packed in
};

// A line with fewer than three fields leaves the rest empty. A carriage return left in the text
// would become part of the last field.
std::vector<Listed> readManifest(const std::string& text) {
    std::vector<Listed> listed;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        Listed entry;
        std::istringstream fields(line);
        std::getline(fields, entry.kind, '\t');
        std::getline(fields, entry.name, '\t');
        std::getline(fields, entry.sheet, '\t');
        listed.push_back(std::move(entry));
    }
    return listed;
}

// The frame names a sheet holds; nothing when it cannot be read as a sheet.
std::optional<std::set<std::string>> framesOf(const std::string& sheetFile) {
    engine::PlistReadResult read = engine::readPlistFile(engine::Files::instance().fullPath(sheetFile));
    const engine::PlistDict* root = read.ok ? read.root.dict() : nullptr;
    if (!root) return std::nullopt;
    auto frames = root->find("frames");
    if (frames == root->end() || !frames->second.dict()) return std::nullopt;
    // A "frames" dictionary with no entries gives an empty set, not nullopt: the sheet counts as
    // read, and each frame listed for it is then reported.
    std::set<std::string> names;
    for (const auto& [name, value] : *frames->second.dict()) names.insert(name);
    return names;
}

}  // namespace

std::optional<std::string> ResourceCheck::findMissing() {
    const engine::Files& files = engine::Files::instance();
    const std::string where = " in " + files.resourceRoot();
    std::optional<std::string> manifest = files.readText(kManifest);
    if (!manifest) return std::string("missing resource \"") + kManifest + "\"" + where;

    const std::vector<Listed> listed = readManifest(*manifest);
    std::vector<std::string> missing;
    // Sheets first: a frame of a sheet that is missing is not named again.
    std::map<std::string, std::set<std::string>> sheets;
    for (const Listed& entry : listed) {
        if (entry.kind != "sheet") continue;
        // For a sheet entry, name is the file to parse and sheet is the key by which the frame
        // entries refer to it.
        if (auto frames = framesOf(entry.name))
            sheets[entry.sheet] = std::move(*frames);
        else
            missing.push_back("\"" + entry.name + "\"");
    }
    for (const Listed& entry : listed) {
        const bool file = entry.kind == "file" || entry.kind == "both" || entry.kind == "sound" || entry.kind == "font";
        const bool frame = entry.kind == "frame" || entry.kind == "both";
        // A "both" entry must exist as a file and also be a frame. If the file is missing the
        // frame test is skipped, so the entry is counted once.
        if (file && !files.exists(entry.name)) {
            missing.push_back("\"" + entry.name + "\"");
        } else if (frame) {
            auto sheet = sheets.find(entry.sheet);
            // A sheet with no set here is passed over: its file was reported above, or the
            // manifest has no sheet line for it.
            if (sheet != sheets.end() && !sheet->second.count(entry.name))
                missing.push_back("\"" + entry.name + "\" (a frame of " + entry.sheet + ".plist)");
        }
    }
    if (missing.empty()) return std::nullopt;
    std::string line = "missing resource " + missing.front() + where;
    // With three missing, the line names the first and ends in "(and 2 more)".
    if (missing.size() > 1) line += " (and " + std::to_string(missing.size() - 1) + " more)";
    return line;
}
