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

    /// Whether `holds(x, y)` for all the texels of the world that it covers when centred on a
    /// point.
    template <class Test>
    bool allTexels(Vec centre, Test&& holds) const {
        const auto [left, top] = cornerFor(centre);
        for (int y = top; y < top + height; ++y)
            for (int x = left; x < left + width; ++x)
                if (at(x - left, y - top) != kClear && inWorld(x, y) && !holds(x, y)) return false;
        return true;
    }

    /// Calls `plot(x, y, ink)` for each of those texels.
    template <class Plot>
    void draw(Vec centre, Plot&& plot) const {
        const std::pair<int, int> corner = cornerFor(centre);
        allTexels(centre, [&](int x, int y) {
            plot(x, y, at(x - corner.first, y - corner.second));
            return true;
        });
    }

    std::pair<int, int> cornerFor(Vec centre) const {
        return {floorOf(centre.x - width / 2.0 + 0.5), floorOf(centre.y - height / 2.0 + 0.5)};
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
