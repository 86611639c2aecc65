#pragma once

#include <filesystem>

namespace bake::art {
class Library;
}

namespace bake::tracks {

/// Adds each circuit's map, "TrackMap01" and so on, to the sheet of the tracks menu.
void addMaps(const std::filesystem::path& content, art::Library& library);

}  // namespace bake::tracks
