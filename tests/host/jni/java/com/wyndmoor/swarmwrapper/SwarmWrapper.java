package com.wyndmoor.swarmwrapper;

public final class SwarmWrapper {
    public static native void onSwarmLoginStarted();
    public static native void onSwarmLoginCanceled();
    public static native void onSwarmUserLoggedIn();
    public static native void onSwarmUserLoggedOut();
    public static native void onSwarmSetScoreLeaderboardFailed();
    public static native void onSwarmSetScoreLeaderboardDone();
    public static native void onSwarmLeaderboardGetRank(int rank);
    public static native void onSwarmLeaderboardGetFirstRank(float score, String name);
    public static native void onSwarmAchievementsError(int id);
    public static native void onSwarmAchievementsUnLock(int id);
}
