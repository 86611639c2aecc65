// The answers of the Java side's service wrappers. Each is a thin wrapper over a plain function
// of the framework, which the desktop program calls as well.

#include <jni.h>

#include <string>

#include "frw/platform/callbacks.h"
#include "host/jni/java_strings.h"

using namespace host::jni;
namespace answers = frw::answers;

namespace {

/// A null string arrives as an empty one.
std::string text(JNIEnv* env, jstring string) {
    // A string that could not be read arrives empty as well, since `readJavaString` gives nothing
    // in both cases.
    return readJavaString(env, string).value_or("");
}

// Google Play names an achievement by text, the Swarm and GameCircle wrappers by number, and the
// same answers serve all three. The number is written out plainly, so that 42 arrives as "42".
std::string decimal(jint value) {
    return std::to_string(value);
}

}  // namespace

extern "C" {

// com.wyndmoor.google.GameCenter
JNIEXPORT void JNICALL Java_com_wyndmoor_google_GameCenter_onGooglePlayOnSignInFailed(JNIEnv*,
                                                                                      jobject) {
    // The JNI finds a native by its exported name, which spells out the package, the class and the
    // method. Changing even the case of one letter on this side alone would leave Java with an
    // UnsatisfiedLinkError when it calls.
    answers::googlePlaySignInFailed();
}

// Google Play has sign-in answers of its own, apart from the `signedIn` and `signInFailed` that
// Swarm and GameCircle share.
JNIEXPORT void JNICALL Java_com_wyndmoor_google_GameCenter_onGooglePlayOnSignInSucceeded(JNIEnv*,
                                                                                         jobject) {
    answers::googlePlaySignedIn();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_google_GameCenter_onGooglePlayAchievementsError(
    JNIEnv* env, jobject, jstring id) {
    // The id goes on as Java gave it; a null one is passed on as empty text rather than dropped.
    answers::achievementRefused(text(env, id));
}

JNIEXPORT void JNICALL Java_com_wyndmoor_google_GameCenter_onGooglePlayOnAchievementsUnLock(
    JNIEnv* env, jobject, jstring id) {
    answers::achievementUnlocked(text(env, id));
}

// com.wyndmoor.swarmwrapper.SwarmWrapper
JNIEXPORT void JNICALL Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLoginStarted(JNIEnv*,
                                                                                       jobject) {}

// Cancelling is answered as a failed sign-in, with nothing to tell the two apart. The start of a
// login, just above, is not passed on.
JNIEXPORT void JNICALL Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLoginCanceled(JNIEnv*,
                                                                                        jobject) {
    answers::signInFailed();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmUserLoggedIn(JNIEnv*,
                                                                                       jobject) {
    answers::signedIn();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmUserLoggedOut(JNIEnv*,
                                                                                        jobject) {
    answers::signedOut();
}

// No reason and no score come with the failure, so the answer cannot say which report was refused.
JNIEXPORT void JNICALL
Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardFailed(JNIEnv*, jobject) {
    answers::scoreRefused();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmSetScoreLeaderboardDone(JNIEnv*, jobject) {
    answers::scoreReported();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLeaderboardGetRank(JNIEnv*, jobject, jint rank) {
    answers::rankArrived(rank);
}

// Score and name come in one call, so nothing has to be kept between two. With a null name the
// score is still delivered, beside an empty text.
JNIEXPORT void JNICALL Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmLeaderboardGetFirstRank(
    JNIEnv* env, jobject, jfloat score, jstring name) {
    answers::firstRankArrived(score, text(env, name));
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmAchievementsError(JNIEnv*, jobject, jint id) {
    answers::achievementRefused(decimal(id));
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_swarmwrapper_SwarmWrapper_onSwarmAchievementsUnLock(JNIEnv*, jobject, jint id) {
    answers::achievementUnlocked(decimal(id));
}

// com.wyndmoor.amazon.GameCircle
JNIEXPORT void JNICALL Java_com_wyndmoor_amazon_GameCircle_onGameCircleLoginStarted(JNIEnv*,
                                                                                    jobject) {
    answers::signedIn();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_amazon_GameCircle_onGameCircleLoginCanceled(JNIEnv*,
                                                                                     jobject) {
    // The same answer as for a cancelled Swarm login; the service it came from is not passed on.
    answers::signInFailed();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_amazon_GameCircle_onGameCircleUserLoggedIn(JNIEnv*,
                                                                                    jobject) {
    answers::signedIn();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_amazon_GameCircle_onGameCircleUserLoggedOut(JNIEnv*,
                                                                                     jobject) {
    answers::signedOut();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_amazon_GameCircle_onGameCircleSetScoreLeaderboardFailed(JNIEnv*, jobject) {
    // GameCircle's leaderboard entries reach the same answers as Swarm's, with the same arguments,
    // so a change to one of those answers touches both services.
    answers::scoreRefused();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_amazon_GameCircle_onGameCircleSetScoreLeaderboardDone(JNIEnv*, jobject) {
    answers::scoreReported();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_amazon_GameCircle_onGameCircleLeaderboardGetRank(JNIEnv*, jobject, jint rank) {
    answers::rankArrived(rank);
}

JNIEXPORT void JNICALL Java_com_wyndmoor_amazon_GameCircle_onGameCircleLeaderboardGetFirstRank(
    JNIEnv* env, jobject, jfloat score, jstring name) {
    answers::firstRankArrived(score, text(env, name));
}

JNIEXPORT void JNICALL Java_com_wyndmoor_amazon_GameCircle_onGameCircleAchievementsError(JNIEnv*,
                                                                                         jobject,
                                                                                         jint id) {
    answers::achievementRefused(decimal(id));
}

JNIEXPORT void JNICALL Java_com_wyndmoor_amazon_GameCircle_onGameCircleAchievementsUnLock(JNIEnv*,
                                                                                          jobject,
                                                                                          jint id) {
    answers::achievementUnlocked(decimal(id));
}

// The four Whispersync entries have answers that no other service here uses. Each is a bare
// signal: the new cloud data itself does not come through this call.
JNIEXPORT void JNICALL
Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncNewCloudData(JNIEnv*, jobject) {
    answers::cloudDataArrived();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncDataUploadedToCloud(JNIEnv*, jobject) {
    answers::cloudDataUploaded();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncThrottled(JNIEnv*, jobject) {
    answers::cloudThrottled();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_amazon_GameCircle_onGameCircleWhispersyncDiskWriteComplete(JNIEnv*, jobject) {
    answers::cloudDataStored();
}

// com.wyndmoor.facebookwrapper.FacebookWrapper
JNIEXPORT void JNICALL Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostError(JNIEnv*,
                                                                                       jobject) {
    answers::postFailed();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostDone(JNIEnv*,
                                                                                      jobject) {
    answers::posted();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbLeaderboardRank(JNIEnv*, jobject, jint rank) {
    // Facebook's rank joins those of Swarm and GameCircle in one answer, which gets the number but
    // not its source.
    answers::rankArrived(rank);
}

// This entry and those after it, down to `onFacebookID`, work the other way round: Java asks and
// the library returns a string. `newJavaString` makes a local reference, which the JNI releases
// after handing it to Java, so nothing is freed here. When the string cannot be made, Java
// receives null and no exception.
JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostMessage(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::Message));
}

JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostCaption(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::Caption));
}

JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostURLApplication(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::ApplicationLink));
}

JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostDescription(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::Description));
}

JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostURLImage(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::ImageLink));
}

// A property takes three calls, for its name, its text and its link, as each returns one string.
// Nothing here ties the three together, so they agree only as far as `postText` does between
// calls.
JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostProp1Name(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::PropertyName));
}

JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostProp1Text(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::PropertyText));
}

JNIEXPORT jstring JNICALL
Java_com_wyndmoor_facebookwrapper_FacebookWrapper_onFbPostProp1Href(JNIEnv* env, jobject) {
    return newJavaString(env, answers::postText(answers::PostText::PropertyLink));
}

// com.wyndmoor.platform.Platform
JNIEXPORT jstring JNICALL Java_com_wyndmoor_platform_Platform_onFacebookID(JNIEnv* env, jobject) {
    // Comes from `socialApplicationId` and not from `postText`, though it reaches Java in the same
    // way and can be null likewise.
    return newJavaString(env, answers::socialApplicationId());
}

JNIEXPORT void JNICALL Java_com_wyndmoor_platform_Platform_onAdViewPresentScreen(JNIEnv*, jobject) {
    answers::adCoveredScreen();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_platform_Platform_onDismissScreen(JNIEnv*, jobject) {
    answers::adDismissed();
}

// Nothing is passed on here. The empty body still has to be exported, or Java's call would find no
// native.
JNIEXPORT void JNICALL Java_com_wyndmoor_platform_Platform_onAdViewShowed(JNIEnv*, jobject) {}

JNIEXPORT void JNICALL Java_com_wyndmoor_platform_Platform_onChartboostPresentScreen(JNIEnv*,
                                                                                     jobject) {
    // The same answer as for `onAdViewPresentScreen`, so one handler serves both kinds of ad.
    answers::adCoveredScreen();
}

JNIEXPORT void JNICALL
Java_com_wyndmoor_platform_Platform_onChartboostFailToLoadInterstitial(JNIEnv*, jobject) {
    // Two Java classes export this failure, here and just below, and both forward to one answer.
    // Repeats are not filtered: if both report, the answer is given twice.
    answers::interstitialFailed();
}

// com.wyndmoor.chartboost.ChartboostEx
JNIEXPORT void JNICALL
Java_com_wyndmoor_chartboost_ChartboostEx_onChartboostFailToLoadInterstitial(JNIEnv*, jobject) {
    answers::interstitialFailed();
}

// com.wyndmoor.hayzap.HayZapWrapper
JNIEXPORT void JNICALL Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapFailToLoadAd(JNIEnv*,
                                                                                   jobject) {
    // The class is spelled HayZap and its methods HeyZap. Both spellings are part of the exported
    // names and must match the Java side as they stand.
    answers::videoAdFailed();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapShowAd(JNIEnv*, jobject) {
    answers::videoAdShown();
}

// No order is enforced between showing, hiding and clicking: a hide with no show before it is
// passed on all the same.
JNIEXPORT void JNICALL Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapHideAd(JNIEnv*, jobject) {
    answers::videoAdHidden();
}

JNIEXPORT void JNICALL Java_com_wyndmoor_hayzap_HayZapWrapper_onHeyZapClickAd(JNIEnv*, jobject) {
    answers::videoAdClicked();
}

// com.wyndmoor.wrapperx.WrapperX
JNIEXPORT void JNICALL Java_com_wyndmoor_wrapperx_WrapperX_onPostDone(JNIEnv*, jobject) {
    answers::posted();
}

// Ends in the same answer as a failed Facebook post, as `onPostDone` does for a successful one.
JNIEXPORT void JNICALL Java_com_wyndmoor_wrapperx_WrapperX_onPostError(JNIEnv*, jobject) {
    answers::postFailed();
}

}  // extern "C"
