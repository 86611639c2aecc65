package com.wyndmoor.amazon;

import com.wyndmoor.platform.Platform;

/** Cloud values that answer from their keys, and the service's answers. */
public final class GameCircle {
    public static int SocialSystem_CloudGetHighestNumberInt(String key) {
        return Platform.echo(key).length();
    }
    public static float SocialSystem_CloudGetLatestNumberFloat(String key) {
        Platform.echo(key);
        return 2.5f;
    }
    public static void SocialSystem_CloudSetLowestNumberFloat(String key, float value) {
        Platform.echo(key + "=" + value);
    }
    public static void SocialSystem_OpenGameDataMap(String name) { Platform.echo(name); }

    public static native void onGameCircleLoginStarted();
    public static native void onGameCircleLoginCanceled();
    public static native void onGameCircleUserLoggedIn();
    public static native void onGameCircleUserLoggedOut();
    public static native void onGameCircleSetScoreLeaderboardFailed();
    public static native void onGameCircleSetScoreLeaderboardDone();
    public static native void onGameCircleLeaderboardGetRank(int rank);
    public static native void onGameCircleLeaderboardGetFirstRank(float score, String name);
    public static native void onGameCircleAchievementsError(int id);
    public static native void onGameCircleAchievementsUnLock(int id);
    public static native void onGameCircleWhispersyncNewCloudData();
    public static native void onGameCircleWhispersyncDataUploadedToCloud();
    public static native void onGameCircleWhispersyncThrottled();
    public static native void onGameCircleWhispersyncDiskWriteComplete();
}
