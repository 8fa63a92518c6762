/*
 * Turns each typed call of the game into a row of the bridge table and a list of arguments, and
 * hands both to the services in use at that moment. Calls without an answer go through call(),
 * while the two that return something ask services() themselves. The installed pointer is the only
 * state, and it is read again for each call, so a swap by setServices takes effect from the next
 * one.
 */
#include "bridge/NativeUtils.h"

#include "bridge/desktop/DesktopServices.h"

namespace {

// The signature must agree with the arguments its wrapper builds, in order and type, because the
// compiler cannot compare them. Parameter types stand inside the parentheses and the return type
// after them, with V for none.
constexpr NativeMethod kAppTracker{"appTracker", "appTracker", "(Ljava/lang/String;)V"};
constexpr NativeMethod kGooglePlay{"googlePlay", "googlePlay", "(Ljava/lang/String;)V"};
constexpr NativeMethod kMoreApps{"moreApps", "moreApps", "()V"};
constexpr NativeMethod kIsSignedIn{"isSignedIn", "isSignedIn", "()Z"};
// The two names may differ: the desktop log shows signIn, while the Java lookup uses
// gameServicesSignIn.
constexpr NativeMethod kSignIn{"signIn", "gameServicesSignIn", "()V"};
constexpr NativeMethod kSignOut{"signOut", "gameServicesSignOut", "()V"};
constexpr NativeMethod kShowLeaderboard{"showLeaderboard", "showLeaderboard", "(Ljava/lang/String;)V"};
constexpr NativeMethod kShowLeaderboards{"showLeaderboards", "showLeaderboards", "()V"};
// J is Java's long, so the score has to travel as a 64-bit integer, after the text.
constexpr NativeMethod kSubmitScore{"submitScore", "submitScore", "(Ljava/lang/String;J)V"};
constexpr NativeMethod kShowAchievements{"showAchievements", "showAchievements", "()V"};
constexpr NativeMethod kUnlockAchievement{"unlockAchievement", "unlockAchievement", "(Ljava/lang/String;)V"};
constexpr NativeMethod kIncrementAchievement{"incrementAchievement", "incrementAchievement", "(Ljava/lang/String;I)V"};
constexpr NativeMethod kShare{"share", "share", "(Ljava/lang/String;)V"};
constexpr NativeMethod kShowInterstitialAD{"showInterstitialAD", "showInterstitialAd", "()V"};
constexpr NativeMethod kShowAd{"showAd", "showAd", "()V"};
constexpr NativeMethod kHideAd{"hideAd", "hideAd", "()V"};
constexpr NativeMethod kVibrate{"vibrate", "vibrate", "()V"};
constexpr NativeMethod kRateApp{"rateApp", "rateApp", "()V"};
constexpr NativeMethod kFacebookLogin{"facebookLogin", "facebookLogin", "()V"};
constexpr NativeMethod kGetFBID{"getFBID", "getFBID", "()Ljava/lang/String;"};
// Java method names are case-sensitive, so the lower-case spelling matters to the lookup.
constexpr NativeMethod kOnTheLine{"onTheLine", "ontheline", "()V"};
constexpr NativeMethod kOnBackPressed{"onBackPressed", "onBackPressed", "()V"};

// Null means the desktop services. An installed object must outlive its use here, as nothing in
// this code keeps it alive.
NativeServices* installed = nullptr;

NativeServices& services() { return installed ? *installed : DesktopServices::instance(); }

// A missing C string is passed on as an empty one rather than read through.
std::string text(const char* s) { return s ? std::string(s) : std::string(); }

// The empty default lets calls without arguments pass just their row.
void call(const NativeMethod& method, std::vector<NativeArgument> arguments = {}) {
    services().callVoid(method, arguments);
}

}  // namespace

void NativeUtils::appTracker(const char* label) { call(kAppTracker, {text(label)}); }
void NativeUtils::googlePlay(const char* packageName) { call(kGooglePlay, {text(packageName)}); }
void NativeUtils::moreApps() { call(kMoreApps); }
bool NativeUtils::isSignedIn() { return services().callBool(kIsSignedIn); }
void NativeUtils::signIn() { call(kSignIn); }
void NativeUtils::signOut() { call(kSignOut); }
void NativeUtils::showLeaderboard(const char* leaderboardId) { call(kShowLeaderboard, {text(leaderboardId)}); }
void NativeUtils::showLeaderboards() { call(kShowLeaderboards); }

void NativeUtils::submitScore(const char* leaderboardId, long score) {
    // Java's long is 64 bits wide whatever the width of long here.
    call(kSubmitScore, {text(leaderboardId), static_cast<std::int64_t>(score)});
}

void NativeUtils::showAchievements() { call(kShowAchievements); }
void NativeUtils::unlockAchievement(const char* achievementId) { call(kUnlockAchievement, {text(achievementId)}); }

void NativeUtils::incrementAchievement(const char* achievementId, int steps) {
    call(kIncrementAchievement, {text(achievementId), static_cast<std::int32_t>(steps)});
}

void NativeUtils::share(const std::string& path) { call(kShare, {path}); }
void NativeUtils::showInterstitialAD() { call(kShowInterstitialAD); }
void NativeUtils::showAd() { call(kShowAd); }
void NativeUtils::hideAd() { call(kHideAd); }
// Adverts are set up by the Java side when the app starts; nothing is asked of it here.
void NativeUtils::initAd() {}
void NativeUtils::vibrate() { call(kVibrate); }
void NativeUtils::rateApp() { call(kRateApp); }
void NativeUtils::facebookLogin() { call(kFacebookLogin); }
// The text "false" stands for no answer, so a test for an empty string alone would miss it.
std::string NativeUtils::getFBID() { return services().callString(kGetFBID); }
void NativeUtils::onTheLine() { call(kOnTheLine); }
void NativeUtils::onBackPressed() { call(kOnBackPressed); }

// Handing the result back later restores the earlier state, even when it is null: that selects the
// desktop services again. Inside this body the parameter hides the function services().
NativeServices* NativeUtils::setServices(NativeServices* services) {
    NativeServices* previous = installed;
    installed = services;
    return previous;
}
