/*
 * Registers, for a fixed table of static Java methods, handlers on the desktop host that pass the
 * game's calls on to the online services. Class, name and signature together make up an entry, and
 * a method outside the table gets no handler here.
 */
#include "drive/services.h"

#include <array>

#include "frw/platform/java_call.h"

namespace drive {
namespace {

constexpr std::string_view kPlatform = frw::java::kPlatformClass;
constexpr std::string_view kVideoAds = "com/wyndmoor/hayzap/HayZapWrapper";
constexpr std::string_view kText = "(Ljava/lang/String;)V";
constexpr std::string_view kNothing = "()V";

// The methods that the services answer, as the desktop program hands them over.
constexpr std::array kMethods = {
    engine::JavaMethod{kPlatform, "SocialSystem_Connect", kNothing},
    engine::JavaMethod{kPlatform, "SocialSystem_IsConnectedAndLogged", "()Z"},
    engine::JavaMethod{kPlatform, "SocialSystem_ShowDashboard", kNothing},
    engine::JavaMethod{kPlatform, "SocialSystem_LeaderboardReportScore", "(Ljava/lang/String;I)V"},
    engine::JavaMethod{kPlatform, "SocialSystem_LeaderboardRequestRank", kText},
    engine::JavaMethod{kPlatform, "SocialSystem_LeaderboardRequestFirstRank", kText},
    engine::JavaMethod{kPlatform, "SocialSystem_LeaderboardShow", kText},
    engine::JavaMethod{kPlatform, "SocialSystem_LeaderboardShowAlways", kText},
    engine::JavaMethod{kPlatform, "SocialSystem_AchievementsShow", kNothing},
    engine::JavaMethod{kPlatform, "SocialSystem_AchievementsSubmit", kText},
    engine::JavaMethod{kPlatform, "System_CheckInternetConnection", "()I"},
    engine::JavaMethod{kPlatform, "OpenUrl", kText},
    engine::JavaMethod{kPlatform, "System_OpenWebPage", kText},
    engine::JavaMethod{kPlatform, "System_RemoveFile", kText},
    engine::JavaMethod{kPlatform, "System_ShowLoading", kNothing},
    engine::JavaMethod{kPlatform, "System_HideLoading", kNothing},
    engine::JavaMethod{kPlatform, "System_GetVersionCode", "()I"},
    engine::JavaMethod{kPlatform, "System_ChartboostShowInterestitial", kNothing},
    engine::JavaMethod{kPlatform, "System_ChartboostShowMoreGames", kNothing},
    engine::JavaMethod{kPlatform, "Samsung_AdStart", kText},
    engine::JavaMethod{kPlatform, "Samsung_ShowInterestitial", kText},
    engine::JavaMethod{kVideoAds, "showAD", kText},
    engine::JavaMethod{kVideoAds, "showVideo", kNothing},
    engine::JavaMethod{kVideoAds, "showIncentivizedAd", kNothing},
};

}  // namespace

// The handlers hold the services by reference, so the services must live for as long as the host
// may call them. Each handler keeps its own copy of the method it answers for.
void answerServices(desktop::DesktopHost& host, host::services::OnlineServices& services) {
    for (const engine::JavaMethod& method : kMethods)
        host.answer(method, [&services, method](std::span<const engine::JavaValue> arguments) {
            // When the services give no result, the host still gets a value, a default JavaValue.
            return services.callStatic(method, arguments).value_or(engine::JavaValue());
        });
}

}  // namespace drive
