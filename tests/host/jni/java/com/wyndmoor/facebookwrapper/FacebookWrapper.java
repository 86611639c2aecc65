package com.wyndmoor.facebookwrapper;

public final class FacebookWrapper {
    public static native void onFbPostError();
    public static native void onFbPostDone();
    public static native void onFbLeaderboardRank(int rank);
    public static native String onFbPostMessage();
    public static native String onFbPostCaption();
    public static native String onFbPostURLApplication();
    public static native String onFbPostDescription();
    public static native String onFbPostURLImage();
    public static native String onFbPostProp1Name();
    public static native String onFbPostProp1Text();
    public static native String onFbPostProp1Href();
}
