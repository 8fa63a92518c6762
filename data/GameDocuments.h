// The working documents the game keeps in the player's folder: each file, copied from the
// shipped resources on first start, and the key the document registry knows it by.
#pragma once

struct GameDocument {
    const char* file;
    const char* key;
};

inline constexpr GameDocument kGameDocuments[] = {
    {"Schedule.plist", "schedule"}, {"Team.plist", "team"},           {"TeamNames.plist", "about"},
    {"Bowling.plist", "bowling"},   {"MatchList.plist", "matchlist"},
};
