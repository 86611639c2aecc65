/*
 * Decodes the two sources of a track's lines: the binary track file and an XML document. parse
 * walks the bytes once through Reader, whose calls must follow the order of the fields in the
 * file. A failed check empties the reader, so the rest of the walk yields zeros and empty texts,
 * and one test at the end rejects the file. Both sources double the stored coordinates to get
 * world units.
 */
#include "game/race/track/track_file.h"

#include <tinyxml.h>

#include <cstdint>

#include "frw/xml/xml.h"

namespace {

constexpr float kUnitsPerStoredUnit = 2;
constexpr size_t kMaxText = 255;
constexpr size_t kEventKeySize = 64;
constexpr size_t kIntSize = 4;
/// The least that a record can take, by which an impossible count is told before it is used.
constexpr size_t kPointSize = 3 * kIntSize;
// The lengths of two empty texts and a count of no points: 12 bytes.
constexpr size_t kMinPathSize = 3 * kIntSize;
// The length of an empty name, the fixed key and four coordinates: 84 bytes.
constexpr size_t kMinEventSize = 5 * kIntSize + kEventKeySize;

/// After the first thing that does not fit, every read gives nothing.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    bool failed() const { return failed_; }

    std::string_view bytes(size_t size) {
        require(size <= rest_.size());
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(taken.size());
        return taken;
    }
    int32_t integer() {
        const std::string_view field = bytes(kIntSize);
        uint32_t bits = 0;
        // The lowest byte comes first: 01 02 00 00 is 1 + 2 * 256 = 513. After a failure the field
        // is empty and the result 0.
        for (size_t i = 0; i < field.size(); ++i) bits |= uint32_t{uint8_t(field[i])} << 8 * i;
        return static_cast<int32_t>(bits);
    }
    // Compares by division, which cannot overflow as a product could. With 100 bytes left and 12
    // for each record, 8 passes and 9 fails. A negative number turns into a huge unsigned one and
    // fails too, so a resize never exceeds what the file could hold.
    size_t count(size_t recordSize) {
        const auto stored = static_cast<uint32_t>(integer());
        return require(stored <= rest_.size() / recordSize) ? stored : 0;
    }
    std::string_view block() { return bytes(count(1)); }
    std::string text() {
        const std::string_view stored = block();
        require(stored.size() <= kMaxText);
        return untilNul(stored);
    }
    std::string field(size_t size) { return untilNul(bytes(size)); }
    // The braces guarantee that x is read before y; the arguments of a function call would have no
    // fixed order.
    Point point() { return Point{float(integer()), float(integer())} * kUnitsPerStoredUnit; }

private:
    static std::string untilNul(std::string_view text) {
        return std::string(text.substr(0, text.find('\0')));
    }
    bool require(bool condition) {
        if (!condition) {
            failed_ = true;
            // Makes each later read that needs bytes fail as well, so callers can go on without
            // checking.
            rest_ = {};
        }
        return condition;
    }

    std::string_view rest_;
    bool failed_ = false;
};

void readPath(Reader& reader, PathTable& paths) {
    Path path{.name = reader.text()};
    std::string key = reader.text();
    path.points.resize(reader.count(kPointSize));
    for (Point& point : path.points) {
        point = reader.point();
        // Each point overwrites the number of the one before, so the last one stays.
        path.value = reader.integer();
    }
    // When a key occurs twice the first line is kept.
    paths.emplace(std::move(key), std::move(path));
}

Ref<Event> readEvent(Reader& reader) {
    // Read all the same, to move on to the key.
    reader.text();  // a name, which means nothing to the game
    std::string key = reader.field(kEventKeySize);
    const Point origin = reader.point();
    const Point size = reader.point();
    return make<Event>(std::move(key), Rect{origin, {size.x, size.y}});
}

}  // namespace

std::optional<TrackFile> TrackFile::parse(std::string_view bytes) {
    Reader reader(bytes);
    TrackFile file;
    file.picture = reader.block();
    reader.block();  // unused
    file.packedMask = reader.block();
    file.grid = reader.point();
    for (size_t left = reader.count(kMinPathSize); left > 0; --left) readPath(reader, file.paths);
    file.events.resize(reader.count(kMinEventSize));
    for (Ref<Event>& event : file.events) event = readEvent(reader);
    if (reader.failed()) return std::nullopt;
    return file;
}

// The name serves as the key too, and the first of two equal names wins. An element without a name
// is skipped. A document with a root element but no lines gives an empty table, not a failure.
std::optional<PathTable> parsePathsXml(std::string_view xml) {
    TiXmlDocument document;
    if (!frw::xml::parseBuffer(document, xml) || !document.RootElement()) return std::nullopt;
    PathTable paths;
    for (const TiXmlElement* element : frw::xml::children(document.RootElement(), "path")) {
        const char* name = element->Attribute("name");
        if (!name) continue;
        Path path{.name = name};
        for (const TiXmlElement* node : frw::xml::children(element, "node")) {
            Point stored;
            frw::xml::queryFloat(*node, "x", stored.x);
            frw::xml::queryFloat(*node, "y", stored.y);
            path.points.push_back(stored * kUnitsPerStoredUnit);
        }
        paths.emplace(name, std::move(path));
    }
    return paths;
}
