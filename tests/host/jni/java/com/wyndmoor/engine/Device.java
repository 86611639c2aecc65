package com.wyndmoor.engine;

/** What the engine asks of the device. */
public final class Device {
    public static String systemProperty(String name) {
        return name.equals("ro.product.manufacturer") ? "Wyndmoor Öy" : null;
    }
    public static String languageCode() { return null; }
}
