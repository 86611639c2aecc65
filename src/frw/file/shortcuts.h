#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Whole small files in one line, found and stored as `manager::open` and `manager::close` do it.
namespace frw::file {

/// An empty file counts as missing.
bool exists(std::string_view path);
/// Stores a file that only has to be there: one 32-bit 1.
bool writeMarker(std::string_view path);

/// The 32-bit integer that a file begins with.
std::optional<int32_t> readInt(std::string_view path);
bool writeInt(std::string_view path, int32_t value);

std::optional<std::string> readAll(std::string_view path);
bool writeAll(std::string_view path, std::string_view bytes);

}  // namespace frw::file
