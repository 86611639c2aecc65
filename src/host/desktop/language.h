#pragma once

#include <string>
#include <string_view>

#include "host/desktop/environment.h"

namespace desktop {

/// What the game is told of the player's language.
struct Language {
    std::string code;         // two letters, such as "pt"; empty when unknown
    std::string description;  // such as "pt_BR"; empty when unknown

    bool operator==(const Language&) const = default;
};

/// From a locale name such as "pt_BR.UTF-8@euro". The C locale, and anything that does not start
/// with two letters, says nothing.
Language languageOfLocale(std::string_view locale);

/// The language of the messages' locale, as the C library chooses it: LC_ALL, then LC_MESSAGES,
/// then LANG, the first that is set.
Language languageOfEnvironment(const Environment& environment);

/// A language that the player asked for, as "pt" or "pt_BR". Asked for without a region, the
/// locale's own region stays when the locale is in that language.
Language chosenLanguage(std::string_view asked, const Language& locale);

}  // namespace desktop
