#pragma once

#include <cstdint>
#include <string_view>

namespace frw::file {

/// CRC-32, as in zlib and PNG.
uint32_t crc(std::string_view bytes);
uint32_t crc(const char* data, int length);

/// Despite the name: true when the file can be opened and its CRC-32 is EQUAL to the given one.
bool isDifference(std::string_view path, uint32_t checksum);
/// Likewise true when both files can be opened and are the SAME.
bool isDifference(std::string_view path1, std::string_view path2);

}  // namespace frw::file
