/*
 * Reads and writes whole files in binary mode, so that line ends pass through unchanged, and turns
 * stream failures into exceptions.
 */
#include "bake/core/files.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bake {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has no parent path; making it absolute supplies one.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing first brings out write errors while the stream can still be tested.
    stream << bytes << std::flush;
    if (!stream) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace bake
