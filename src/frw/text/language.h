/*
 * Names the languages a text can be in and offers tests of the device's language, each of which
 * asks currentTextLanguage again.
 */
#pragma once

// The values index the text manager's tables, so they have to run from 0 without gaps.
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
    // Has to stay last: the text manager makes this value plus one tables, 16 in all, and a
    // language added after it would index past them.
    PortugueseBrazilian,
};

/// The device's language, asked of the host anew at every call. English for any that is unknown.
TextLanguage currentTextLanguage();

namespace frw::text::util {

// clang-format off
inline bool isEnglish() { return currentTextLanguage() == TextLanguage::English; }
inline bool isCinese() { return currentTextLanguage() == TextLanguage::Chinese; }
inline bool isFrench() { return currentTextLanguage() == TextLanguage::French; }
inline bool isItalian() { return currentTextLanguage() == TextLanguage::Italian; }
inline bool isGerman() { return currentTextLanguage() == TextLanguage::German; }
// False for SpanishAmerican, which counts as a language of its own; isPortuguese likewise leaves
// out PortugueseBrazilian.
inline bool isSpanish() { return currentTextLanguage() == TextLanguage::Spanish; }
inline bool isRussian() { return currentTextLanguage() == TextLanguage::Russian; }
inline bool isKorean() { return currentTextLanguage() == TextLanguage::Korean; }
inline bool isJapanese() { return currentTextLanguage() == TextLanguage::Japanese; }
inline bool isPortuguese() { return currentTextLanguage() == TextLanguage::Portuguese; }
inline bool isPolish() { return currentTextLanguage() == TextLanguage::Polish; }
inline bool isRumeno() { return currentTextLanguage() == TextLanguage::Romanian; }
inline bool isDutch() { return currentTextLanguage() == TextLanguage::Dutch; }
// clang-format on

}  // namespace frw::text::util
