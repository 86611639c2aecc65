package com.wyndmoor.chartboost;

public final class ChartboostEx {
    public static native void onChartboostFailToLoadInterstitial();
}
