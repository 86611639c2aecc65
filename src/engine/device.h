#pragma once

#include <string>
#include <string_view>

#include "engine/host.h"

namespace engine {

/// The methods that the engine itself calls on the Java side.
namespace java {
inline constexpr std::string_view kDeviceClass = "com/wyndmoor/engine/Device";
inline constexpr JavaMethod kLanguageCode{kDeviceClass, "languageCode", "()Ljava/lang/String;"};
inline constexpr JavaMethod kLocale{kDeviceClass, "localeDescription", "()Ljava/lang/String;"};
/// Takes the title, then the message.
inline constexpr JavaMethod kShowAlert{kDeviceClass, "showAlert",
                                       "(Ljava/lang/String;Ljava/lang/String;)V"};
/// Called once the director has ended: the application should close.
inline constexpr JavaMethod kFinish{kDeviceClass, "finish", "()V"};
}  // namespace java

/// Two letters, such as "pt"; empty when the host does not say.
std::string languageCode();
/// Such as "pt_BR"; empty when the host does not say.
std::string localeDescription();

/// Has the host show an alert box, and returns at once.
void messageBox(std::string_view message, std::string_view title);

}  // namespace engine
