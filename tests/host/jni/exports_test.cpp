/*
 * Checks that the names defined in the library's dynamic symbol table are exactly those on a fixed
 * list. One set holds the names written down here, the other is read line by line from the output
 * of nm, and a single comparison fails on a name too many as well as on one too few. Both sides
 * are sets, so neither the order of the list nor that of nm's output matters.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

/// Everything that libvexoria.so shows: what Java loads it by, and the natives that Java calls.
const std::set<std::string>& expectedExports() {
    // Java finds an unregistered native by a name made of Java_, the package and class with
    // underscores for dots, and the method: com.wyndmoor.engine.Native.step becomes
    // Java_com_wyndmoor_engine_Native_step. Renaming or moving such a method therefore changes its
    // entry here. The set is built on the first call and lives until the process ends, which keeps
    // the returned reference valid.
    static const std::set<std::string> names = {
        "JNI_OnLoad",
        "Java_com_wyndmoor_engine_Native_setDirectories",
        "Java_com_wyndmoor_engine_Native_onRendererInit",
        "Java_com_wyndmoor_engine_Native_step",
        "Java_com_wyndmoor_engine_Native_draw",
        "Java_com_wyndmoor_engine_Native_touch",
        "Java_com_wyndmoor_engine_Native_backKey",
        "Java_com_wyndmoor_engine_Native_accelerate",
        "Java_com_wyndmoor_engine_Native_enterBackground",
        "Java_com_wyndmoor_engine_Native_enterForeground",
        "Java_com_wyndmoor_google_GameCenter_onGooglePlayOnSignInFailed",
        "Java_com_wyndmoor_google_GameCenter_onGooglePlayOnSignInSucceeded",
        "Java_com_wyndmoor_google_GameCenter_onGooglePlayAchievementsError",
        "Java_com_wyndmoor_google_GameCenter_onGooglePlayOnAchievementsUnLock",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLoginStarted",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLoginCanceled",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmUserLoggedIn",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmUserLoggedOut",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardFailed",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardDone",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLeaderboardGetRank",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLeaderboardGetFirstRank",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmAchievementsError",
        "Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmAchievementsUnLock",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleLoginStarted",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleLoginCanceled",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleUserLoggedIn",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleUserLoggedOut",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleSetScoreLeaderboardFailed",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleSetScoreLeaderboardDone",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleLeaderboardGetRank",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleLeaderboardGetFirstRank",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleAchievementsError",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleAchievementsUnLock",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncNewCloudData",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncDataUploadedToCloud",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncThrottled",
        "Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncDiskWriteComplete",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostError",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostDone",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbLeaderboardRank",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostMessage",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostCaption",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostURLApplication",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostDescription",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostURLImage",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostProp1Name",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostProp1Text",
        "Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostProp1Href",
        "Java_com_wyndmoor_platform_Platform_onFacebookID",
        "Java_com_wyndmoor_platform_Platform_onAdViewPresentScreen",
        "Java_com_wyndmoor_platform_Platform_onDismissScreen",
        "Java_com_wyndmoor_platform_Platform_onAdViewShowed",
        "Java_com_wyndmoor_platform_Platform_onChartboostPresentScreen",
        "Java_com_wyndmoor_platform_Platform_onChartboostFailToLoadInterstitial",
        "Java_com_wyndmoor_chartboost_ChartboostEx_onChartboostFailToLoadInterstitial",
        "Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapFailToLoadAd",
        "Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapShowAd",
        "Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapHideAd",
        "Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapClickAd",
        "Java_com_wyndmoor_wrapperx_WrapperX_onPostDone",
        "Java_com_wyndmoor_wrapperx_WrapperX_onPostError",
    };
    return names;
}

// Gathers the last word of each line that nm prints. If nothing can be read the result is empty,
// which cannot equal the expected set, so a failed run of nm shows as a failing test.
std::set<std::string> definedDynamicSymbols(const std::string& library) {
    // -D reads the dynamic table, the one the loader uses, and --defined-only leaves out what the
    // library merely imports, such as functions of the C library.
    const std::string command = "nm -D --defined-only " + library;
    // A null from popen is not passed to pclose, and the loop below tests for it before reading.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::set<std::string> names;
    std::array<char, 512> line{};
    while (pipe && std::fgets(line.data(), line.size(), pipe.get())) {
        std::string text(line.data());
        // One past the last character that is not a newline is where the cut starts. For a bare
        // newline the search gives npos, and adding one wraps to 0, which clears the text.
        text.erase(text.find_last_not_of('\n') + 1);
        // In "0000000000001a40 T JNI_OnLoad" the last space stands before the name. Without a
        // space rfind gives npos, and npos + 1 is 0, so the whole line is taken.
        names.insert(text.substr(text.rfind(' ') + 1));
    }
    return names;
}

TEST(Library, ShowsItsEntriesAndNothingElse) {
    EXPECT_EQ(definedDynamicSymbols(VEXORIA_LIBRARY), expectedExports());
}

}  // namespace
