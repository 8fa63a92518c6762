// The game's calls into the app's Java side: games-service sign-in and leaderboard, adverts,
// sharing a screenshot, vibration, store pages and usage tracking. Every call goes to the
// installed NativeServices; until one is installed the desktop services answer.
#pragma once

#include <string>

#include "bridge/NativeServices.h"

class NativeUtils {
public:
    NativeUtils() = delete;

    static void appTracker(const char* label);
    static void googlePlay(const char* packageName);
    static void moreApps();
    static bool isSignedIn();
    static void signIn();
    static void signOut();
    static void showLeaderboard(const char* leaderboardId);
    static void showLeaderboards();
    static void submitScore(const char* leaderboardId, long score);
    static void showAchievements();
    static void unlockAchievement(const char* achievementId);
    static void incrementAchievement(const char* achievementId, int steps);
    static void share(const std::string& path);
    static void showInterstitialAD();
    static void showAd();
    static void hideAd();
    static void initAd();
    static void vibrate();
    static void rateApp();
    static void facebookLogin();
    static std::string getFBID();
    static void onTheLine();
    static void onBackPressed();

    // Routes every later call to `services` (not owned; nullptr goes back to the desktop
    // services) and returns what was installed before.
    static NativeServices* setServices(NativeServices* services);
};
