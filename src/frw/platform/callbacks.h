#pragma once

#include <string>

/// The answers of the online services. A host calls these on the frame thread, and each raises its
/// channels at once.
namespace frw::answers {

void signedIn();
void signedOut();
void signInFailed();
void googlePlaySignedIn();
void googlePlaySignInFailed();

void scoreReported();
void scoreRefused();
void rankArrived(int rank);
void firstRankArrived(float score, const std::string& name);
void achievementUnlocked(const std::string& id);
void achievementRefused(const std::string& id);

void cloudDataArrived();
void cloudDataUploaded();
void cloudThrottled();
void cloudDataStored();

void posted();
void postFailed();

void adCoveredScreen();
void adDismissed();
void interstitialFailed();
void videoAdFailed();
/// These two raise the channel of the opposite name.
void videoAdShown();
void videoAdHidden();

void videoAdClicked();

/// What the social network knows this application by; empty before the engine runs.
std::string socialApplicationId();

/// The texts that the social network's wrapper asks for when it posts. Nothing fills them.
enum class PostText {
    Message,
    Caption,
    ApplicationLink,
    Description,
    ImageLink,
    PropertyName,
    PropertyText,
    PropertyLink
};
const std::string& postText(PostText text);

}  // namespace frw::answers
