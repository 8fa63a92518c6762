/*
 * Tests a shipped file in a fixed order, since the root can be examined only after a successful
 * read and its size only once it is a dictionary; success leaves `why` untouched.
 */
#include "data/ShippedDocument.h"

#include "engine/platform/Files.h"
#include "engine/plist/PlistIO.h"

std::optional<engine::PlistDict> ShippedDocument::read(const GameDocument& document, std::string& why) {
    engine::PlistReadResult read = engine::readPlistFile(engine::Files::instance().fullPath(document.file));
    if (!read.ok)
        why = "cannot be read (" + read.error + ")";
    else if (!read.root.dict())
        why = "has no dictionary at its root";
    else if (read.root.dict()->empty())
        why = "is empty";
    else
        return std::move(*read.root.dict());
    return std::nullopt;
}
