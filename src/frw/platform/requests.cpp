// What the platform asks of the Java side.

#include "frw/platform/java_call.h"
#include "frw/platform/platform.h"

namespace frw {
namespace {

// These objects hold just a class path. Methods are found by the name in the literal and by a
// signature built from the C++ argument and result types, so changing a parameter's type here
// changes which Java method is looked up.
constexpr java::Class kPlatform{java::kPlatformClass};
constexpr java::Class kCloud{"com/wyndmoor/amazon/GameCircle"};
constexpr java::Class kVideoAds{"com/wyndmoor/hayzap/HayZapWrapper"};

}  // namespace

// The result of call() is dropped, here and in the other void requests, so a missing Java method
// goes unnoticed by the caller.
void platform::SocialSystem_Connect() {
    kPlatform.call("SocialSystem_Connect");
}

// The Java name differs from the C++ one here, as it does for the cloud map and Chartboost
// requests, so the literals can't be derived from the function names.
void platform::SocialSystem_Panel() {
    kPlatform.call("SocialSystem_ShowDashboard");
}

bool platform::SocialSystem_IsConnectedAndLogged() {
    // ask() is also empty when the answer holds another type than the one asked for, so false
    // covers that case too.
    return kPlatform.ask<bool>("SocialSystem_IsConnectedAndLogged").value_or(false);
}

void platform::SocialSystem_LeaderboardReportScore(int score, Text leaderboardId) {
    // The Java method takes the id first, giving the signature "(Ljava/lang/String;I)V". Passing
    // the arguments in the C++ order would ask for "(ILjava/lang/String;)V", a different method.
    kPlatform.call("SocialSystem_LeaderboardReportScore", leaderboardId, score);
}

void platform::SocialSystem_LeaderboardRequestRank(Text leaderboardId) {
    kPlatform.call("SocialSystem_LeaderboardRequestRank", leaderboardId);
}

void platform::SocialSystem_LeaderboardRequestFirstRank(Text leaderboardId) {
    kPlatform.call("SocialSystem_LeaderboardRequestFirstRank", leaderboardId);
}

void platform::SocialSystem_LeaderboardShow(Text leaderboardId) {
    kPlatform.call("SocialSystem_LeaderboardShow", leaderboardId);
}

void platform::SocialSystem_LeaderboardShowAlways(Text leaderboardId) {
    kPlatform.call("SocialSystem_LeaderboardShowAlways", leaderboardId);
}

void platform::SocialSystem_AchievementsShow() {
    kPlatform.call("SocialSystem_AchievementsShow");
}

// A call with 50 percent sends the same request as one with 100, so the caller decides when an
// achievement is complete.
void platform::SocialSystem_AchievementsSubmit(Text achievementId, double /*percent*/) {
    kPlatform.call("SocialSystem_AchievementsSubmit", achievementId);
}

void platform::SocialSystem_CloudSync() {
    kCloud.call("SocialSystem_CloudSync");
}

void platform::SocialSystem_CloudFlush() {
    kCloud.call("SocialSystem_CloudFlush");
}

int platform::SocialSystem_CloudGetHighestNumberInt(Text key) {
    // Looks for "(Ljava/lang/String;)I". A stored 0 and a failed request give the same answer.
    return kCloud.ask<int>("SocialSystem_CloudGetHighestNumberInt", key).value_or(0);
}

void platform::SocialSystem_CloudSetHighestNumberInt(Text key, int value) {
    kCloud.call("SocialSystem_CloudSetHighestNumberInt", key, value);
}

// The default of 0 matters most here: to a caller that keeps the smallest value, it looks like a
// very low record and not like an absent one.
int platform::SocialSystem_CloudGetLowestNumberInt(Text key) {
    return kCloud.ask<int>("SocialSystem_CloudGetLowestNumberInt", key).value_or(0);
}

void platform::SocialSystem_CloudSetLowestNumberInt(Text key, int value) {
    kCloud.call("SocialSystem_CloudSetLowestNumberInt", key, value);
}

int platform::SocialSystem_CloudGetLatestNumberInt(Text key) {
    return kCloud.ask<int>("SocialSystem_CloudGetLatestNumberInt", key).value_or(0);
}

void platform::SocialSystem_CloudSetLatestNumberInt(Text key, int value) {
    kCloud.call("SocialSystem_CloudSetLatestNumberInt", key, value);
}

float platform::SocialSystem_CloudGetHighestNumberFloat(Text key) {
    return kCloud.ask<float>("SocialSystem_CloudGetHighestNumberFloat", key).value_or(0);
}

void platform::SocialSystem_CloudSetHighestNumberFloat(Text key, float value) {
    // The value has to stay a float to be written as "F" in the signature. typeCode has no case
    // for double, which would fall through to the code for a string.
    kCloud.call("SocialSystem_CloudSetHighestNumberFloat", key, value);
}

float platform::SocialSystem_CloudGetLowestNumberFloat(Text key) {
    return kCloud.ask<float>("SocialSystem_CloudGetLowestNumberFloat", key).value_or(0);
}

void platform::SocialSystem_CloudSetLowestNumberFloat(Text key, float value) {
    kCloud.call("SocialSystem_CloudSetLowestNumberFloat", key, value);
}

float platform::SocialSystem_CloudGetLatestNumberFloat(Text key) {
    return kCloud.ask<float>("SocialSystem_CloudGetLatestNumberFloat", key).value_or(0);
}

void platform::SocialSystem_CloudSetLatestNumberFloat(Text key, float value) {
    kCloud.call("SocialSystem_CloudSetLatestNumberFloat", key, value);
}

std::string platform::SocialSystem_CloudGetString(Text key) {
    return kCloud.ask<std::string>("SocialSystem_CloudGetString", key).value_or("");
}

void platform::SocialSystem_CloudSetString(Text key, Text value) {
    kCloud.call("SocialSystem_CloudSetString", key, value);
}

// No C++ state records which map is open, so pairing this with SocialSystem_CloudCloseMap is up to
// the caller.
void platform::SocialSystem_CloudOpenMap(Text name) {
    kCloud.call("SocialSystem_OpenGameDataMap", name);
}

void platform::SocialSystem_CloudCloseMap() {
    kCloud.call("SocialSystem_CloseGameDataMap");
}

void platform::SystemChartboost_showInterestitial() {
    kPlatform.call("System_ChartboostShowInterestitial");
}

void platform::SystemChartboost_showMoreGames() {
    kPlatform.call("System_ChartboostShowMoreGames");
}

void platform::Samsung_AdStart(Text key) {
    kPlatform.call("Samsung_AdStart", key);
}

void platform::Samsung_ShowInterestitial(Text key) {
    kPlatform.call("Samsung_ShowInterestitial", key);
}

void platform::HayZap_ShowAD(Text key) {
    kVideoAds.call("showAD", key);
}

void platform::HayZap_ShowVideo() {
    kVideoAds.call("showVideo");
}

void platform::HayZap_ShowIncentivizedAd() {
    kVideoAds.call("showIncentivizedAd");
}

void platform::System_RemoveFile(Text name) {
    // The Java side receives the full path, not the bare name: "promo.bin" is sent as the writable
    // path, a slash and "promo.bin".
    kPlatform.call("System_RemoveFile", GetDocumentFile(name));
}

int platform::System_MemoryUsed() {
    return kPlatform.ask<int>("System_MemoryUsed").value_or(0);
}

int platform::System_MemoryFree() {
    return kPlatform.ask<int>("System_MemoryFree").value_or(0);
}

int platform::System_MemoryTotal() {
    return kPlatform.ask<int>("System_MemoryTotal").value_or(0);
}

bool platform::OpenUrl(Text url) {
    // The Java method is called as void, so true means that the call could be made, not that a
    // page was opened.
    return kPlatform.call("OpenUrl", url);
}

void platform::System_OpenWebPage(Text url) {
    kPlatform.call("System_OpenWebPage", url);
}

void platform::System_ShowLoading() {
    kPlatform.call("System_ShowLoading");
}

void platform::System_HideLoading() {
    kPlatform.call("System_HideLoading");
}

bool platform::System_CheckInternetConnection() {
    // Java answers this one with an int, so it is asked for as "()I"; asking for a bool would look
    // up "()Z" instead. Zero, a negative number and a missing method all count as no connection.
    return kPlatform.ask<int>("System_CheckInternetConnection").value_or(0) > 0;
}

float platform::getVersionNumber() {
    // A float holds whole numbers exactly up to 16777216; a version code of 16777217 would come
    // out as 16777216.
    return static_cast<float>(kPlatform.ask<int>("System_GetVersionCode").value_or(1));
}

}  // namespace frw
