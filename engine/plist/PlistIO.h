// Reading and writing XML property lists (the format of the game's documents and of
// preferences.plist). Reading never crashes and never returns half a document: malformed input
// gives ok == false with a one-line message. Writing is atomic: a temporary file in the same
// folder is written, flushed, synced and renamed over the target, so a crash keeps the old file
// whole; inside the writable folder the write goes through Saves (committed with the rest of
// its frame), and a read there sees what is staged.
//
// Accepted: one <plist> root holding one value; <dict> (alternating <key> and value, no key
// twice), <array>, <string>, <integer> (decimal, 64-bit), <real> (decimal, inf, nan), <true/>,
// <false/>. <date> and <data> are refused with a message: the game stores neither, and reading
// them as strings would quietly change their type on the next write.
// Limits: documents up to kMaxPlistBytes, strings and keys up to kMaxPlistStringBytes,
// containers nested at most kMaxPlistDepth deep.
//
// Written: XML declaration, the plist DOCTYPE, tab indentation, keys in bytewise order, reals
// in the shortest form that reads back to the same double. Control characters and carriage
// returns are written as character references so they read back unchanged. Unset (None)
// values inside containers have no form in the format and are left out.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/plist/PlistValue.h"

namespace engine {

inline constexpr std::size_t kMaxPlistBytes = 8u << 20;
inline constexpr std::size_t kMaxPlistStringBytes = 1u << 20;
inline constexpr int kMaxPlistDepth = 256;

struct PlistReadResult {
    bool ok = false;
    PlistValue root;    // None when !ok
    std::string error;  // one line, empty when ok
};

PlistReadResult parsePlist(std::string_view xml);
// Errors start with the path ("<path>: line 3: ...").
PlistReadResult readPlistFile(const std::string& path);

std::string serializePlist(const PlistValue& root);
// Returns false (and logs one line) when the file could not be written, the root is None, or
// the document is beyond what the reader accepts (so it could never be read back); the old
// file is kept.
bool writePlistFile(const std::string& path, const PlistValue& root);

}  // namespace engine
