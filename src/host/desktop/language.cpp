/*
 * Reduces a locale name to a lower-case two-letter code and the name without its encoding and
 * modifier. The environment's names and the player's own both pass through languageOfLocale, which
 * returns an empty Language for a name it rejects.
 */
#include "host/desktop/language.h"

#include <cctype>

namespace desktop {
namespace {

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

Language languageOfLocale(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    const bool twoLetters = locale.size() >= 2 && isLetter(locale[0]) && isLetter(locale[1]) &&
                            (locale.size() == 2 || locale[2] == '_');
    if (!twoLetters) return {};
    return {lowered(locale.substr(0, 2)), std::string(locale)};
}

Language languageOfEnvironment(const Environment& environment) {
    // The first non-empty value decides even when it names no language: LC_ALL=C hides LANG=pt_BR.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const std::string value = environment(variable); !value.empty())
            return languageOfLocale(value);
    return {};
}

Language chosenLanguage(std::string_view asked, const Language& locale) {
    Language chosen = languageOfLocale(asked);
    // Asked for "pt" under a pt_BR locale, the description becomes "pt_BR", while "pt_PT" keeps
    // its own region.
    if (chosen.description.size() == 2 && chosen.code == locale.code)
        chosen.description = locale.description;
    return chosen;
}

}  // namespace desktop
