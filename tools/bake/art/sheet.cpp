/*
 * Packs pictures into one texture and lists where each one went. `pack` orders them by height,
 * tries ever wider square limits with `shelve` until the rows fit, and then stamps the images at
 * the positions that the last call left in the frames. `propertyList` writes out those same
 * frames, so it belongs after packing.
 */
#include "bake/art/sheet.h"

#include <algorithm>
#include <bit>

#include "bake/art/property_list.h"

namespace bake::art {
namespace {

/// Sets the frames out in rows of the given width, and returns the height that takes.
int shelve(std::vector<Sheet::Frame>& frames, int width) {
    int x = Sheet::kGutter, y = Sheet::kGutter, bottom = 0;
    for (Sheet::Frame& frame : frames) {
        // The first frame of a row is placed even if it is too wide, so the caller must start with
        // a width that holds the widest frame and its gutters.
        if (x + frame.width + Sheet::kGutter > width) {
            x = Sheet::kGutter;
            y = bottom;
        }
        frame.x = x;
        frame.y = y;
        x += frame.width + Sheet::kGutter;
        bottom = std::max(bottom, y + frame.height + Sheet::kGutter);
    }
    return bottom;
}

int powerOfTwo(int atLeast) {
    return int(std::bit_ceil(unsigned(atLeast)));
}

}  // namespace

Sheet Sheet::pack(std::span<const Picture* const> pictures) {
    std::vector<const Picture*> tallestFirst(pictures.begin(), pictures.end());
    // A row is as high as its tallest frame, so frames of like height waste less room. The stable
    // sort keeps equal heights in the order given, which makes the result repeatable.
    std::ranges::stable_sort(tallestFirst, std::greater{},
                             [](const Picture* picture) { return picture->image.height(); });
    Sheet sheet;
    int width = 1;
    for (const Picture* picture : tallestFirst) {
        const Image& image = picture->image;
        sheet.frames.push_back({picture->name, 0, 0, image.width(), image.height()});
        // Two frames of 16 by 16 start at width 32 and need two rows, 38 high. At 64 they share
        // one row, 20 high, and the texture becomes 64 by 32.
        width = std::max(width, powerOfTwo(image.width() + 2 * kGutter));
    }
    while (shelve(sheet.frames, width) > width) width *= 2;
    // The height needs no test of its own: it is at most `width` here, and rounding it up to a
    // power of two cannot take it past that.
    if (width > kLargestSide)
        throw std::runtime_error("the frames of " + pictures[0]->sheet + " do not fit a texture");

    sheet.texture = Image(width, powerOfTwo(shelve(sheet.frames, width)));
    // The frames were added in the order of `tallestFirst`, so one index serves both.
    for (size_t index = 0; const Frame& frame : sheet.frames)
        sheet.texture.stamp(tallestFirst[index++]->image, frame.x, frame.y);
    return sheet;
}

std::string Sheet::propertyList(const std::string& textureName) const {
    PropertyList list;
    list.container("frames", "dict", [&] {
        for (const Frame& frame : frames)
            list.container(frame.name, "dict", [&] {
                list.integer("x", frame.x);
                list.integer("y", frame.y);
                list.integer("width", frame.width);
                list.integer("height", frame.height);
            });
    });
    list.string("texture", textureName);
    return list.document();
}

}  // namespace bake::art
