// What start-up does with the career in the writable folder before anything reads it. With no
// working document there (a first start) the shipped ones are installed; whether a career is
// there is decided by the documents, never by the "isFirst" preference alone. The copies of the
// shipped data the game never writes (kShippedDataDocuments) are then brought to the shipped
// ones where they differ, with one log line each: a player who began with an earlier version
// plays the data shipped now, and a damaged copy costs no career. Then the whole career is
// checked (CareerCheck). A file that fails is moved aside (numbered, never
// over an earlier copy) with one log line naming it and what was wrong, and the career goes
// back whole to the previous saved generation when that one passes; when there is none, the
// World Cup is reset as the menu's restart does, keeping the T20 career and the statistics
// when they are sound. Lost preferences beside sound documents keep the documents. A career
// begun on one screen whose team was never chosen (World Cup or T20) counts as none, with one
// log line. Any repair is told to the player once, on screen (Saves::tellPlayer). Then the five
// documents are registered with ListManager.
// All of it is saved as part of the launch.
#pragma once

#include <string>
#include <vector>

class CareerStart {
public:
    // The files saved together as one generation: the five documents and the preferences. The
    // save layer must know them before it recovers the folder.
    static std::vector<std::string> savedSet();
    static void prepare();
};
