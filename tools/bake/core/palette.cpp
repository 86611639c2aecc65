/*
 * Loads the palette from lines of key, name and colour, and looks colours up by either of the
 * first two. The constructor checks each line against the entries before it through `find`, which
 * `colour` uses as well.
 */
#include "bake/core/palette.h"

#include <fmt/core.h>

#include <charconv>

namespace bake {
namespace {

Colour parseRgb(const Line& line, const std::string& hex) {
    unsigned rgb = 0;
    const char* end = std::from_chars(hex.data(), hex.data() + hex.size(), rgb, 16).ptr;
    // Parsing stops at the first character that is not a hexadecimal digit, so `end` shows whether
    // all six were read. "ff8000" gives 255, 128 and 0, always opaque.
    if (hex.size() != 6 || end != hex.data() + 6) line.fail("a colour is six hexadecimal digits");
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
}

}  // namespace

Palette::Palette(const std::filesystem::path& file) {
    for (const Line& line : readSource(file)) {
        const std::string& key = line.word(0);
        if (key.size() != 1 || key[0] == kTransparent) line.fail("a key is one letter or digit");
        if (find(key) || find(line.word(1))) line.fail("that key or name is already taken");
        if (entries_.size() == kMostColours) line.fail("the palette is full");
        entries_.push_back({key[0], line.word(1), parseRgb(line, line.word(2))});
    }
}

Colour Palette::colour(std::string_view keyOrName, const Line& user) const {
    // The transparent key has no entry, and the constructor refuses it as a key, so it is answered
    // before the search.
    if (keyOrName.size() == 1 && keyOrName[0] == kTransparent) return {};
    const Entry* entry = find(keyOrName);
    if (!entry) user.fail(fmt::format("the palette has no colour '{}'", keyOrName));
    return entry->colour;
}

const Palette::Entry* Palette::find(std::string_view keyOrName) const {
    // A single character is compared with keys only, anything longer with names only.
    for (const Entry& entry : entries_)
        if (keyOrName.size() == 1 ? entry.key == keyOrName[0] : entry.name == keyOrName)
            return &entry;
    return nullptr;
}

}  // namespace bake
