/*
 * Reads or writes a small unenciphered file in a single call, on top of a stream from
 * manager::open.
 */
#include "frw/file/shortcuts.h"

#include "frw/file/manager.h"

namespace frw::file {

bool exists(std::string_view path) {
    return manager::open(path, "rb") != nullptr;
}

bool writeMarker(std::string_view path) {
    return writeInt(path, 1);
}

std::optional<int32_t> readInt(std::string_view path) {
    const Stream stream = manager::open(path, "rb");
    // For a file of 1 to 3 bytes read_int alone would give zero, which a caller could not tell
    // from a stored zero.
    if (!stream || stream->length() < int{sizeof(int32_t)}) return std::nullopt;
    return stream->read_int();
}

bool writeInt(std::string_view path, int32_t value) {
    // Not checked for null: a mode with a "w" gives a stream in any case, and failures show up in
    // close.
    Stream stream = manager::open(path, "wb");
    stream->write_int(value);
    return manager::close(std::move(stream));
}

std::optional<std::string> readAll(std::string_view path) {
    const Stream stream = manager::open(path, "rb");
    if (!stream) return std::nullopt;
    return std::string(stream->bytes());
}

bool writeAll(std::string_view path, std::string_view bytes) {
    const auto length = static_cast<int>(bytes.size());
    // The capacity is just a limit: 8 bytes ask for 9 and get 16, yet 8 are stored.
    Stream stream = manager::open(path, "wb", {}, length + 1);
    stream->write_buffer(bytes.data(), length);
    return manager::close(std::move(stream));
}

}  // namespace frw::file
