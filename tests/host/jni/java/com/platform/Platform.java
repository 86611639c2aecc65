package com.platform;

/** The generic platform class. */
public final class Platform {
    public static boolean isReady() {
        com.wyndmoor.platform.Platform.echo("isReady");
        return true;
    }
    public static void greet(String who, int times) {
        com.wyndmoor.platform.Platform.echo("greet " + who + " " + times);
    }
}
