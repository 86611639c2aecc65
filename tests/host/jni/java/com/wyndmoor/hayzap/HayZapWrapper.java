package com.wyndmoor.hayzap;

/** The answers of the video advertisements; the requests themselves are missing here. */
public final class HayZapWrapper {
    public static native void onHeyZapFailToLoadAd();
    public static native void onHeyZapShowAd();
    public static native void onHeyZapHideAd();
    public static native void onHeyZapClickAd();
}
