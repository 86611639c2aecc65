#include "engine/base/text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class Number>
Number leadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    Number value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// Takes one character off the front of a text that is not empty.
char32_t takeCharacter(std::string_view& text) {
    const std::string_view whole = text;
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const size_t size = std::countl_one(lead);
    if (size == 0) return lead;
    if (size == 1 || size > 4 || size > whole.size()) return kReplacement;

    char32_t character = lead & (0x7F >> size);
    for (const char byte : whole.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t kSmallestOfSize[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    if (character < kSmallestOfSize[size] || character > 0x10FFFF || surrogate) return kReplacement;
    text = whole.substr(size);
    return character;
}

}  // namespace

int toInt(std::string_view text) {
    return leadingNumber<int>(text);
}

float toFloat(std::string_view text) {
    const float value = leadingNumber<float>(text);
    return std::isfinite(value) ? value : 0;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters.push_back(takeCharacter(text));
    return characters;
}

}  // namespace engine
