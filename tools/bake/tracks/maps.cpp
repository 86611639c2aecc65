/*
 * Paints a small square map of each circuit for the menu's sheet. addMaps reads the styles once
 * and hands them to drawMap with one circuit at a time. For every texel inside the frame, drawMap
 * finds how far the matching place in the world lies from the road's middle, and colours it by
 * that distance. drawStart comes last, since its bar lies over the road.
 */
#include "bake/tracks/maps.h"

#include <fmt/core.h>

#include "bake/art/library.h"
#include "bake/tracks/lap.h"
#include "bake/tracks/paint/stylebook.h"

namespace bake::tracks {
namespace {

constexpr int kSide = 44;
constexpr double kScale = 18.5;  // the world's texels to one of the map
constexpr double kRoadHalfWidth = 1, kOutlineHalfWidth = 2;
/// The start line is a scarlet bar in an outline, just behind the start.
constexpr int kStartHalfWidth = 3, kStartHeight = 4, kStartBehind = 2;

void drawStart(Image& map, Vec startOnMap, Colour outline, Colour bar) {
    const int left = int(startOnMap.x) - kStartHalfWidth, top = int(startOnMap.y) + kStartBehind;
    map.stamp(Image(2 * kStartHalfWidth, kStartHeight, outline), left, top);
    map.stamp(Image(2 * kStartHalfWidth - 2, kStartHeight - 2, bar), left + 1, top + 1);
}

Image drawMap(const Circuit& circuit, const Stylebook& styles) {
    const Theme& theme = styles.theme(circuit.theme, 1);
    const Palette& palette = styles.paintbox().palette();
    const auto colourOf = [&](Ink ink) { return palette.entries()[ink].colour; };
    const Colour outline = palette.colour("ink", circuit.header);
    const Colour road = palette.colour("white", circuit.header);

    // Shifted so that the start straight falls on whole texels.
    const Vec start = Lap(circuit, Direction::Normal).at(0).point;
    // The world's middle falls on the map's middle, then rounding moves the picture by up to half
    // a texel. Texel centres thus lie 0.5, 1.5 and 2.5 from the middle of an upright straight,
    // which gives two texels of road and one of outline on either side.
    const Vec startOnMap =
        ((start - Vec{kWorld / 2, kWorld / 2}) * (1 / kScale) + Vec{kSide / 2, kSide / 2})
            .rounded();

    // The loop sets neither the outermost texels nor those from 1 up to 2 off the road's middle,
    // so this fill serves as both the frame and the road's outline.
    Image map(kSide, kSide, outline);
    for (int y = 1; y < kSide - 1; ++y)
        for (int x = 1; x < kSide - 1; ++x) {
            const Vec point = start + (Vec::centreOfTexel(x, y) - startOnMap) * kScale;
            // In texels of the map, like the widths it is compared with, and positive towards the
            // infield whichever side that is on.
            const double inwards =
                circuit.centre.locate(point).offset * circuit.centre.infieldSide() / kScale;
            if (std::abs(inwards) < kRoadHalfWidth)
                map.set(x, y, road);
            else if (std::abs(inwards) >= kOutlineHalfWidth)
                map.set(x, y, colourOf(inwards > 0 ? theme.mapInfield : theme.mapOutside));
        }
    drawStart(map, startOnMap, outline, palette.colour("scarlet", circuit.header));
    return map;
}

}  // namespace

void addMaps(const std::filesystem::path& content, art::Library& library) {
    const Stylebook styles(content);
    for (const Circuit& circuit : readCircuits(content))
        library.addFrame("vexoria_menugames", fmt::format("TrackMap{:02}", circuit.number),
                         drawMap(circuit, styles));
}

}  // namespace bake::tracks
