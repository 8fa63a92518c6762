// The player's all-time statistics: runs, sixes and fours hit while the player's side batted
// and wickets taken by the player's bowling, over every match of every mode. They live in the
// preference store under data/PreferenceKeys.h's keys; the fields here give each its kind and
// range, which the career check holds them to.
#pragma once

#include <climits>

#include "career/DocumentField.h"
#include "data/PreferenceKeys.h"

class AllTimeStatistics {
public:
    static constexpr NumberField kTotalRuns{PreferenceKeys::kTotalRuns, 0, INT_MAX};
    static constexpr NumberField kSixes{PreferenceKeys::kSixes, 0, INT_MAX};
    static constexpr NumberField kFours{PreferenceKeys::kFours, 0, INT_MAX};
    static constexpr NumberField kBowling{PreferenceKeys::kBowling, 0, INT_MAX};
    static constexpr NumberField kFields[] = {kTotalRuns, kSixes, kFours, kBowling};

    int runs = 0;
    int sixes = 0;
    int fours = 0;
    int wickets = 0;

    // The totals as the preference store holds them; an absent one is 0.
    static AllTimeStatistics read();
    // Writes all four totals to the preference store.
    void write() const;

    // Adds one match's tallies. A total stops at the largest number it can hold rather than
    // wrapping round to a negative one.
    void add(const AllTimeStatistics& match);

    bool operator==(const AllTimeStatistics&) const = default;
};
