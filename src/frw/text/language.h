#pragma once

enum class TextLanguage {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Polish,
    Romanian,
    Dutch,
    SpanishAmerican,
    PortugueseBrazilian,
};

/// The device's language, asked of the host anew at every call. English for any that is unknown.
TextLanguage currentTextLanguage();

namespace frw::text::util {

bool isEnglish();
bool isCinese();
bool isFrench();
bool isItalian();
bool isGerman();
bool isSpanish();
bool isRussian();
bool isKorean();
bool isJapanese();
bool isPortuguese();
bool isPolish();
bool isRumeno();
bool isDutch();

}  // namespace frw::text::util
