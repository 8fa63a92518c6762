// The game's sprite sheets: each one's frames file and the picture its frames are cut from.
// The loading scene loads them all before the menu comes up; every frame a screen names is in
// one of them (resources/manifest.txt lists the same sheets with their frames).
#pragma once

struct GameSheet {
    const char* frames;
    const char* picture;
};

inline constexpr GameSheet kGameSheets[] = {
    {"worldcup0.plist", "worldcup0.png"},
    {"worldcup1.plist", "worldcup1.png"},
    {"ipl.plist", "ipl.png"},
};
