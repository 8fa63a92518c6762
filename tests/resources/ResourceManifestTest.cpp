// The shipped resources against their manifest: every name the game loads exists, pictures
// have the size the sheets claim, sheet frames are where the manifest says and fit their
// texture, and every team in the data documents has its flag, kit and badge frames.
// The manifest is resources/manifest.txt, written by tools/make_pictures.py.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/GameSheets.h"
#include "engine/plist/PlistIO.h"

namespace {

// Set by the build and used without a trailing slash, so paths below add their own.
const std::string kRoot = CREASE_RESOURCE_DIR;

// One manifest line: kind, name and sheet, separated by tabs. For a sheet line the name is the
// frames document and the sheet is the texture's name without ".png"; for a frame it is the sheet
// that holds it.
struct Entry {
    std::string kind;
    std::string name;
    std::string sheet;
};

// The 0 x 0 default doubles as the mark of an unreadable picture.
struct PixelSize {
    int width = 0;
    int height = 0;
    bool operator==(const PixelSize&) const = default;
};

// Returns the entries in file order. A manifest that cannot be opened gives an empty list and no
// error, so a caller that needs entries has to check for that.
std::vector<Entry> readManifest() {
    std::ifstream in(kRoot + "/manifest.txt");
    std::vector<Entry> entries;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        Entry e;
        std::istringstream fields(line);
        // A line with fewer fields leaves the remaining strings empty.
        std::getline(fields, e.kind, '\t');
        std::getline(fields, e.name, '\t');
        std::getline(fields, e.sheet, '\t');
        entries.push_back(e);
    }
    return entries;
}

// Reads in blocks of 64 KiB and stops once the limit is reached, so the result can be longer than
// the limit: asking for 4 bytes of a large file returns 65536. Callers cut it themselves. A
// missing file gives an empty string.
std::string readBytes(const std::string& path, std::size_t limit = SIZE_MAX) {
    std::ifstream in(path, std::ios::binary);
    std::string data;
    char buffer[65536];
    while (data.size() < limit && in) {
        in.read(buffer, sizeof buffer);
        // The last block is usually short, so only the bytes actually read are added.
        data.append(buffer, static_cast<std::size_t>(in.gcount()));
    }
    return data;
}

// Reads two bytes, high byte first: 05 00 gives 1280. The caller must make sure that at + 1 lies
// inside the data. The casts keep bytes above 7F from turning negative where char is signed.
int be16(const std::string& d, std::size_t at) {
    return (static_cast<unsigned char>(d[at]) << 8) | static_cast<unsigned char>(d[at + 1]);
}

// Width and height from a PNG header or a JPEG start-of-frame; 0 x 0 when unreadable.
PixelSize pictureSize(const std::string& path) {
    // The whole file is read because a JPEG may carry long segments before the one that holds its
    // size.
    const std::string d = readBytes(path);
    if (d.size() > 24 && d.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) {
        // PNG stores width at byte 16 and height at byte 20, four bytes each. Only the lower two
        // of each are read, which is exact up to 65535.
        return {be16(d, 18), be16(d, 22)};
    }
    if (d.size() > 4 && static_cast<unsigned char>(d[0]) == 0xFF && static_cast<unsigned char>(d[1]) == 0xD8) {
        std::size_t at = 2;
        // The bound keeps the furthest read, the byte at at + 8, inside the data.
        while (at + 9 < d.size() && static_cast<unsigned char>(d[at]) == 0xFF) {
            const int marker = static_cast<unsigned char>(d[at + 1]);
            // C4, C8 and CC lie in the same range of markers but do not start a frame, so they
            // carry no size.
            const bool startOfFrame =
                marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
            // After the marker come two bytes of length and one of precision, then height before
            // width.
            if (startOfFrame) return {be16(d, at + 7), be16(d, at + 5)};
            // A segment's length counts its own two bytes but not the marker, so a length of 16
            // moves 18 bytes on.
            at += 2 + static_cast<std::size_t>(be16(d, at + 2));
        }
    }
    return {};
}

struct Frame {
    std::string sheet;
    int x, y, width, height;
};

// Problems are collected as text so that one run can report them together.
struct Sheets {
    std::map<std::string, Frame> frames;  // by frame name
    std::vector<std::string> problems;
};

// Reads the sheets named in the manifest into one map by frame name and checks each on the way. A
// document that cannot be read adds one problem and no frames.
Sheets readSheets(const std::vector<Entry>& manifest) {
    Sheets out;
    for (const Entry& e : manifest) {
        if (e.kind != "sheet") continue;
        auto doc = engine::readPlistFile(kRoot + "/" + e.name);
        if (!doc.ok || !doc.root.dict()) {
            out.problems.push_back(e.name + ": " + doc.error);
            continue;
        }
        const engine::PlistDict& root = *doc.root.dict();
        const engine::PlistDict meta = root.count("metadata") ? root.at("metadata").asDict() : engine::PlistDict{};
        const std::string texture = meta.count("textureFileName") ? meta.at("textureFileName").asString() : "";
        const PixelSize size = pictureSize(kRoot + "/" + texture);
        // A missing size becomes -1, which no picture can have, so the comparison below reports
        // it.
        const int tw = meta.count("width") ? meta.at("width").asInt() : -1;
        const int th = meta.count("height") ? meta.at("height").asInt() : -1;
        // The texture must carry the sheet's name and the claimed size, and neither side may
        // exceed 4096; exactly 4096 passes.
        if (texture != e.sheet + ".png" || !(size == PixelSize{tw, th}) || tw > 4096 || th > 4096) {
            out.problems.push_back(e.name + ": texture '" + texture + "' does not match " + std::to_string(tw) + " x " +
                                   std::to_string(th));
        }
        std::vector<Frame> placed;
        for (const auto& [name, value] : root.count("frames") ? root.at("frames").asDict() : engine::PlistDict{}) {
            engine::PlistDict r = value.asDict();
            Frame f{e.sheet, r["x"].asInt(), r["y"].asInt(), r["width"].asInt(), r["height"].asInt()};
            // A frame may touch the edge: x 100 with width 28 fits a texture 128 wide.
            if (f.x < 0 || f.y < 0 || f.width <= 0 || f.height <= 0 || f.x + f.width > tw || f.y + f.height > th) {
                out.problems.push_back(name + " lies outside " + texture);
            }
            for (const Frame& other : placed) {
                // Frames that only touch do not overlap: one at x 0 with width 10 and one at x 10
                // fail the strict comparison.
                if (f.x < other.x + other.width && other.x < f.x + f.width && f.y < other.y + other.height &&
                    other.y < f.y + f.height) {
                    out.problems.push_back(name + " overlaps another frame in " + texture);
                }
            }
            placed.push_back(f);
            // The map keeps the first frame of a name, and the second is reported.
            if (!out.frames.emplace(name, f).second) {
                out.problems.push_back(name + " is a frame of two sheets");
            }
        }
    }
    return out;
}

std::string joined(const std::vector<std::string>& items) {
    std::string s;
    for (const auto& i : items) s += "\n  " + i;
    return s;
}

bool isPicture(const std::string& name) { return name.ends_with(".png") || name.ends_with(".jpg"); }

TEST(Resources, EveryNameInTheManifestIsAReadableFile) {
    const auto manifest = readManifest();
    ASSERT_FALSE(manifest.empty()) << "no resources/manifest.txt";
    std::vector<std::string> problems;
    for (const Entry& e : manifest) {
        const std::string path = kRoot + "/" + e.name;
        if (!std::filesystem::is_regular_file(path)) {
            problems.push_back(e.name + " is missing");
            continue;
        }
        // Cut to four bytes here because the read may return a whole block.
        const std::string head = readBytes(path, 4).substr(0, 4);
        if (isPicture(e.name) && pictureSize(path) == PixelSize{}) {
            problems.push_back(e.name + " is not a PNG or JPEG picture");
        } else if (e.kind == "sound" &&
                   !(head.starts_with("ID3") || (head.size() > 1 && static_cast<unsigned char>(head[0]) == 0xFF &&
                                                 (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0))) {
            problems.push_back(e.name + " is not an MP3 file");
        } else if (e.kind == "font" && head != std::string("\0\1\0\0", 4) && head != "true") {
            problems.push_back(e.name + " is not a TrueType font");
        }
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

// The manifest's sheets are what the game loads, so its frames are the frames the screens find.
TEST(Resources, TheGameLoadsTheSheetsTheManifestLists) {
    // Compared as lists, so the order of the sheets must agree as well as their names.
    std::vector<std::pair<std::string, std::string>> listed, loaded;
    for (const Entry& e : readManifest())
        if (e.kind == "sheet") listed.emplace_back(e.name, e.sheet + ".png");
    for (const GameSheet& sheet : kGameSheets) loaded.emplace_back(sheet.frames, sheet.picture);
    EXPECT_EQ(loaded, listed);
}

TEST(Resources, FramesSitInTheirSheetAtTheSizeOfTheirPicture) {
    const auto manifest = readManifest();
    Sheets sheets = readSheets(manifest);
    // A reference into the result, so the problems found while reading the sheets are reported
    // along with the ones added here.
    std::vector<std::string>& problems = sheets.problems;
    std::set<std::string> listed;
    for (const Entry& e : manifest) {
        if (e.kind != "frame" && e.kind != "both") continue;
        listed.insert(e.name);
        auto it = sheets.frames.find(e.name);
        if (it == sheets.frames.end() || it->second.sheet != e.sheet) {
            problems.push_back(e.name + " is not a frame of " + e.sheet);
            continue;
        }
        // The picture also exists as a file of its own under the same name; both must have the
        // same size.
        const PixelSize file = pictureSize(kRoot + "/" + e.name);
        if (!(file == PixelSize{it->second.width, it->second.height})) {
            problems.push_back(e.name + ": the frame and the picture file differ in size");
        }
    }
    // The opposite direction: a frame in a sheet that the manifest does not mention is a problem
    // too.
    for (const auto& [name, frame] : sheets.frames) {
        if (!listed.count(name)) problems.push_back(name + " is in " + frame.sheet + " but not listed");
    }
    EXPECT_TRUE(problems.empty()) << joined(problems);
}

TEST(Resources, EveryTeamOfTheDocumentsHasItsFrames) {
    const Sheets sheets = readSheets(readManifest());
    auto about = engine::readPlistFile(kRoot + "/TeamNames.plist");
    auto teams = engine::readPlistFile(kRoot + "/Team.plist");
    auto franchises = engine::readPlistFile(kRoot + "/TeamName.plist");
    ASSERT_TRUE(about.ok && teams.ok && franchises.ok) << about.error << teams.error << franchises.error;
    const engine::PlistDict aboutDict = about.root.asDict();
    const engine::PlistArray names = aboutDict.at("Names").asArray();
    const engine::PlistArray flags = aboutDict.at("Flags").asArray();
    const engine::PlistDict teamDoc = teams.root.asDict();

    std::vector<std::string> needed;
    // Names and flags belong together by position.
    for (std::size_t i = 0; i < names.size() && i < flags.size(); ++i) {
        const std::string flag = flags[i].asString();
        // The bracket picture is named after the team in lower case without spaces: "South Africa"
        // needs "southafrica (2).png".
        std::string bracket = names[i].asString();
        std::transform(bracket.begin(), bracket.end(), bracket.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        std::erase(bracket, ' ');
        for (const std::string& n : {flag + ".png", flag + "_team.png", flag + " (2).png", bracket + " (2).png"}) {
            needed.push_back(n);
        }
    }
    for (const engine::PlistValue& franchise : franchises.root.asArray()) {
        const engine::PlistDict entry =
            teamDoc.count(franchise.asString()) ? teamDoc.at(franchise.asString()).asDict() : engine::PlistDict{};
        // An absent entry turns into "?", so it appears in the list of missing frames instead of
        // ending the test on a failed lookup.
        const std::string flag = entry.count("Flag") ? entry.at("Flag").asString() : "?";
        const std::string dress = entry.count("Dress") ? entry.at("Dress").asString() : "?";
        // A franchise's team picture is named after its dress, while the other two follow its
        // flag.
        for (const std::string& n : {flag + ".png", dress + "_team.png", flag + " (2).png"}) {
            needed.push_back(n);
        }
    }
    std::vector<std::string> missing;
    for (const auto& n : needed) {
        if (!sheets.frames.count(n)) missing.push_back(n);
    }
    // Fixed counts, so that an empty or shortened list cannot pass by needing nothing.
    EXPECT_EQ(names.size(), 14u);
    EXPECT_EQ(franchises.root.asArray().size(), 8u);
    EXPECT_TRUE(missing.empty()) << joined(missing);
}

TEST(Resources, TheDialBarIsLongEnoughForEveryBand) {
    // The needle's bands run from the bar's left end to 840 points.
    EXPECT_GE(pictureSize(kRoot + "/morning/score.png").width, 840);
}

}  // namespace
