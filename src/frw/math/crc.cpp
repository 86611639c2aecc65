/*
 * Computes checksums by handing the bytes, from memory or from a whole file read at once, to
 * `frw::file::crc`.
 */
#include "frw/math/crc.h"

#include <cstdio>

#include "engine/io/files.h"
#include "frw/file/crc.h"

namespace frw::math::crc {

uint32_t buffer(const char* data, unsigned length) {
    return frw::file::crc({data, length});
}

// On failure `crc` and `length` keep what they held.
bool file(const char* path, uint32_t* crc, long* length) {
    const std::optional<std::string> bytes = engine::readFile(path);
    if (!bytes) {
        std::perror(path);
        return false;
    }
    *crc = frw::file::crc(*bytes);
    *length = static_cast<long>(bytes->size());
    return true;
}

}  // namespace frw::math::crc
