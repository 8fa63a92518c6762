/*
 * Reads the atlas text line by line: a page line opens a page, and the region lines after it
 * belong to that page until the next one. Regions are kept by name with the index of their page,
 * and findRegion looks them up there. A line that breaks the format ends the parse and empties the
 * atlas.
 */
#include "engine/skeleton/TextureAtlas.h"

#include <sstream>

namespace engine {

namespace {

// Region names may hold spaces ("South Africa/torso"), so the name is the rest of the line.
std::string restOfLine(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    // Trims the space left after HEIGHT and the carriage return of a CRLF file; spaces inside the
    // name stay.
    size_t first = rest.find_first_not_of(" \t");
    size_t last = rest.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : rest.substr(first, last - first + 1);
}

}  // namespace

bool TextureAtlas::parse(const std::string& text, std::string& error) {
    pages_.clear();
    regions_.clear();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Returns false so that a check can report and leave in one statement. `number` also counts
    // blank and comment lines, so it matches what a text editor shows.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        pages_.clear();
        regions_.clear();
        return false;
    };
    while (std::getline(lines, line)) {
        ++number;
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        if (word == "page") {
            Page page;
            if (!(in >> page.file >> page.width >> page.height) || page.width <= 0 || page.height <= 0) {
                return fail("expected 'page FILE WIDTH HEIGHT'");
            }
            pages_.push_back(page);
        } else if (word == "region") {
            if (pages_.empty()) return fail("region before any page");
            int x, y, w, h;
            if (!(in >> x >> y >> w >> h)) return fail("expected 'region X Y WIDTH HEIGHT NAME'");
            std::string name = restOfLine(in);
            if (name.empty()) return fail("region without a name");
            const Page& page = pages_.back();
            // A region may touch the page's edge: on a page 1024 wide, x = 1000 with w = 24 passes
            // and w = 25 fails.
            if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > page.width || y + h > page.height) {
                return fail("region '" + name + "' lies outside its page");
            }
            Region region{static_cast<int>(pages_.size()) - 1, Rect(float(x), float(y), float(w), float(h))};
            // Names are unique across all pages, because lookup goes by name alone; emplace leaves
            // the first entry in place and reports the clash.
            if (!regions_.emplace(name, region).second) return fail("region '" + name + "' twice");
        } else {
            return fail("unknown entry '" + word + "'");
        }
    }
    if (pages_.empty()) {
        error = "no pages";
        return false;
    }
    return true;
}

// The pointer refers to the map's own entry and stays valid until the atlas is parsed again,
// assigned or destroyed.
const TextureAtlas::Region* TextureAtlas::findRegion(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : &it->second;
}

}  // namespace engine
