package com.wyndmoor.platform;

/** The application's platform class, reduced to a record of the calls that it receives. */
public final class Platform {
    private static final StringBuilder calls = new StringBuilder();

    static void record(String call) {
        calls.append(call).append('\n');
    }

    /** Every call since the last time, one to a line. */
    public static String takeCalls() {
        String taken = calls.toString();
        calls.setLength(0);
        return taken;
    }

    /** Gives back what it was given, null included. */
    public static String echo(String text) {
        record("echo(" + text + ")");
        return text;
    }

    public static void SocialSystem_Connect() { record("SocialSystem_Connect()"); }
    public static void SocialSystem_ShowDashboard() { record("SocialSystem_ShowDashboard()"); }
    public static boolean SocialSystem_IsConnectedAndLogged() {
        record("SocialSystem_IsConnectedAndLogged()");
        return true;
    }
    public static void SocialSystem_LeaderboardReportScore(String id, int score) {
        record("SocialSystem_LeaderboardReportScore(" + id + "," + score + ")");
    }
    public static void SocialSystem_LeaderboardRequestRank(String id) {
        record("SocialSystem_LeaderboardRequestRank(" + id + ")");
    }
    public static void SocialSystem_LeaderboardRequestFirstRank(String id) {
        record("SocialSystem_LeaderboardRequestFirstRank(" + id + ")");
    }
    public static void SocialSystem_LeaderboardShow(String id) {
        record("SocialSystem_LeaderboardShow(" + id + ")");
    }
    public static void SocialSystem_LeaderboardShowAlways(String id) {
        record("SocialSystem_LeaderboardShowAlways(" + id + ")");
    }
    public static void SocialSystem_AchievementsShow() { record("SocialSystem_AchievementsShow()"); }
    public static void SocialSystem_AchievementsSubmit(String id) {
        record("SocialSystem_AchievementsSubmit(" + id + ")");
    }
    public static void System_RemoveFile(String path) { record("System_RemoveFile(" + path + ")"); }
    public static int System_MemoryUsed() {
        record("System_MemoryUsed()");
        return 42;
    }
    public static int System_MemoryFree() {
        record("System_MemoryFree()");
        return 7;
    }
    public static int System_MemoryTotal() {
        record("System_MemoryTotal()");
        throw new IllegalStateException("no memory to speak of");
    }
    public static void OpenUrl(String url) { record("OpenUrl(" + url + ")"); }
    public static void System_ChartboostShowInterestitial() {
        record("System_ChartboostShowInterestitial()");
    }
    public static void System_HideLoading() { record("System_HideLoading()"); }
    public static int System_CheckInternetConnection() {
        record("System_CheckInternetConnection()");
        return 1;
    }
    public static void System_OpenWebPage(String url) { record("System_OpenWebPage(" + url + ")"); }
    public static void Samsung_AdStart(String key) { record("Samsung_AdStart(" + key + ")"); }
    public static int System_GetVersionCode() {
        record("System_GetVersionCode()");
        return 7;
    }

    public static native String onFacebookID();
    public static native void onAdViewPresentScreen();
    public static native void onDismissScreen();
    public static native void onAdViewShowed();
    public static native void onChartboostPresentScreen();
    public static native void onChartboostFailToLoadInterstitial();
}
