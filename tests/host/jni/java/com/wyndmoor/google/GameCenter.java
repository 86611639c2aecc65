package com.wyndmoor.google;

public final class GameCenter {
    public static native void onGooglePlayOnSignInFailed();
    public static native void onGooglePlayOnSignInSucceeded();
    public static native void onGooglePlayAchievementsError(String id);
    public static native void onGooglePlayOnAchievementsUnLock(String id);
}
