/*
 * Checks the resources in passes that append to one list of problems: the manifest's sheets, then
 * its other entries, then the shipped documents. The order matters, because only the first problem
 * is spelled out in the line returned and the rest are merely counted. The frame names gathered in
 * the sheet pass are what the second pass looks frames up in. A missing manifest ends the check at
 * once, since it says what to look for.
 */
#include "app/ResourceCheck.h"

#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "career/T20Career.h"
#include "data/CareerCheck.h"
#include "data/GameDocuments.h"
#include "data/ShippedDocument.h"
#include "engine/base/Log.h"
#include "engine/platform/FileIntegrity.h"
#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"

namespace {

constexpr const char* kManifest = "manifest.txt";
constexpr const char* kFranchises = T20Career::kFranchiseList;

struct Listed {
    std::string kind;
    std::string name;
    std::string sheet;  // frames: the sheet they are packed in
};

// One entry a line, its fields parted by tabs: kind, name, sheet. A field the line does not have
// stays empty, so a line may stop after its name. Blank lines and lines starting with '#' give no
// entry.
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
    std::set<std::string> names;
    for (const auto& [name, value] : *frames->second.dict()) names.insert(name);
    return names;
}

// What the game cannot start without, each as "missing resource "NAME"" or "damaged resource
// "NAME"" and why.
struct Problem {
    std::string what;
    // Its being empty also decides whether findUnusable() adds a colon and a reason to its line.
    std::string why;  // empty for a missing one
};

// The shipped documents read as the game reads a career, the franchise list as the T20
// screens read it.
void checkDocuments(std::vector<Problem>& problems) {
    const engine::Files& files = engine::Files::instance();
    // Gathers only the documents that were read whole; its size tells below whether the set is
    // complete.
    CareerCheck::Career shipped;
    for (const GameDocument& doc : kGameDocuments) {
        std::string why;
        if (!files.exists(doc.file))
            problems.push_back({"missing resource \"" + std::string(doc.file) + "\"", ""});
        else if (std::optional<engine::PlistDict> read = ShippedDocument::read(doc, why))
            shipped.documents[doc.file] = std::move(*read);
        else
            problems.push_back({"damaged resource \"" + std::string(doc.file) + "\"", "it " + why});
    }
    if (!files.exists(kFranchises)) {
        problems.push_back({std::string("missing resource \"") + kFranchises + "\"", ""});
    } else {
        engine::PlistReadResult read = engine::readPlistFile(files.fullPath(kFranchises));
        const engine::PlistArray* names = read.ok ? read.root.array() : nullptr;
        // An empty list fails here, and the loop stops at the first element that is not a
        // non-empty string.
        bool named = names && !names->empty();
        for (std::size_t i = 0; named && i < names->size(); ++i)
            named = (*names)[i].type() == engine::PlistValue::Type::String && !(*names)[i].asString().empty();
        if (!named)
            problems.push_back({std::string("damaged resource \"") + kFranchises + "\"",
                                read.ok ? "it is not a list of team names" : "it cannot be read (" + read.error + ")"});
    }
    // The documents are checked together only when all were read: a gap would bring further faults
    // that merely follow from the one already listed.
    if (shipped.documents.size() != std::size(kGameDocuments)) return;  // named above already
    const CareerCheck::Report report = CareerCheck::check(shipped);
    std::set<std::string> named;
    // A file with several faults is listed once, with its first: insert() reports true only for a
    // name not yet in the set.
    for (const CareerCheck::Fault& fault : report.faults)
        if (named.insert(fault.file).second)
            problems.push_back({"damaged resource \"" + fault.file + "\"", fault.what});
}

}  // namespace

std::optional<std::string> ResourceCheck::findUnusable() {
    const engine::Files& files = engine::Files::instance();
    const std::string where = " in " + files.resourceRoot();
    std::optional<std::string> manifest = files.readText(kManifest);
    if (!manifest) return std::string("missing resource \"") + kManifest + "\"" + where;

    const std::vector<Listed> listed = readManifest(*manifest);
    std::vector<Problem> problems;
    // Sheets first: a frame of a sheet that is missing is not named again.
    std::map<std::string, std::set<std::string>> sheets;
    // The map is keyed by the entry's sheet field, not its file name, because frame entries refer
    // to their sheet by that same field.
    for (const Listed& entry : listed) {
        if (entry.kind != "sheet") continue;
        if (auto frames = framesOf(entry.name))
            sheets[entry.sheet] = std::move(*frames);
        else
            problems.push_back({"missing resource \"" + entry.name + "\"", ""});
    }
    for (const Listed& entry : listed) {
        // A "both" entry is a file of its own and also a frame in a sheet, so it goes through both
        // checks, unless the file is missing: then it is listed once and its frame is not looked
        // up.
        const bool file = entry.kind == "file" || entry.kind == "both" || entry.kind == "sound" || entry.kind == "font";
        const bool frame = entry.kind == "frame" || entry.kind == "both";
        if (file && !files.exists(entry.name)) {
            problems.push_back({"missing resource \"" + entry.name + "\"", ""});
            continue;
        }
        if (file) {
            const std::string path = files.fullPath(entry.name);
            std::optional<std::string> damage;
            // The test follows the kind for sounds and fonts and the name's ending for pictures;
            // other files need only exist.
            if (entry.kind == "sound")
                damage = engine::mp3Damage(path);
            else if (entry.kind == "font")
                damage = engine::fontDamage(path);
            else if (entry.name.ends_with(".png") || entry.name.ends_with(".jpg"))
                damage = engine::pictureDamage(path);
            // Only a damaged sound is let off with a log line; a missing one was already listed as
            // a problem above.
            if (damage && entry.kind == "sound")
                engine::logLine("resources: the sound \"" + entry.name + "\"" + where + " is damaged (" + *damage +
                                "); the game plays on without it");
            else if (damage)
                problems.push_back({"damaged resource \"" + entry.name + "\"", *damage});
        }
        if (frame) {
            auto sheet = sheets.find(entry.sheet);
            // A sheet absent from the map could not be read and is listed already, so its frames
            // are passed over.
            if (sheet != sheets.end() && !sheet->second.count(entry.name))
                problems.push_back(
                    {"missing resource \"" + entry.name + "\" (a frame of " + entry.sheet + ".plist)", ""});
        }
    }
    checkDocuments(problems);
    if (problems.empty()) return std::nullopt;
    // With three problems, the first a damaged a.png, the line reads: damaged resource "a.png" in
    // ROOT: REASON (and 2 more).
    std::string line = problems.front().what + where;
    if (!problems.front().why.empty()) line += ": " + problems.front().why;
    if (problems.size() > 1) line += " (and " + std::to_string(problems.size() - 1) + " more)";
    return line;
}
