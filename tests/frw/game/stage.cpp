/*
 * Paints a small sprite sheet in memory and writes it with its property list into the test's
 * directory; two helpers pack numbers and texts into bytes. One list of frames serves twice: the
 * painters draw into its rectangles, and the property list tells where they are. Later strokes
 * replace earlier ones, so the order of the paint calls decides what shows.
 */
#include "stage.h"

#include <fmt/core.h>

#include <algorithm>
#include <functional>

#include "engine/render/image.h"

namespace test {
namespace {

using engine::Image;
using engine::Rgba8;

constexpr Rgba8 kClear{0, 0, 0, 0};
constexpr Rgba8 kNavy{28, 36, 78, 255};
constexpr Rgba8 kNavyLight{52, 66, 128, 255};
constexpr Rgba8 kGold{246, 196, 64, 255};
constexpr Rgba8 kGoldDark{176, 118, 28, 255};
constexpr Rgba8 kCream{255, 250, 232, 255};
constexpr Rgba8 kInk{40, 36, 44, 255};
constexpr Rgba8 kRed{214, 58, 52, 255};
constexpr Rgba8 kTeal{72, 196, 180, 255};
constexpr Rgba8 kGreen{72, 170, 72, 255};

struct Frame {
    std::string name;
    int x, y, width, height;
};

class Canvas {
public:
    Canvas(int width, int height)
        : image_{width, height, std::vector(size_t(width * height), kClear)} {}

    // Pixels outside the picture are dropped silently, but nothing stops a shape from running into
    // a neighbouring frame.
    void put(int x, int y, Rgba8 colour) {
        if (x >= 0 && y >= 0 && x < image_.width && y < image_.height)
            image_.pixels[size_t(y * image_.width + x)] = colour;
    }
    void fill(int x, int y, int width, int height, Rgba8 colour) {
        for (int j = y; j < y + height; ++j)
            for (int i = x; i < x + width; ++i) put(i, j, colour);
    }
    /// A rectangle with its corner pixels cut, and an outline.
    void panel(const Frame& f, Rgba8 inside, Rgba8 outline) {
        // The inside covers the full outline rectangle but for a rim of one pixel. The corners go
        // last and are set to clear, not blended, so a panel drawn on top of another is
        // transparent there.
        fill(f.x, f.y, f.width, f.height, outline);
        fill(f.x + 1, f.y + 1, f.width - 2, f.height - 2, inside);
        for (auto [cx, cy] : {std::pair{f.x, f.y},
                              {f.x + f.width - 1, f.y},
                              {f.x, f.y + f.height - 1},
                              {f.x + f.width - 1, f.y + f.height - 1}})
            put(cx, cy, kClear);
    }
    const Image& image() const { return image_; }

private:
    Image image_;
};

void paintSkin(Canvas& canvas, const Frame& f) {
    canvas.panel(f, kNavy, kGold);
    canvas.fill(f.x + 2, f.y + 2, f.width - 4, 1, kNavyLight);
    canvas.fill(f.x + 1, f.y + f.height - 2, f.width - 2, 1, kGoldDark);
    // The well that the icon sits in.
    canvas.panel({"", f.x + 7, f.y + 1, f.height - 2, f.height - 2}, kNavyLight, kGoldDark);
}

void paintTrophy(Canvas& canvas, const Frame& f, Rgba8 cup, Rgba8 shade) {
    for (int row = 0; row < 7; ++row) {
        // The cup narrows by a pixel on each side every second row: rows 0 and 1 are 14 wide, row
        // 6, with an inset of 3, is 8.
        const int inset = row / 2;
        canvas.fill(f.x + 3 + inset, f.y + 2 + row, 14 - 2 * inset, 1, cup);
        canvas.put(f.x + 12 - inset, f.y + 2 + row, shade);
        canvas.put(f.x + 13 - inset, f.y + 2 + row, shade);
    }
    canvas.fill(f.x + 5, f.y + 3, 1, 3, kCream);
    for (int side : {0, 1}) {
        const int x = side ? f.x + 17 : f.x + 1;
        canvas.fill(x, f.y + 3, 2, 1, cup);
        canvas.fill(side ? x + 1 : x, f.y + 4, 1, 2, cup);
        canvas.fill(x, f.y + 6, 2, 1, cup);
    }
    canvas.fill(f.x + 9, f.y + 9, 2, 4, shade);
    canvas.fill(f.x + 6, f.y + 13, 8, 2, cup);
    canvas.fill(f.x + 5, f.y + 15, 10, 2, shade);
}

void paintBalloon(Canvas& canvas, const Frame& f) {
    const int body = f.height - 6;
    canvas.panel({"", f.x, f.y, f.width, body}, kCream, kInk);
    // The tail starts on the body's last row, so that its cream opens the outline there. The ink
    // runs from 6 pixels wide down to 1; the cream is two narrower and ends after four rows, which
    // leaves a solid tip.
    for (int row = 0; row < 6; ++row) {
        canvas.fill(f.x + 10, f.y + body - 1 + row, 6 - row, 1, kInk);
        if (row < 4) canvas.fill(f.x + 11, f.y + body - 1 + row, 4 - row, 1, kCream);
    }
}

void paintLogo(Canvas& canvas, const Frame& f) {
    canvas.panel(f, kRed, kInk);
    // The strokes meet at step 12, where 6 + 12 and 30 - 12 are both 18; teal is drawn second and
    // covers the gold.
    for (int i = 0; i < f.height - 4; ++i) {
        canvas.fill(f.x + 6 + i, f.y + 2 + i, 3, 1, kGold);
        canvas.fill(f.x + 30 - i, f.y + 2 + i, 3, 1, kTeal);
    }
}

/// A square key with a tick or a cross.
void paintKey(Canvas& canvas, const Frame& f, Rgba8 colour, bool tick) {
    canvas.panel(f, colour, kInk);
    canvas.fill(f.x + 1, f.y + f.height - 3, f.width - 2, 2, kInk);
    for (int i = 0; i < 12; ++i) {
        if (tick) {
            // Four columns down, then eight up: y goes from 11 to 14, starts again from 14 at step
            // 4 and ends at 7 at step 11.
            const int y = i < 4 ? 11 + i : 18 - i;
            canvas.fill(f.x + 5 + i, f.y + y - 2, 2, 2, kCream);
        } else {
            canvas.fill(f.x + 6 + i, f.y + 4 + i, 2, 2, kCream);
            canvas.fill(f.x + 17 - i, f.y + 4 + i, 2, 2, kCream);
        }
    }
}

}  // namespace

std::string SceneTest::fixtureSheet() {
    // The paint calls below pick frames by index, so a change of order here must be followed
    // there. The frames lie at least two pixels apart and inside the canvas of 160 by 116.
    const std::vector<Frame> frames{
        {"Skin_Ach_InGame", 0, 0, 148, 24}, {"Ach01", 0, 26, 20, 20},
        {"Ach02", 22, 26, 20, 20},          {"Tip", 0, 82, 64, 32},
        {"Logo", 86, 26, 40, 20},           {"Confirm", 128, 26, 24, 24},
        {"Exit_and_No", 0, 56, 24, 24}};
    Canvas canvas(160, 116);
    paintSkin(canvas, frames[0]);
    paintTrophy(canvas, frames[1], kGold, kGoldDark);
    paintTrophy(canvas, frames[2], kTeal, kNavyLight);
    paintBalloon(canvas, frames[3]);
    paintLogo(canvas, frames[4]);
    paintKey(canvas, frames[5], kGreen, true);
    paintKey(canvas, frames[6], kRed, false);

    std::string plist =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>frames</key><dict>\n";
    for (const Frame& f : frames)
        plist += fmt::format(
            "<key>{}</key><dict><key>x</key><integer>{}</integer><key>y</key><integer>{}"
            "</integer><key>width</key><integer>{}</integer><key>height</key><integer>{}"
            "</integer></dict>\n",
            f.name, f.x, f.y, f.width, f.height);
    plist += "</dict>\n<key>texture</key><string>fixture.png</string>\n</dict>\n</plist>\n";

    const std::filesystem::path folder = directory_.path() / "fixture";
    std::filesystem::create_directories(folder);
    // The unnamed stream closes at the end of its statement, so the file is complete before its
    // path is returned.
    std::ofstream(folder / "fixture.plist") << plist;
    const std::string png = canvas.image().encodePng();
    std::ofstream(folder / "fixture.png", std::ios::binary)
        .write(png.data(), std::streamsize(png.size()));
    return (folder / "fixture.plist").string();
}

std::string int32s(std::initializer_list<int32_t> values) {
    std::string bytes;
    // The lowest byte goes first whatever the host's own order: 258 becomes 02 01 00 00, and -1
    // becomes four bytes of FF.
    for (int32_t value : values)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char(uint32_t(value) >> shift));
    return bytes;
}

std::string field(std::string_view text, size_t size) {
    std::string bytes(text);
    // resize pads a short text and cuts a long one; a text of exactly this size has no zero after
    // it.
    bytes.resize(size, '\0');
    return bytes;
}

}  // namespace test
