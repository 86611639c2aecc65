#pragma once

#include "bake/core/job.h"

namespace bake {

namespace art {
class Library;

/// Writes the library's sheets, standalone pictures, animations and particle files.
void writePackage(const Library& library, const std::filesystem::path& package);
}  // namespace art

/// Bakes the sources under content/art.
void bakeArt(const Job& job);

}  // namespace bake
