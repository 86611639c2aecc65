#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "frw/text/language.h"

namespace frw {

/// A class of screen, by its width in pixels.
enum class DeviceType { Unknown = 0, Small = 23, Medium = 24, Large = 25 };

/// Everything that the game asks of the device and of the online services.
///
/// A request to the Java side answers its default (false, 0, an empty text) when the Java method
/// is missing. Answers that come later arrive as channel events: see callbacks.h.
class platform {
public:
    using Text = std::string_view;

    static platform* getInstance();

    // The online game service.
    static void SocialSystem_Connect();
    static void SocialSystem_AuthPlayer() { SocialSystem_Connect(); }
    /// Shows the service's dashboard.
    static void SocialSystem_Panel();
    static bool SocialSystem_IsConnectedAndLogged();
    static void SocialSystem_LeaderboardReportScore(int score, Text leaderboardId);
    static void SocialSystem_LeaderboardRequestRank(Text leaderboardId);
    static void SocialSystem_LeaderboardRequestFirstRank(Text leaderboardId);
    static void SocialSystem_LeaderboardShow(Text leaderboardId);
    static void SocialSystem_LeaderboardShowAlways(Text leaderboardId);
    static void SocialSystem_AchievementsShow();
    /// The service only knows whole achievements, so the percentage stays behind.
    static void SocialSystem_AchievementsSubmit(Text achievementId, double percent);

    // Cloud values.
    static void SocialSystem_CloudSync();
    static void SocialSystem_CloudFlush();
    static int SocialSystem_CloudGetHighestNumberInt(Text key);
    static int SocialSystem_CloudGetLowestNumberInt(Text key);
    static int SocialSystem_CloudGetLatestNumberInt(Text key);
    static void SocialSystem_CloudSetHighestNumberInt(Text key, int value);
    static void SocialSystem_CloudSetLowestNumberInt(Text key, int value);
    static void SocialSystem_CloudSetLatestNumberInt(Text key, int value);
    static float SocialSystem_CloudGetHighestNumberFloat(Text key);
    static float SocialSystem_CloudGetLowestNumberFloat(Text key);
    static float SocialSystem_CloudGetLatestNumberFloat(Text key);
    static void SocialSystem_CloudSetHighestNumberFloat(Text key, float value);
    static void SocialSystem_CloudSetLowestNumberFloat(Text key, float value);
    static void SocialSystem_CloudSetLatestNumberFloat(Text key, float value);
    static std::string SocialSystem_CloudGetString(Text key);
    static void SocialSystem_CloudSetString(Text key, Text value);
    static void SocialSystem_CloudOpenMap(Text name);
    static void SocialSystem_CloudCloseMap();

    // Advertisements.
    static void SystemChartboost_showInterestitial();
    static void SystemChartboost_showMoreGames();
    static void Samsung_AdStart(Text key);
    static void Samsung_ShowInterestitial(Text key);
    static void HayZap_ShowAD(Text key);
    static void HayZap_ShowVideo();
    static void HayZap_ShowIncentivizedAd();
    /// Counts its calls in a file, and is true once more than `interval` have gone by.
    static bool System_isShowAppsPromo(int interval);
    /// Opens the promotion page that suits the screen.
    static void System_AppsPromo();

    // The system.
    /// Removes a file of the writable directory.
    static void System_RemoveFile(Text name);
    static int System_MemoryUsed();
    static int System_MemoryFree();
    static int System_MemoryTotal();
    /// False when there is nobody to open it.
    static bool OpenUrl(Text url);
    static void System_OpenWebPage(Text url);
    static void System_ShowLoading();
    static void System_HideLoading();
    static bool System_CheckInternetConnection();
    /// The application's version code; 1 when it is not known.
    static float getVersionNumber();

    // The device.
    static TextLanguage GetLanguage() { return currentTextLanguage(); }
    /// 1 for a screen wider than 2:3, else 0.
    static int GetScreenType();
    static DeviceType GetDeviceType();
    /// "manufacturer/model", or "N/A".
    static std::string OS_GetDeviceName();
    /// The path of a file in the writable directory.
    static std::string GetDocumentFile(Text name);
    static bool Is_iOS() { return false; }
    static bool Is_Android() { return true; }
    static std::string GetBuildVersion() { return "1.0"; }
    static float getBuildNumber() { return 1; }
    static std::string getIdDevice() { return "VDODUURIEBREFULNZMEZZWJEBNLE"; }

    // HTTP and remote files.
    struct RemoteFileDoDownload {
        std::string key;
        std::string url;
        /// The file's name in the writable directory.
        std::string local;
    };
    using Keys = std::vector<std::string>;

    /// The outcome is raised on `HttpRequestGET` or `HttpRequestGETError`, with the tag.
    static void HttpRequestGET(Text tag, Text url);
    /// The outcome is ignored.
    static void HttpRequestPOST(Text tag, Text url, const char* data, int length);
    /// Makes a new queue of the files in an XML list, all or those with the given keys, and starts
    /// it. Answers how many were queued, or -1 when the list is missing.
    static int prepareRemoteFilesToDownload(Text xmlPath, const Keys& keys);
    /// Adds to the queue from a list in memory, and starts the next download.
    static int prepareRemoteFilesToDownload(const char* xmlText, int length, const Keys& keys);
    /// Starts the next download. With none left it raises `AssetManager_DownloadFinished` and
    /// answers true. It is for a listener of the outcome to call this again.
    static bool nextRemoteFilesToDownload();
    static int countRemoteFilesToDownload();
    static float progressRemoteFilesToDownload();
    static const RemoteFileDoDownload& currentFileToDownload() { return _currentFileToDownload; }
    /// Stores the data as the current entry's file. False when the key is another entry's, or the
    /// file could not be written.
    static bool saveCurrentFileDownloaded(Text key, const char* data, int length);
    /// Records the version of a file that has arrived.
    static void confirmDownloadedFile(Text key);

    // Services of other platforms. They do nothing here, and the game may call them all the same.
    static void SocialSystem_AuthPlayerAgain() {}
    static std::string SocialSystem_PlayerAlias() { return {}; }
    static bool SocialSystem_IsLocalPlayerAuthenticated() { return false; }
    static void SocialSystem_LeaderboardRequestBestRanks(Text /*leaderboardId*/) {}
    static void SocialSystem_AchievementsReset() {}
    static void SocialSystem_FacebookAlloc() {}
    static void SocialSystem_FacebookDealloc() {}
    static void SocialSystem_FacebookSetMessage(Text, Text, Text, Text, Text, Text, Text, Text) {}
    static void SocialSystem_FacebookPost() {}
    static bool SocialSystem_FacebookIsVisible() { return false; }
    static void SystemiAD_init() {}
    static void SystemiAD_show() {}
    static void SystemiAD_hide() {}
    static void SystemiAD_free() {}
    static void SystemiAD_isEnable() {}
    static int SystemiAD_height() { return 0; }
    static void SystemChartboost_init() {}
    static void SystemChartboost_free() {}
    static bool SystemChartboost_hasCacheInterestitial() { return false; }
    static void System_CheckInternetConnectionRun() {}
    static void System_OpenWebPageHTML(Text /*html*/) {}
    static void System_BurstlyInit() {}
    static void System_BurstlyShowAD() {}
    static void System_BurstlyShowInterestitialAD() {}
    static void SystemTestFlight_Checkpoint(Text /*name*/) {}
    static void SystemTestFlight_OpenFeedback() {}
    static void AdLooper_ShowAd() {}
    static void AdLooper_ShowXpromo(Text /*name*/) {}
    static void AdLooper_HideXpromo() {}
    static void AdLooper_RequestStrating() {}
    static void Flurry_startSession(Text /*key*/) {}
    static void Flurry_logEvent(Text /*event*/) {}
    static void Flurry_logEvent(Text /*event*/, Text /*parameter*/, Text /*value*/) {}
    static void Flurry_logEvent(Text event, Text parameter, int value) {
        Flurry_logEvent(event, parameter, std::to_string(value));
    }
    /// A registry variable holds an int, a float, a text or a block of bytes.
    template <class... Value>
    static void RegistryCreateVariable(Text /*name*/, const Value&...) {}
    template <class... Value>
    static void RegistrySetVariable(Text /*name*/, const Value&...) {}
    template <class... Value>
    static void RegistryGetVariable(Text /*name*/, Value&&...) {}
    static void RegistryRemoveVariable(Text /*name*/) {}

private:
    using Versions = std::map<std::string, int, std::less<>>;

    platform();
    ~platform();

    static platform _instance;
    static std::vector<RemoteFileDoDownload> _remoteFilesToDownload;
    static size_t _indexFilesToDownload;
    static RemoteFileDoDownload _currentFileToDownload;
    /// The versions on the device, and the newer ones that the list announced.
    static Versions _currentFilesDownloaded;
    static Versions _tempCurrentFilesDownloaded;
};

}  // namespace frw
