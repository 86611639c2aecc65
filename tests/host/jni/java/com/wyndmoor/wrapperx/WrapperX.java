package com.wyndmoor.wrapperx;

public final class WrapperX {
    public static native void onPostDone();
    public static native void onPostError();
}
