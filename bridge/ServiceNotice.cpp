/*
 * Turns a bridge call into a sentence saying its service is not available, by looking its
 * operation up in a small fixed table.
 */
#include "bridge/ServiceNotice.h"

namespace {

struct Asked {
    std::string_view operation;
    const char* subject;  // with its verb
};

// The bridge's calls that a player makes by pressing a button.
constexpr Asked kAsked[] = {
    {"signIn", "Leaderboards are"},           {"showLeaderboard", "Leaderboards are"},
    {"showLeaderboards", "Leaderboards are"}, {"showAchievements", "Leaderboards are"},
    {"moreApps", "The app store is"},         {"googlePlay", "The app store is"},
    {"rateApp", "The app store is"},
};

}  // namespace

// With `where` as "here", "rateApp" gives "The app store is not available here".
std::optional<std::string> ServiceNotice::lineFor(const NativeMethod& method, std::string_view where) {
    for (const Asked& asked : kAsked)
        if (asked.operation == method.operation)
            return std::string(asked.subject) + " not available " + std::string(where);
    // An operation outside the table, such as "showInterstitialAD", gets no line.
    return std::nullopt;
}
