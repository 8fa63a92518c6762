// Timing help: the nets' early, perfect or late strip after every ball of a match. A new player
// has it until the first won match, which turns it off; once the player has set the switch in
// the settings, on or off, a won match leaves it as it is. It only shows: nothing is recorded
// because of it and no outcome depends on it.
#pragma once

class TimingHelp {
public:
    static bool isOn();
    // The settings switch.
    static void choose(bool on);
    // The end of a match the player's side won.
    static void matchWon();
};
