#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "frw/callback/listener.h"
#include "frw/core/immortal.h"

namespace frw::callback {

/// One event channel. Whoever raises the event fills the parameters and calls `run`; every
/// listener hears of it at once. There is one channel for each kind of event, behind an accessor.
class manager {
public:
    static constexpr size_t kParameters = 16;

    manager() = default;
    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;

    /// Calls the listeners in the order they joined, then clears the parameters. One that joins
    /// meanwhile waits for the next run, and one that leaves is not called again.
    void run(float argument = 0);

    /// Null is ignored, and so is joining twice or leaving without having joined.
    void operator+=(listener* subscriber);
    void operator-=(listener* subscriber);
    void clearListeners() { listeners_.clear(); }
    bool hasListener(const listener* subscriber) const;

    /// Where a touch or a gesture took place.
    engine::Point point() const { return {floats[0], floats[1]}; }

    std::array<int, kParameters> ints{};
    std::array<float, kParameters> floats{};
    std::array<void*, kParameters> pointers{};
    /// The argument of the last run, which alone is not cleared.
    float value = 0;
    std::vector<std::string> strings;
    /// Bytes.
    std::string data;

#define FRW_CHANNEL(name)                 \
    static manager* name() {              \
        static Immortal<manager> channel; \
        return &channel.value;            \
    }

    // floats[0] is the frame time, at most 1/15 s.
    FRW_CHANNEL(BeforeUpdate)
    FRW_CHANNEL(AfterUpdate)

    // ints[0] is the touch's id, `point()` its place in view coordinates, pointers[0] and
    // pointers[1] the engine's touch and event.
    FRW_CHANNEL(TouchBegan)
    FRW_CHANNEL(TouchMove)
    FRW_CHANNEL(TouchEnd)
    FRW_CHANNEL(TouchTap)

    // The id and the point only. A swipe adds its direction in ints[1], its distance in floats[2]
    // and its distance per millisecond in floats[3].
    FRW_CHANNEL(TouchDoubleTap)
    FRW_CHANNEL(TouchSwipeH)
    FRW_CHANNEL(TouchSwipeV)
    FRW_CHANNEL(TouchLong)

    // The application goes to the background, and comes back.
    FRW_CHANNEL(PauseOn)
    FRW_CHANNEL(PauseOff)

    // Signing in to the online game service.
    FRW_CHANNEL(SocialConnected)
    FRW_CHANNEL(SocialErrorConnected)
    FRW_CHANNEL(SocialLogout)
    FRW_CHANNEL(SocialLoginStarted)
    FRW_CHANNEL(SocialLoginCancel)

    // strings[0] is the achievement's identifier.
    FRW_CHANNEL(SocialAchievementUnlock)
    FRW_CHANNEL(SocialAchievementError)

    // A rank is in ints[0]; a first rank brings its score in floats[0] and its name in strings[0].
    FRW_CHANNEL(SocialLeaderboardRequestRank)
    FRW_CHANNEL(SocialLeaderboardReportError)
    FRW_CHANNEL(SocialLeaderboardReportDone)
    FRW_CHANNEL(SocialLeaderboardRequestFirstRankDone)
    FRW_CHANNEL(SocialLeaderboardRequestFirstRankError)
    FRW_CHANNEL(SocialLeaderboardRequestFirstRankImage)
    FRW_CHANNEL(SocialLeaderboardRequestFirstRankImageError)
    FRW_CHANNEL(SocialLeaderboardRequestBestRanksDone)
    FRW_CHANNEL(SocialLeaderboardRequestBestRanksError)

    // Posting to the social network.
    FRW_CHANNEL(SocialFacebookPost)
    FRW_CHANNEL(SocialFacebookErrorPost)

    // strings[0] is the request's tag, `data` the body, and ints[0] the response code of an error.
    FRW_CHANNEL(HttpRequestPOST)
    FRW_CHANNEL(HttpRequestGET)
    FRW_CHANNEL(HttpRequestPOSTError)
    FRW_CHANNEL(HttpRequestGETError)

    // Full-screen advertisements.
    FRW_CHANNEL(iADShowed)
    FRW_CHANNEL(OnChartBoostDidFailToLoadInterstitial)
    FRW_CHANNEL(OnChartBoostDidCacheInterstitial)
    FRW_CHANNEL(OnChartBoostDidFailToLoadMoreApps)
    FRW_CHANNEL(OnChartBoostDidDismissInterstitial)
    FRW_CHANNEL(OnChartBoostDidDismissMoreApps)
    FRW_CHANNEL(OnChartBoostCloseInterestitial)
    FRW_CHANNEL(OnChartBoostClickInterestitial)

    // The device.
    FRW_CHANNEL(OnAndroidBackButton)
    FRW_CHANNEL(OnOrientationPortrait)
    FRW_CHANNEL(OnOrientationLandscape)

    // Cloud data.
    FRW_CHANNEL(Amazon_WhisperSync_NewCloudData)
    FRW_CHANNEL(Amazon_WhisperSync_DataUploadedToCloud)
    FRW_CHANNEL(Amazon_WhisperSync_Throttled)
    FRW_CHANNEL(Amazon_WhisperSync_DiskWriteComplete)

    // Remote files.
    FRW_CHANNEL(AssetManager_NewVersionAvailable)
    FRW_CHANNEL(AssetManager_NoVersionAvailable)
    FRW_CHANNEL(AssetManager_NewFileDownloaded)
    FRW_CHANNEL(AssetManager_DownloadFinished)

    // Video and banner advertisements.
    FRW_CHANNEL(HeyZap_OnFailedToShowAD)
    FRW_CHANNEL(HeyZap_HideAD)
    FRW_CHANNEL(HeyZap_ShowAD)
    FRW_CHANNEL(HeyZap_ClickAD)
    FRW_CHANNEL(AdLooper_onCalbackInterstitialAdDisplay)
    FRW_CHANNEL(AdLooper_onCallbackBannerAdDisplay)
    FRW_CHANNEL(AdLooper_onCallbackSquareAdDisplay)
    FRW_CHANNEL(AdLooper_onCallbackInterstitalAdClick)
    FRW_CHANNEL(AdLooper_onCallbackBannerAdClick)
    FRW_CHANNEL(AdLooper_onCallbackSquareAdClick)
    FRW_CHANNEL(AdLooper_onCallbackInterstitialAdDismiss)
    FRW_CHANNEL(AdLooper_onCallbackBannerAdDismiss)
    FRW_CHANNEL(AdLooper_onCallbackSquareAdDismiss)

    // After the general sign-in channels, for this one service.
    FRW_CHANNEL(OnGooglePlayOnSignInFailed)
    FRW_CHANNEL(OnGooglePlayOnSignInSucceeded)

#undef FRW_CHANNEL

private:
    struct Entry {
        listener* subscriber;
        uint64_t ticket;  // grows with every joining, so a run can find its place after any change
    };

    void clearParameters();

    std::vector<Entry> listeners_;
    uint64_t nextTicket_ = 0;
};

}  // namespace frw::callback
