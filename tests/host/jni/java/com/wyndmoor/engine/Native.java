package com.wyndmoor.engine;

/** The entries by which the application drives the library. */
public final class Native {
    public static native void setDirectories(String cache, String store, String pkg);
    public static native void onRendererInit(int width, int height);
    public static native void step(float dt);
    public static native void draw();
    public static native void touch(int phase, int id, float x, float y);
    public static native void backKey();
    public static native void accelerate(float x, float y, float z);
    public static native void enterBackground();
    public static native void enterForeground();
}
