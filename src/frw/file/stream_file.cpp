/*
 * Moves a cursor over a file held in memory and turns bytes into values and back. Reads go through
 * take and writes through write_buffer, where the bounds are checked, so the typed functions need
 * no checks of their own. A step that does not fit sets overflowed_, which nothing here clears and
 * which makes manager::close refuse a written stream.
 */
#include "frw/file/stream_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "frw/core/error.h"
#include "frw/file/crc.h"

namespace frw::file {

StreamFile::StreamFile(std::string path, std::string content)
    : path_(std::move(path)), bytes_(std::move(content)) {}

StreamFile::StreamFile(std::string path, int capacity, std::string passphrase)
    : path_(std::move(path)),
      passphrase_(std::move(passphrase)),
      capacity_(capacity),
      writing_(true) {}

void StreamFile::writeBits(uint32_t bits, int count) {
    // Lowest byte first whatever the machine's own order: 0x1234 with a count of 2 becomes 34 12.
    const char bytes[] = {char(bits), char(bits >> 8), char(bits >> 16), char(bits >> 24)};
    write_buffer(bytes, count);
}

void StreamFile::write_float(float value) {
    write_dword(std::bit_cast<uint32_t>(value));
}

void StreamFile::write_buffer(const void* source, int count) {
    // Comparing with the space left avoids a sum that could overflow. A refused write stores
    // nothing and leaves the cursor. Streams made for reading have capacity 0, so bytes written to
    // them are refused here.
    if (count < 0 || count > capacity_ - cursor_) {
        overflowed_ = true;
        return logError("virtual void frw::file::StreamFile::write_buffer(void*, int)",
                        fmt::format("OVERFLOW file {} in write, change write cache!", path_));
    }
    // After a backward seek this overwrites; at the end, replace has less to take out and the
    // content grows.
    bytes_.replace(cursor_, count, std::string_view(static_cast<const char*>(source), count));
    cursor_ += count;
}

void StreamFile::write_string(std::string_view text) {
    write_int(static_cast<int32_t>(text.size()));
    write_buffer(text.data(), static_cast<int>(text.size()));
}

void StreamFile::write_field(std::string_view text, int size) {
    if (size <= 0) return;
    // With a size of 4, "abcdef" becomes "abc" and a zero.
    std::string field(text.substr(0, size - 1));
    field.resize(size);
    write_buffer(field.data(), size);
}

std::string_view StreamFile::take(int count) {
    if (count < 0 || count > remaining()) {
        overflowed_ = true;
        return {};
    }
    cursor_ += count;
    return bytes().substr(cursor_ - count, count);
}

std::string_view StreamFile::takeOrLog(int count) {
    if (count > remaining() && length() > 0)
        logError("virtual void frw::file::StreamFile::read_buffer(void*, int)",
                 fmt::format("FATAL ERROR OVERFLOW file {} in read_buffer!", path_));
    return take(count);
}

uint32_t StreamFile::readBits(int count) {
    uint32_t bits = 0;
    for (int shift = 0; const char byte : take(count)) {
        // The unsigned cast keeps a byte such as 0x80 from spreading its sign bit into the higher
        // ones.
        bits |= uint32_t{static_cast<uint8_t>(byte)} << shift;
        shift += 8;
    }
    return bits;
}

float StreamFile::read_float() {
    return std::bit_cast<float>(read_dword());
}

void StreamFile::read_buffer(void* destination, int count) {
    std::ranges::copy(takeOrLog(count), static_cast<char*>(destination));
}

std::string StreamFile::read_field(int size) {
    const std::string_view field = takeOrLog(size);
    return std::string(field.substr(0, field.find('\0')));
}

void StreamFile::moveTo(int64_t position) {
    // On 10 bytes, seekend(0) lands on 9. On an empty stream it asks for -1, gets 0 and counts as
    // an overflow.
    cursor_ = static_cast<int>(std::clamp<int64_t>(position, 0, length()));
    if (cursor_ != position) overflowed_ = true;
}

uint32_t StreamFile::crc() const {
    return file::crc(bytes_);
}

}  // namespace frw::file
