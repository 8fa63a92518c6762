// ResourceCheck: before the first scene, every resource the game loads by name is looked at
// once: each picture, sprite sheet, sheet frame, sound and font "manifest.txt" in the
// resources lists, and the shipped documents. A broken install then stops with one line naming
// what is missing or damaged, instead of a crash on a picture the match scene cannot do
// without, a menu with no buttons, or a match between nameless teams. A picture or font is
// whole when its structure says so (FileIntegrity.h); a document when it reads as the game
// reads it (CareerCheck). A damaged sound only costs that sound: one log line names it.
#pragma once

#include <optional>
#include <string>

class ResourceCheck {
public:
    // Nothing when the game can start; otherwise one line naming the first resource it cannot
    // do without that is missing or damaged (and how many more are).
    static std::optional<std::string> findUnusable();
};
