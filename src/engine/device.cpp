#include "engine/device.h"

#include <array>

namespace engine {
namespace {

std::string askForText(const JavaMethod& method) {
    const std::optional<JavaValue> answer = host().callStatic(method, {});
    const std::string* text = answer ? std::get_if<std::string>(&*answer) : nullptr;
    return text ? *text : std::string();
}

}  // namespace

std::string languageCode() {
    return askForText(java::kLanguageCode);
}

std::string localeDescription() {
    return askForText(java::kLocale);
}

void messageBox(std::string_view message, std::string_view title) {
    const std::array<JavaValue, 2> arguments = {std::string(title), std::string(message)};
    host().callStatic(java::kShowAlert, arguments);
}

}  // namespace engine
