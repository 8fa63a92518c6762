// Taking a knockout draw back. A replay that turns the player's qualifying win into a loss
// leaves the career as if the win had never happened: the stage it drew, and every later
// one, goes back to its undrawn entries as shipped (in the result list, the schedule's
// knockout lists and each team's stage number), both files are saved, and the flags of those
// stages are cleared. The draws themselves are operations of Match.
#pragma once

#include <string>

class KnockoutDraw {
public:
    // `stage` is "QuarterFinal", "SemiFinal" or "Final".
    static void withdraw(const std::string& stage);
};
