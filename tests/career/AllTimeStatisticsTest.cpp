// The all-time statistics as a type: read from and written to their four preferences, and a
// match added to them, each total stopping at the largest int instead of wrapping.
#include "tests/data/DataFixture.h"

#include <climits>

#include "career/AllTimeStatistics.h"
#include "data/PreferenceKeys.h"

namespace {

using AllTimeStatisticsTest = DataFixture;

TEST_F(AllTimeStatisticsTest, ReadsAndWritesTheFourPreferences) {
    EXPECT_EQ(AllTimeStatistics::read(), (AllTimeStatistics{0, 0, 0, 0})) << "absent keys read 0";
    AllTimeStatistics{120, 4, 9, 3}.write();
    engine::Preferences& prefs = engine::Preferences::instance();
    EXPECT_EQ(prefs.getInt(PreferenceKeys::kTotalRuns), 120);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::kSixes), 4);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::kFours), 9);
    EXPECT_EQ(prefs.getInt(PreferenceKeys::kBowling), 3);
    prefs.open(folder + "preferences.plist");
    EXPECT_EQ(AllTimeStatistics::read(), (AllTimeStatistics{120, 4, 9, 3}));
}

TEST_F(AllTimeStatisticsTest, AMatchAddsToEachTotalWhichStopsAtTheLargestInt) {
    struct Case {
        AllTimeStatistics before, match, after;
    } cases[] = {
        {{10, 1, 2, 0}, {25, 2, 3, 4}, {35, 3, 5, 4}},
        {{INT_MAX - 5, INT_MAX, 0, INT_MAX - 1}, {6, 1, 0, 1}, {INT_MAX, INT_MAX, 0, INT_MAX}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        AllTimeStatistics totals = c.before;
        totals.add(c.match);
        EXPECT_EQ(totals, c.after) << c.before.runs;
    }
}

}  // namespace
