// The working documents the game keeps in the player's folder: each file, copied from the
// shipped resources on first start, and the key the document registry knows it by. Code names
// a document by its constant here, never by a string of its own: the registry refuses a key
// that is not one of these.
#pragma once

struct GameDocument {
    const char* file;
    const char* key;
};

// The World Cup's group pools and its knockout draw.
inline constexpr GameDocument kScheduleDocument{"Schedule.plist", "schedule"};
// Every team: its strengths, kit and flag, its next fixture and its World Cup record.
inline constexpr GameDocument kTeamDocument{"Team.plist", "team"};
// The World Cup teams' names and flags.
inline constexpr GameDocument kAboutDocument{"TeamNames.plist", "about"};
// The deliveries bowled at each difficulty.
inline constexpr GameDocument kBowlingDocument{"Bowling.plist", "bowling"};
// The results of the fixtures played.
inline constexpr GameDocument kMatchListDocument{"MatchList.plist", "matchlist"};

inline constexpr GameDocument kGameDocuments[] = {
    kScheduleDocument, kTeamDocument, kAboutDocument, kBowlingDocument, kMatchListDocument,
};

// The shipped data among them, which the game reads and never writes: the career is in the
// others. Start-up brings each copy in the folder to the shipped one when they differ, so a
// player who began with an earlier version plays the data shipped now.
inline constexpr GameDocument kShippedDataDocuments[] = {kAboutDocument, kBowlingDocument};
