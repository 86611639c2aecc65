/*
 * Helpers for splitting, formatting, wrapping and converting text. They keep no state except for
 * the font table, which the tableFont functions share and which lasts until it is cleared.
 */
#include "frw/text/util.h"

#include <fmt/core.h>

#include <cmath>

std::string numberToString(int number) {
    return std::to_string(number);
}

namespace frw::text::util {
namespace {

std::vector<TABLEFONTLANGUAGE> fontTable;

// Shifts the letters of one range by their distance from its start: 'C' is 2 after 'A' and becomes
// 'c', 2 after 'a'.
std::string withLetters(std::string text, char first, char last, char becomes) {
    for (char& letter : text)
        if (letter >= first && letter <= last) letter = static_cast<char>(letter - first + becomes);
    return text;
}

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view delimiters) {
    std::vector<std::string> runs;
    split(text, delimiters, runs);
    return runs;
}

void split(std::string_view text, std::string_view delimiters, std::vector<std::string>& out) {
    // Each round skips delimiters, then moves on by the length of the run just added. "a;;b" gives
    // "a" at 0 and "b" at 3. After the last delimiter find_first_of returns npos, and substr cuts
    // the oversized length to what is left.
    for (size_t at = 0; (at = text.find_first_not_of(delimiters, at)) != text.npos;)
        at += out.emplace_back(text.substr(at, text.find_first_of(delimiters, at) - at)).size();
}

void split(std::string_view text, std::string_view delimiters, std::list<std::string>& out) {
    for (std::string& run : split(text, delimiters)) out.push_back(std::move(run));
}

std::string addSeparator(int number, char separator) {
    if (number < 1000) return numberToString(number);
    const int thousands = number / 1000;
    // Every group after the first is padded to three digits: 1005007 has the head "1.005" and the
    // tail "007", where plain numbers would read "1.5.7".
    const std::string head =
        thousands < 1000 ? numberToString(thousands)
                         : fmt::format("{}{}{:03}", thousands / 1000, separator, thousands % 1000);
    return fmt::format("{}{}{:03}", head, separator, number % 1000);
}

std::string secondsToTime(float seconds, int* hours, int* minutes, int* secs) {
    constexpr float kLongest = 2e9f;
    // Converting a float beyond the range of int is undefined, so such values count as 0, and so
    // does NaN, which fails the comparison. 3725.9 is cut to 3725 and gives "1:2:5".
    const int whole = std::abs(seconds) < kLongest ? static_cast<int>(seconds) : 0;
    const int h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    if (hours) *hours = h;
    if (minutes) *minutes = m;
    if (secs) *secs = s;
    return h > 0 ? fmt::format("{}:{}:{}", h, m, s) : fmt::format("{}:{}", m, s);
}

std::string lower(std::string text) {
    return withLetters(std::move(text), 'A', 'Z', 'a');
}

std::string upper(std::string text) {
    return withLetters(std::move(text), 'a', 'z', 'A');
}

std::vector<std::string> wrapSentence(std::string_view text, int wordsPerLine) {
    const std::vector<std::string> words = split(text, " ");
    std::vector<std::string> lines(1);
    int onLine = 0;
    for (const std::string& word : words) {
        // The last word joins a full line instead of opening a new one: five words at two a line
        // make lines of two and three. It is told by address, since an equal word may occur
        // earlier.
        if (onLine >= std::max(wordsPerLine, 1) && &word != &words.back()) {
            lines.emplace_back();
            onLine = 0;
        }
        lines.back() += word + ' ';
        ++onLine;
    }
    return lines;
}

// For the same font and language the row added first wins, so a later one has no effect until the
// table is cleared.
void tableFontAdd(std::string_view requested, std::string_view substitute, TextLanguage language) {
    fontTable.push_back({std::string(substitute), language, std::string(requested)});
}

std::string tableFontGet(std::string_view requested) {
    for (const TABLEFONTLANGUAGE& row : fontTable)
        if (row.requested == requested && row.language == currentTextLanguage())
            return row.substitute;
    return std::string(requested);
}

void tableFontClear() {
    fontTable.clear();
}

std::string fromWCHAR(std::wstring_view text) {
    // Each character is narrowed to one byte, so only codes up to 255 survive.
    return {text.begin(), text.end()};
}

std::wstring fromCHAR(std::string_view text) {
    std::wstring wide;
    // Without the cast, a byte above 127 would turn into a negative value first wherever char is
    // signed.
    for (const char byte : text) wide.push_back(static_cast<unsigned char>(byte));
    return wide;
}

}  // namespace frw::text::util
