/*
 * Computes CRC-32 checksums with zlib and compares files by them.
 */
#include "frw/file/crc.h"

#include <zlib.h>

#include "frw/file/manager.h"

namespace frw::file {

uint32_t crc(std::string_view bytes) {
    return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

uint32_t crc(const char* data, int length) {
    // A negative length counts as zero.
    return crc(std::string_view(data, std::max(length, 0)));
}

// True when the file opens and its checksum equals the given one, false when they differ or it
// does not open.
bool isDifference(std::string_view path, uint32_t checksum) {
    const Stream stream = manager::open(path, "rb");
    return stream && stream->crc() == checksum;
}

bool isDifference(std::string_view path1, std::string_view path2) {
    const Stream stream = manager::open(path1, "rb");
    return stream && isDifference(path2, stream->crc());
}

}  // namespace frw::file
