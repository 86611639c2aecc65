/*
 * Translates answers of online services into runs of callback channels. Values are written into a
 * channel before it runs, since its receivers are called at once. General channels run before the
 * ones specific to a service, and the answers about covering ads go to the director instead.
 */
#include "frw/platform/callbacks.h"

#include <array>

#include "engine/engine.h"
#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/core/settings.h"

namespace frw::answers {
namespace {

using Channel = callback::manager;

// Replaces the whole list, so no string of an earlier answer remains.
void raise(Channel* channel, const std::string& text) {
    channel->strings = {text};
    channel->run();
}

}  // namespace

void signedIn() {
    Channel::SocialConnected()->run();
}

void signedOut() {
    Channel::SocialLogout()->run();
}

void signInFailed() {
    // A failed sign-in counts as signed out too, and the logout channel runs before the error.
    Channel::SocialLogout()->run();
    Channel::SocialErrorConnected()->run();
}

void googlePlaySignedIn() {
    // Listeners to the general channel hear of the sign-in first, then those of Google Play.
    signedIn();
    Channel::OnGooglePlayOnSignInSucceeded()->run();
}

void googlePlaySignInFailed() {
    signInFailed();
    Channel::OnGooglePlayOnSignInFailed()->run();
}

void scoreReported() {
    Channel::SocialLeaderboardReportDone()->run();
}

void scoreRefused() {
    Channel::SocialLeaderboardReportError()->run();
}

void rankArrived(int rank) {
    Channel::SocialLeaderboardRequestRank()->ints[0] = rank;
    Channel::SocialLeaderboardRequestRank()->run();
}

void firstRankArrived(float score, const std::string& name) {
    Channel* channel = Channel::SocialLeaderboardRequestFirstRankDone();
    // Must precede `raise`, which runs the channel.
    channel->floats[0] = score;
    raise(channel, name);
}

void achievementUnlocked(const std::string& id) {
    raise(Channel::SocialAchievementUnlock(), id);
}

void achievementRefused(const std::string& id) {
    raise(Channel::SocialAchievementError(), id);
}

void cloudDataArrived() {
    Channel::Amazon_WhisperSync_NewCloudData()->run();
}

void cloudDataUploaded() {
    Channel::Amazon_WhisperSync_DataUploadedToCloud()->run();
}

void cloudThrottled() {
    Channel::Amazon_WhisperSync_Throttled()->run();
}

void cloudDataStored() {
    Channel::Amazon_WhisperSync_DiskWriteComplete()->run();
}

void posted() {
    Channel::SocialFacebookPost()->run();
}

void postFailed() {
    Channel::SocialFacebookErrorPost()->run();
}

void adCoveredScreen() {
    // An ad may come or go while there is no director; then there is nothing to pause.
    if (auto* director = core::director::getInstance()) director->Pause();
}

void adDismissed() {
    if (auto* director = core::director::getInstance()) director->Resume();
}

void interstitialFailed() {
    Channel::OnChartBoostDidFailToLoadInterstitial()->run();
}

void videoAdFailed() {
    Channel::HeyZap_OnFailedToShowAD()->run();
}

void videoAdShown() {
    Channel::HeyZap_HideAD()->run();
}

void videoAdHidden() {
    Channel::HeyZap_ShowAD()->run();
}

void videoAdClicked() {
    Channel::HeyZap_ClickAD()->run();
}

std::string socialApplicationId() {
    // Checked first, so that the setting is read only once the engine exists.
    if (!engine::Engine::instance()) return {};
    return setting("social.applicationId");
}

const std::string& postText(PostText text) {
    // One empty string for each enumerator, 8 in all. The size relies on `PropertyLink` staying
    // last; a value beyond it makes `at` throw. Being static, the array keeps the returned
    // reference valid after the call.
    static const std::array<std::string, size_t(PostText::PropertyLink) + 1> texts;
    return texts.at(size_t(text));
}

}  // namespace frw::answers
