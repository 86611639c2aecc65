#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bake/tracks/paint/canvas.h"

namespace bake::tracks {

/// A scenery picture, in inks.
struct Sprite {
    int width = 0, height = 0;
    std::vector<Ink> inks;

    /// Outside the picture it is clear.
    Ink at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height ? inks[y * width + x] : kClear;
    }

    /// Calls `visit(x, y, ink)` for the texels it covers in the world when centred on a point, and
    /// stops when that returns false. True when it got through them all.
    template <class Visit>
    bool allTexels(Vec centre, Visit&& visit) const {
        const int left = floorOf(centre.x - width / 2.0 + 0.5);
        const int top = floorOf(centre.y - height / 2.0 + 0.5);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (const Ink ink = at(x, y);
                    ink != kClear && inWorld(left + x, top + y) && !visit(left + x, top + y, ink))
                    return false;
        return true;
    }
};

using Sprites = std::vector<const Sprite*>;

/// The entry of a table that a word of a line names. An unknown name is a mistake of that line.
template <class Value>
const Value& named(const std::map<std::string, Value>& table, std::string_view kind,
                   const Line& line, size_t index) {
    const auto found = table.find(line.word(index));
    if (found == table.end())
        line.fail("there is no " + std::string(kind) + " '" + line.word(index) + "'");
    return found->second;
}

/// What circuits are painted with: the palette, each colour's shade, and the scenery pictures.
class Paintbox {
public:
    explicit Paintbox(const std::filesystem::path& content);

    const Palette& palette() const { return palette_; }
    /// The colour that an ink takes in a shadow.
    Ink shade(Ink ink) const { return shades_[ink]; }

    // What a word of a line names, or all its words from one on.
    Ink ink(const Line& line, size_t index) const;
    std::vector<Ink> inks(const Line& line, size_t first) const;
    const Sprite& sprite(const Line& line, size_t index) const;
    Sprites sprites(const Line& line, size_t first) const;

private:
    Ink inkOf(Colour colour, const Line& user) const;

    Palette palette_;
    std::vector<Ink> shades_;
    std::map<std::string, Sprite> sprites_;
};

}  // namespace bake::tracks
