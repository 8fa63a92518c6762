/*
 * Loads, adds up and stores the four career totals. Adding changes only the object in memory, so a
 * match counts for good only after read, add and write in that order.
 */
#include "career/AllTimeStatistics.h"

#include <limits>

#include "engine/platform/Preferences.h"

namespace {

int saturatingSum(int total, int amount) {
    int sum = 0;
    // A sum overflows only when both numbers have the same sign, so the sign of amount tells which
    // limit was passed: 2147483600 plus 100 gives 2147483647.
    if (__builtin_add_overflow(total, amount, &sum))
        return amount < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return sum;
}

}  // namespace

AllTimeStatistics AllTimeStatistics::read() {
    const engine::Preferences& prefs = engine::Preferences::instance();
    AllTimeStatistics totals;
    totals.runs = prefs.getInt(kTotalRuns.key, 0);
    totals.sixes = prefs.getInt(kSixes.key, 0);
    totals.fours = prefs.getInt(kFours.key, 0);
    totals.wickets = prefs.getInt(kBowling.key, 0);
    return totals;
}

void AllTimeStatistics::write() const {
    engine::Preferences& prefs = engine::Preferences::instance();
    prefs.setInt(kTotalRuns.key, runs);
    prefs.setInt(kSixes.key, sixes);
    prefs.setInt(kFours.key, fours);
    prefs.setInt(kBowling.key, wickets);
}

void AllTimeStatistics::add(const AllTimeStatistics& match) {
    runs = saturatingSum(runs, match.runs);
    sixes = saturatingSum(sixes, match.sixes);
    fours = saturatingSum(fours, match.fours);
    wickets = saturatingSum(wickets, match.wickets);
}
