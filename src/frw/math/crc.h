#pragma once

#include <cstdint>

namespace frw::math::crc {

/// The same CRC-32 as `frw::file::crc`.
uint32_t buffer(const char* data, unsigned length);
/// Of a file on disk, with its length. When it cannot be read, the system's error goes to the
/// standard error output and the answer is false.
bool file(const char* path, uint32_t* crc, long* length);

}  // namespace frw::math::crc
