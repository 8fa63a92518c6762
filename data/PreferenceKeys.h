// The names of every key the game keeps in the preference store, with the type each is read
// and written with and what an absent key reads as. Keys are case-sensitive. No key is ever
// removed: clearing one means writing false, 0 or "".
#pragma once

namespace PreferenceKeys {

// bool, read with default true: the working documents have not been installed yet.
inline constexpr const char* kIsFirst = "isFirst";
// float, absent reads 0.0 and every launch turns a 0.0 into 1.0: sound-effects volume, 0 to 1.
inline constexpr const char* kSound = "SOUND";
// float, as kSound: background-music volume, 0 to 1.
inline constexpr const char* kMusic = "MUSIC";
// bool, read with default true: vibrate when the batsman is bowled.
inline constexpr const char* kVibrate = "VIBRATE";
// bool, read with default true: timing help, the nets' timing strip after every ball of a match.
inline constexpr const char* kTimingHelp = "TIMINGHELP";
// bool, default false: the player has set timing help in the settings, so the first won match
// leaves it as it is (TimingHelp.h).
inline constexpr const char* kTimingHelpChosen = "TIMINGHELPCHOSEN";
// bool, read with default true: the help picture has not been dismissed in a match yet.
inline constexpr const char* kFirstHelp = "FirstHelp";
// int, default 0: 1 while a World Cup career is under way.
inline constexpr const char* kFirstPlay = "FIRSTPLAY";
// string, default "": the player's World Cup team (a key of the "team" document).
inline constexpr const char* kMyTeam = "MYTEAM";
// bool, default false (always written true): the first World Cup fixture is open.
inline constexpr const char* kLevel0 = "LEVEL0";
// bool, default false: World Cup fixture N (from 0) is open because fixture N - 1 was won.
inline constexpr const char* kLevel1 = "LEVEL1";
inline constexpr const char* kLevel2 = "LEVEL2";
inline constexpr const char* kLevel3 = "LEVEL3";
inline constexpr const char* kLevel4 = "LEVEL4";
inline constexpr const char* kLevel5 = "LEVEL5";
// bool, default false: the player's team has reached the quarter-finals.
inline constexpr const char* kIsQuaterFinal = "IsQuaterFinal";
// bool, default false: the player's team has won its quarter-final.
inline constexpr const char* kIsSemiFinal = "IsSemiFinal";
// bool, default false: the player's team has won its semi-final.
inline constexpr const char* kIsFinal = "IsFinal";
// bool, read with default true: no T20 career is under way.
inline constexpr const char* kFirstPlayT20 = "FIRSTPLAYT20";
// string, default "": the player's T20 franchise (a key of the "team" document).
inline constexpr const char* kMyTeamT20 = "MYTEAMT20";
// int, default 0: runs scored by the player's team over all matches.
inline constexpr const char* kTotalRuns = "TOTALRUNS";
// int, default 0: sixes hit, all time.
inline constexpr const char* kSixes = "SIXES";
// int, default 0: fours hit, all time.
inline constexpr const char* kFours = "FOURS";
// int, default 0: wickets taken while the player's side was in the field, all time.
inline constexpr const char* kBowling = "BOWLING";

}  // namespace PreferenceKeys
