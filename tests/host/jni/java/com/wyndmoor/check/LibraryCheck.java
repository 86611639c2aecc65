package com.wyndmoor.check;

import com.wyndmoor.amazon.GameCircle;
import com.wyndmoor.chartboost.ChartboostEx;
import com.wyndmoor.engine.Native;
import com.wyndmoor.facebookwrapper.FacebookWrapper;
import com.wyndmoor.google.GameCenter;
import com.wyndmoor.hayzap.HayZapWrapper;
import com.wyndmoor.platform.Platform;
import com.wyndmoor.swarmwrapper.SwarmWrapper;
import com.wyndmoor.wrapperx.WrapperX;
import java.nio.file.Path;

/**
 * Loads the library as an application does, drives the engine through its entries and calls every
 * native of the service wrappers once. A native that the library lacks, or names otherwise, fails
 * with an error. Arguments: the package directory, an empty home, and the social identifier that
 * the package holds.
 */
public final class LibraryCheck {
    private static void expect(boolean condition, String what) {
        if (!condition) throw new AssertionError(what);
    }

    public static void main(String[] arguments) throws Exception {
        System.loadLibrary("vexoria");
        Path home = Path.of(arguments[1]);
        Native.setDirectories(home.resolve("cache").toString(), home.resolve("store").toString(),
                arguments[0]);
        Native.onRendererInit(640, 960);
        for (int frame = 0; frame < 3; ++frame) Native.step(1.0f / 30);
        // The surface made again, as after a lost GL context.
        Native.onRendererInit(640, 960);
        Native.step(1.0f / 30);
        Native.touch(0, 1, 100, 200);
        Native.touch(1, 1, 110, 200);
        Native.touch(2, 1, 110, 200);
        Native.touch(9, 1, 0, 0);
        Native.backKey();
        Native.accelerate(0.1f, -0.2f, 9.8f);
        Native.enterBackground();
        Native.enterForeground();

        GameCenter.onGooglePlayOnSignInFailed();
        GameCenter.onGooglePlayOnSignInSucceeded();
        GameCenter.onGooglePlayAchievementsError("vexoria.achievement01");
        GameCenter.onGooglePlayOnAchievementsUnLock(null);

        SwarmWrapper.onSwarmLoginStarted();
        SwarmWrapper.onSwarmLoginCanceled();
        SwarmWrapper.onSwarmUserLoggedIn();
        SwarmWrapper.onSwarmUserLoggedOut();
        SwarmWrapper.onSwarmSetScoreLeaderboardFailed();
        SwarmWrapper.onSwarmSetScoreLeaderboardDone();
        SwarmWrapper.onSwarmLeaderboardGetRank(3);
        SwarmWrapper.onSwarmLeaderboardGetFirstRank(19500, "Zoë 🏁");
        SwarmWrapper.onSwarmAchievementsError(4);
        SwarmWrapper.onSwarmAchievementsUnLock(5);

        GameCircle.onGameCircleLoginStarted();
        GameCircle.onGameCircleLoginCanceled();
        GameCircle.onGameCircleUserLoggedIn();
        GameCircle.onGameCircleUserLoggedOut();
        GameCircle.onGameCircleSetScoreLeaderboardFailed();
        GameCircle.onGameCircleSetScoreLeaderboardDone();
        GameCircle.onGameCircleLeaderboardGetRank(1);
        GameCircle.onGameCircleLeaderboardGetFirstRank(1.5f, null);
        GameCircle.onGameCircleAchievementsError(6);
        GameCircle.onGameCircleAchievementsUnLock(7);
        GameCircle.onGameCircleWhispersyncNewCloudData();
        GameCircle.onGameCircleWhispersyncDataUploadedToCloud();
        GameCircle.onGameCircleWhispersyncThrottled();
        GameCircle.onGameCircleWhispersyncDiskWriteComplete();

        FacebookWrapper.onFbPostError();
        FacebookWrapper.onFbPostDone();
        FacebookWrapper.onFbLeaderboardRank(2);
        String[] postTexts = {FacebookWrapper.onFbPostMessage(), FacebookWrapper.onFbPostCaption(),
            FacebookWrapper.onFbPostURLApplication(), FacebookWrapper.onFbPostDescription(),
            FacebookWrapper.onFbPostURLImage(), FacebookWrapper.onFbPostProp1Name(),
            FacebookWrapper.onFbPostProp1Text(), FacebookWrapper.onFbPostProp1Href()};
        for (String text : postTexts) expect(text != null && text.isEmpty(), "an empty post text");

        expect(arguments[2].equals(Platform.onFacebookID()), "the social identifier");
        Platform.onAdViewPresentScreen();
        Platform.onDismissScreen();
        Platform.onAdViewShowed();
        Platform.onChartboostPresentScreen();
        Platform.onChartboostFailToLoadInterstitial();
        ChartboostEx.onChartboostFailToLoadInterstitial();

        HayZapWrapper.onHeyZapFailToLoadAd();
        HayZapWrapper.onHeyZapShowAd();
        HayZapWrapper.onHeyZapHideAd();
        HayZapWrapper.onHeyZapClickAd();

        WrapperX.onPostDone();
        WrapperX.onPostError();
        System.out.println("every native answered");
    }
}
