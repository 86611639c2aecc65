/*
 * Loads the palette, the shades and the scenery's pictures, and turns colours into inks. Colours
 * named in a line and colours found in a picture both pass through inkOf, which looks for an exact
 * match in the palette. Pictures become inks during construction, so later lookups hand out
 * references and pointers into sprites_, which hold no longer than the paintbox.
 */
#include "bake/tracks/paint/paintbox.h"

#include <algorithm>
#include <numeric>

#include "bake/art/library.h"

namespace bake::tracks {

Paintbox::Paintbox(const std::filesystem::path& content)
    : palette_(content / "palette.txt"), shades_(palette_.entries().size()) {
    // An ink that the shades file doesn't mention is its own shade. In that file a line's first
    // word is the shade and the rest are the inks that take it; a later line wins.
    std::iota(shades_.begin(), shades_.end(), Ink{0});
    for (const Line& line : readSource(content / "tracks/shades.txt"))
        for (const Ink lit : inks(line, 1)) shades_[lit] = ink(line, 0);

    const art::Library library(content / "tracks/scenery", palette_);
    for (const art::Picture& picture : library.pictures()) {
        const Image& image = picture.image;
        // A picture has no line of its own, so this one gives inkOf a place to name when a colour
        // fails.
        const Line source{.file = picture.source, .number = 1};
        Sprite& sprite = sprites_[picture.name] = {image.width(), image.height()};
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                sprite.inks.push_back(inkOf(image.at(x, y), source));
    }
}

Ink Paintbox::ink(const Line& line, size_t index) const {
    const Ink result = inkOf(palette_.colour(line.word(index), line), line);
    // Index 255 is kClear, so a colour at that place in the palette would fail here too.
    if (result == kClear) line.fail("nothing on a circuit is transparent");
    return result;
}

std::vector<Ink> Paintbox::inks(const Line& line, size_t first) const {
    return readEach(line, first, [&](size_t index) { return ink(line, index); });
}

const Sprite& Paintbox::sprite(const Line& line, size_t index) const {
    return named(sprites_, "picture", line, index);
}

Sprites Paintbox::sprites(const Line& line, size_t first) const {
    return readEach(line, first, [&](size_t index) { return &sprite(line, index); });
}

Ink Paintbox::inkOf(Colour colour, const Line& user) const {
    // With alpha 0 the other channels don't matter, so this comes before the exact search.
    if (colour.a == 0) return kClear;
    const auto& entries = palette_.entries();
    const auto found = std::ranges::find(entries, colour, &Palette::Entry::colour);
    if (found == entries.end()) user.fail("scenery cannot be translucent");
    return Ink(found - entries.begin());
}

}  // namespace bake::tracks
