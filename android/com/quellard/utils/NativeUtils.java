// The Java side of the game's device services, as a plain Java class that runs on any JVM:
// each call is recorded so the native bridge can be checked against a real VM. The app's
// Android build puts the games service, adverts, share sheet, store and tracking behind the
// same static methods.
package com.quellard.utils;

import java.util.ArrayList;
import java.util.List;

public final class NativeUtils {
    private static final List<String> calls = new ArrayList<>();
    private static volatile boolean signedIn = false;
    private static volatile String facebookId = "";
    private static boolean failNext = false;

    private NativeUtils() {}

    private static synchronized void record(String call) {
        calls.add(call);
        if (failNext) {
            failNext = false;
            throw new IllegalStateException(call + " failed");
        }
    }

    public static void appTracker(String label) { record("appTracker(" + label + ")"); }
    public static void googlePlay(String packageName) { record("googlePlay(" + packageName + ")"); }
    public static void moreApps() { record("moreApps()"); }

    public static boolean isSignedIn() {
        record("isSignedIn()");
        return signedIn;
    }

    public static void gameServicesSignIn() { record("gameServicesSignIn()"); }
    public static void gameServicesSignOut() { record("gameServicesSignOut()"); }
    public static void showLeaderboard(String leaderboardId) { record("showLeaderboard(" + leaderboardId + ")"); }
    public static void showLeaderboards() { record("showLeaderboards()"); }

    public static void submitScore(String leaderboardId, long score) {
        record("submitScore(" + leaderboardId + "," + score + ")");
    }

    public static void showAchievements() { record("showAchievements()"); }
    public static void unlockAchievement(String achievementId) { record("unlockAchievement(" + achievementId + ")"); }

    public static void incrementAchievement(String achievementId, int steps) {
        record("incrementAchievement(" + achievementId + "," + steps + ")");
    }

    public static void share(String path) { record("share(" + path + ")"); }
    public static void showInterstitialAd() { record("showInterstitialAd()"); }
    public static void showAd() { record("showAd()"); }
    public static void hideAd() { record("hideAd()"); }
    public static void vibrate() { record("vibrate()"); }
    public static void rateApp() { record("rateApp()"); }
    public static void facebookLogin() { record("facebookLogin()"); }

    public static String getFBID() {
        record("getFBID()");
        return facebookId;
    }

    public static void ontheline() { record("ontheline()"); }
    public static void onBackPressed() { record("onBackPressed()"); }

    // The calls made since the last take, one a line, oldest first.
    public static synchronized String takeCalls() {
        String taken = String.join("\n", calls);
        calls.clear();
        return taken;
    }

    public static synchronized void setSignedIn(boolean value) { signedIn = value; }
    public static synchronized void setFacebookId(String value) { facebookId = value; }

    // The next call records itself and then throws, as a failing service would.
    public static synchronized void failNextCall() { failNext = true; }
}
