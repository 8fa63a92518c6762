/*
 * Copies the document's two parallel lists and looks them up by place.
 */
#include "career/WorldCupNations.h"

#include "career/TeamNamesFields.h"

namespace {

// No element is skipped, so a place means the same nation in both lists.
std::vector<std::string> texts(const engine::PlistArray& list) {
    std::vector<std::string> out;
    for (const engine::PlistValue& value : list) out.push_back(value.asString());
    return out;
}

// Each list is checked against its own length: place 3 of a three-item list gives "".
std::string at(const std::vector<std::string>& list, int i) {
    return i >= 0 && std::size_t(i) < list.size() ? list[std::size_t(i)] : std::string();
}

}  // namespace

WorldCupNations WorldCupNations::read(const engine::PlistDict& about) {
    WorldCupNations nations;
    nations.names_ = texts(readList(about, TeamNamesFields::kNames));
    nations.flags_ = texts(readList(about, TeamNamesFields::kFlags));
    return nations;
}

std::string WorldCupNations::name(int i) const { return at(names_, i); }
std::string WorldCupNations::flag(int i) const { return at(flags_, i); }
