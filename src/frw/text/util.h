#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "frw/text/language.h"

/// The signed decimal text of a number.
std::string numberToString(int number);

/// One row of the font substitution table.
struct TABLEFONTLANGUAGE {
    std::string substitute;
    TextLanguage language;
    std::string requested;
};

namespace frw::text::util {

/// The runs of characters between any of the delimiters. None of them is empty.
std::vector<std::string> split(std::string_view text, std::string_view delimiters);
/// The same, appended to `out`.
void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out);
void split(std::string_view text, std::string_view delimiters, std::list<std::string>& out);

/// 1234567 as "1.234.567". Negative numbers get no separator.
std::string addSeparator(int number, char separator);
/// "h:m:s", or "m:s" under an hour, without padding.
std::string secondsToTime(float seconds, int* hours = nullptr, int* minutes = nullptr,
                          int* secs = nullptr);

/// Only the letters from A to Z change.
std::string lower(std::string text);
std::string upper(std::string text);

/// Lines of so many words, each word followed by a blank. A last word is not left on its own.
std::vector<std::string> wrapSentence(std::string_view text, int wordsPerLine);

/// Has `tableFontGet` answer `substitute` for `requested` on devices of that language.
void tableFontAdd(std::string_view requested, std::string_view substitute, TextLanguage language);
std::string tableFontGet(std::string_view requested);
void tableFontClear();

/// One character for one byte, either way.
std::string fromWCHAR(std::wstring_view text);
std::wstring fromCHAR(std::string_view text);

}  // namespace frw::text::util
