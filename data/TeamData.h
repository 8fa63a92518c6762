// One team's entry of the "team" document (strengths, picture names, World Cup statistics)
// as a record the game reads and changes; a franchise's next T20 match is the league's
// (T20Career). The record works on its own
// copy of the entry, taken when it is created: it does not see changes made through another
// record of the same team afterwards, and its own changes reach the registry only through
// writeData (which every setter calls) and the disk only through commite.
//
// Ownership: records are created by createTeamData and held by std::shared_ptr. A Match owns
// the records of its two sides; any screen that keeps a side's record can hold its own
// shared_ptr, so the record stays valid after the match replaces that side.
#pragma once

#include <memory>
#include <string>

#include "career/DocumentField.h"
#include "engine/plist/PlistValue.h"

class TeamData {
public:
    // A record with zero numbers, empty strings, an empty entry and current-match status false;
    // bound to the entry of `name` when the name is not empty.
    static std::shared_ptr<TeamData> createTeamData(const std::string& name);
    void initialise(const std::string& name);

    // Reads from the record's own entry; a key missing from it reads as 0 or "". The first six
    // also keep the value they read in their cache field.
    std::string getTeamName();
    std::string getFlag();
    std::string getDress();
    int getBatingStrength();
    int getBallingStrngth();
    int getWinningRatio();
    int getNumPlay() const;
    int getNumWin() const;
    int getNumLost() const;
    int getNumTie() const;
    int gettotalPoints() const;
    bool getCurrentMatchStatus() const { return currentMatchStatus; }
    // The key of the record's entry in the "team" document (the name it was created for).
    const std::string& getEntryKey() const { return entryKey; }

    // World Cup counters: each adds a signed delta (setNumWin(-1) takes a win back) and puts
    // the entry into the registry. A count saturates at 0 and at the largest int.
    void setNumPlay(int delta);
    void setNumWin(int delta);
    void setNumLost(int delta);
    void setNumTie(int delta);
    void setPoints(int delta);
    // Whether the side won the match just played, as the result screens read it.
    void setCurrentMatchStatus(bool status) { currentMatchStatus = status; }

    // Puts the record's entry into the registered "team" document under the name it was
    // created for (a record created for no team puts nothing). Writes no file.
    void writeData();
    // Writes the registered "team" document, as every record left it, to "Team.plist" in the
    // writable folder.
    void commite();

private:
    TeamData() = default;
    int worldCupCounter(const NumberField& counter) const;
    void addToWorldCupCounter(const NumberField& counter, int delta);

    int battingStrength = 0;
    int bowlingStrength = 0;
    int winningRatio = 0;
    std::string teamName;
    std::string dress;
    std::string entryKey;
    std::string flag;
    engine::PlistDict entry;
    bool currentMatchStatus = false;
};
