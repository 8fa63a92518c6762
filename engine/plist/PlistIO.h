// Reading and writing XML property lists (the format of the game's documents and of
// preferences.plist). Reading never crashes and never returns half a document: malformed input
// gives ok == false with a message. Writing is atomic: a temporary file in the same folder is
// written, flushed and renamed over the target, so a crash keeps the old file whole.
// Depends on: PlistValue, pugixml.
#pragma once

#include <string>
#include <string_view>

#include "engine/plist/PlistValue.h"

namespace engine {

struct PlistReadResult {
    bool ok = false;
    PlistValue root;    // None when !ok
    std::string error;  // one line, empty when ok
};

PlistReadResult parsePlist(std::string_view xml);
PlistReadResult readPlistFile(const std::string& path);

std::string serializePlist(const PlistValue& root);
// Returns false (and logs one line) when the file could not be written; the old file is kept.
bool writePlistFile(const std::string& path, const PlistValue& root);

}  // namespace engine
