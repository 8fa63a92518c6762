// ResourceCheck: before the first scene, every picture, sprite sheet, sheet frame, sound and
// font the game loads by name is looked for once, as "manifest.txt" in the resources lists
// them. A broken install then stops with one line naming what is missing, instead of a crash
// on a picture the match scene cannot do without or a menu with no buttons.
#pragma once

#include <optional>
#include <string>

class ResourceCheck {
public:
    // Nothing when every listed resource is there; otherwise one line naming the first one
    // missing (and how many more are).
    static std::optional<std::string> findMissing();
};
