/*
 * Lays out a track file as one run of bytes without tags, so the order of the calls in
 * encodeTrackFile is the format, and a reader must follow it. Blocks and lists begin with their
 * length or count.
 */
#include "bake/tracks/track_file.h"

#include <fmt/core.h>

#include "bake/tracks/deflate.h"

namespace bake::tracks {
namespace {

constexpr size_t kEventKeyBytes = 64;

/// Appends little-endian fields.
struct Writer {
    std::string bytes;

    void integer(int64_t value) {
        // Only the low 32 bits are kept; a negative value goes out in two's complement, -2 as fe
        // ff ff ff.
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char(value >> shift));
    }
    void block(std::string_view contents) {
        integer(std::ssize(contents));
        bytes += contents;
    }
    void point(Vec point) {
        integer(std::lround(point.x));
        integer(std::lround(point.y));
    }

    void path(const Path& path) {
        block(path.key);  // its name
        block(path.key);
        integer(std::ssize(path.points));
        for (const Vec each : path.points) {
            point(each);
            integer(0);
        }
    }
    void event(const Event& event) {
        block(event.key);  // its name
        // Here the key has a fixed width and no length in front: 10 bytes are followed by 54
        // zeros. A key must fit in 64, as the subtraction is unsigned.
        bytes += event.key + std::string(kEventKeyBytes - event.key.size(), '\0');
        point(event.corner);
        point(event.size);
    }
};

}  // namespace

std::string trackFileName(int circuitNumber, Direction direction) {
    return fmt::format("track{:02}{}.vxpath", circuitNumber,
                       direction == Direction::Inverse ? "i" : "");
}

std::string encodeTrackFile(std::string_view picture, const Grid<Terrain>& mask,
                            const Course& course) {
    Writer file;
    file.block(picture);
    file.block("");  // the game skips this one
    file.block(
        deflated({reinterpret_cast<const char*>(mask.values().data()), mask.values().size()}));
    file.point(course.grid);
    file.integer(std::ssize(course.paths));
    for (const Path& path : course.paths) file.path(path);
    file.integer(std::ssize(course.events));
    for (const Event& event : course.events) file.event(event);
    return std::move(file.bytes);
}

}  // namespace bake::tracks
