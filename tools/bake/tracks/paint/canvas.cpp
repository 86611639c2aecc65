/*
 * Writes a canvas as a PNG whose rows are the canvas's own bytes, since an ink is already an index
 * into the colours, which are therefore written in palette order.
 */
#include "bake/tracks/paint/canvas.h"

#include <zlib.h>

#include "bake/tracks/deflate.h"

namespace bake::tracks {
namespace {

using namespace std::string_literals;

std::string bigEndian(size_t value) {
    return {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    // The checksum covers the type and the data, while the length counts the data alone.
    const std::string body = type + data;
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    return bigEndian(data.size()) + body + bigEndian(crc);
}

}  // namespace

std::string encodePng(const Canvas& canvas, const Palette& palette) {
    std::string colours;
    for (const Palette::Entry& entry : palette.entries())
        colours += {char(entry.colour.r), char(entry.colour.g), char(entry.colour.b)};

    std::string rows;
    for (int y = 0; y < kWorld; ++y) {
        rows.push_back(0);  // no filter
        rows.append(reinterpret_cast<const char*>(&canvas(0, y)), kWorld);
    }

    // The s suffix keeps the three zeros; read as a plain C string, this would end after two bytes
    // and leave the header short.
    const std::string eightBitPaletted = "\x08\x03\0\0\0"s;
    return "\x89PNG\r\n\x1a\n" +
           chunk("IHDR", bigEndian(kWorld) + bigEndian(kWorld) + eightBitPaletted) +
           chunk("PLTE", colours) + chunk("IDAT", deflated(rows)) + chunk("IEND", "");
}

}  // namespace bake::tracks
