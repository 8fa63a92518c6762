// A document shipped with the game, read as start-up, the refresh of the shipped data and the
// career reset install it in the player's folder: whole, with a dictionary at its root that
// holds something. Any other is never installed: the copy already in the folder, or none, is
// better than an empty one.
#pragma once

#include <optional>
#include <string>

#include "data/GameDocuments.h"
#include "engine/plist/PlistValue.h"

class ShippedDocument {
public:
    // The shipped document, or nothing with `why` set ("cannot be read (...)", "is empty", ...).
    static std::optional<engine::PlistDict> read(const GameDocument& document, std::string& why);
};
