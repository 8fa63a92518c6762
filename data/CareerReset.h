// Ending a career. The World Cup reset returns every data document, in memory and in the
// writable folder, to the copy shipped with the game and clears the World Cup's preferences,
// while the T20 career, the settings and the lifetime statistics carry on. The T20 restart
// sends the player's franchise back to its first fixture and ends the T20 career.
// Used by the main menu's restart choices and the trophy scene's continue button.
#pragma once

#include "career/T20Career.h"
#include "career/WorldCupCareer.h"

class CareerReset {
public:
    // World Cup career reset. Keeps the T20 franchise's whole "team" entry (with its
    // "NextMatch"), "FIRSTPLAYT20", "MYTEAMT20", "LEVEL0", the statistics and the settings.
    // With no T20 career ("MYTEAMT20" empty, or a name the document does not know) there is
    // nothing to carry over and "Team.plist" stays the shipped one. A document whose shipped
    // copy cannot be read is left as it was, with a log line, rather than replaced by nothing.
    // Returns the World Cup career as the reset leaves it, for the team picker that follows.
    static WorldCupCareer resetData();

    // T20 career restart: the franchise's "NextMatch" back to 0, saved; "FIRSTPLAYT20" true,
    // "MYTEAMT20" "". The World Cup is not touched. With no franchise stored only the two
    // preferences are written. Returns the league as the restart leaves it.
    static T20Career restartT20();
};
