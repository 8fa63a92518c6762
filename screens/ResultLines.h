// ResultLines: the lines the result screen shows under its result: each side's score under
// its flag ("85/5 (5.0 OV)") and the margin ("by 13 runs", "by 7 wickets", "scores level").
#pragma once

#include <string>

#include "competition/Match.h"

class ResultLines {
public:
    static std::string score(const Match::Innings& innings);
    // From the record's winner, margin and who batted first.
    static std::string margin(const Match& match);
    // True once the match scene has written both innings into the record.
    static bool played(const Match& match);
};
