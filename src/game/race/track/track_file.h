#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/race/track/event.h"
#include "game/race/track/path.h"

/// The contents of a ".vxpath" file. The two blocks point into the bytes that were parsed.
struct TrackFile {
    /// Nothing when a length or a count is impossible, or the file is cut short.
    static std::optional<TrackFile> parse(std::string_view bytes);

    /// An image file.
    std::string_view picture;
    /// A zlib stream.
    std::string_view packedMask;
    Point grid;
    PathTable paths;
    std::vector<Ref<Event>> events;
};

/// The lines of an XML document of `path` and `node` elements; nothing when it does not parse.
std::optional<PathTable> parsePathsXml(std::string_view xml);
