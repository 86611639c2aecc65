/*
 * Maps the host's language code, and for two languages its locale description as well, to one
 * enumerator, with English for whatever is left.
 */
#include "frw/text/language.h"

#include <string>
#include <utility>

#include "engine/device.h"

namespace {

bool localeHas(std::string_view region) {
    return engine::localeDescription().find(region) != std::string::npos;
}

}  // namespace

TextLanguage currentTextLanguage() {
    using enum TextLanguage;
    static constexpr std::pair<std::string_view, TextLanguage> kCodes[] = {
        {"zh", Chinese},  {"fr", French}, {"it", Italian},  {"de", German},
        {"ru", Russian},  {"ko", Korean}, {"ja", Japanese}, {"hu", Hungarian},
        {"ro", Romanian}, {"pl", Polish}, {"nl", Dutch}};
    const std::string code = engine::languageCode();
    // Only Spanish and Portuguese depend on the region: "es" with a locale holding "_US" gives
    // SpanishAmerican, while "es" with "_MX" gives Spanish.
    if (code == "es") return localeHas("_AR") || localeHas("_US") ? SpanishAmerican : Spanish;
    if (code == "pt") return localeHas("_BR") ? PortugueseBrazilian : Portuguese;
    for (const auto& [known, language] : kCodes)
        if (code == known) return language;
    return English;
}
