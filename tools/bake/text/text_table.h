#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "bake/core/source.h"

namespace bake {

constexpr std::string_view kEnglish = "eng";
constexpr std::array<std::string_view, 9> kLanguages = {kEnglish, "ita", "ger", "fra", "spa",
                                                        "por",    "ru",  "cn",  "ko"};

/// The place a text has on the screen.
struct Room {
    int width = 0;  // design units
    double scale = 0;
    int lines = 0;

    /// At scale s a texel of the font is s / 2 design units.
    int widthInTexels() const { return static_cast<int>(width * 2 / scale); }
};

struct Translation {
    Line line;
    std::string utf8;
    std::u32string characters;
};

/// One text, in every language.
struct Text {
    Line heading;
    std::optional<Room> room;
    std::map<std::string, Translation, std::less<>> translations;
};

using TextTable = std::map<int, Text>;

/// Reads every .texts source under `directory`.
TextTable readTexts(const std::filesystem::path& directory);

/// The table as the game loads it.
std::string toXml(const TextTable& table);

}  // namespace bake
