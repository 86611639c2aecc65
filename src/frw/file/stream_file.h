#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace frw::file {

/// A whole file in memory, read or written as little-endian values. See `manager::open`.
///
/// Nothing reaches outside the content: a read past the end gives zero, and a write past the
/// capacity spoils the stream, so that closing it leaves the stored file alone.
class StreamFile {
public:
    /// A stream that reads `content`.
    StreamFile(std::string path, std::string content);
    /// An empty stream to write. An empty passphrase means a plain file.
    StreamFile(std::string path, int capacity, std::string passphrase);

    void write_byte(uint8_t value) { writeBits(value, 1); }
    void write_word(uint16_t value) { writeBits(value, 2); }
    void write_dword(uint32_t value) { writeBits(value, 4); }
    void write_char(char value) { write_byte(static_cast<uint8_t>(value)); }
    void write_short(int16_t value) { write_word(static_cast<uint16_t>(value)); }
    void write_int(int32_t value) { write_dword(static_cast<uint32_t>(value)); }
    void write_float(float value);
    void write_buffer(const void* source, int count);
    /// A 32-bit length, then the bytes. A null text is stored as "0".
    void write_string(std::string_view text);
    void write_string(const char* text) { write_string(std::string_view(text ? text : "0")); }
    /// A field of exactly `size` bytes, padded with zeros. A text is cut to leave room for one.
    void write_field(std::string_view text, int size);

    uint8_t read_byte() { return static_cast<uint8_t>(readBits(1)); }
    uint16_t read_word() { return static_cast<uint16_t>(readBits(2)); }
    uint32_t read_dword() { return readBits(4); }
    char read_char() { return static_cast<char>(read_byte()); }
    int16_t read_short() { return static_cast<int16_t>(read_word()); }
    int32_t read_int() { return static_cast<int32_t>(read_dword()); }
    float read_float();
    /// Logs, copies nothing and stays where it is when fewer bytes remain.
    void read_buffer(void* destination, int count);
    /// Up to the first zero byte. Empty when the stored length is negative or too large.
    std::string read_string() { return read_field(read_int()); }
    /// Passes over `size` bytes, and gives them up to the first zero.
    std::string read_field(int size);

    /// Of the content, or of what has been written so far.
    int length() const { return static_cast<int>(bytes_.size()); }
    /// Followed by a zero byte.
    const char* buffer() const { return bytes_.c_str(); }
    std::string_view bytes() const { return bytes_; }
    /// How many bytes lie ahead of the cursor.
    int remaining() const { return length() - cursor_; }
    /// Whether some read, write or seek has not fitted.
    bool overflowed() const { return overflowed_; }
    const std::string& path() const { return path_; }
    int capacity() const { return capacity_; }

    /// Moves the cursor by `offset`, either way.
    void seek(int offset) { moveTo(int64_t{cursor_} + offset); }
    /// Puts the cursor `offset` before the last byte: 0 is on that byte, not behind it.
    void seekend(int offset) { moveTo(int64_t{length()} - 1 - offset); }
    uint32_t crc() const;

private:
    friend class manager;

    void writeBits(uint32_t bits, int count);
    uint32_t readBits(int count);
    /// The next bytes, or none at all when fewer remain.
    std::string_view take(int count);
    std::string_view takeOrLog(int count);
    void moveTo(int64_t position);

    std::string path_;
    std::string bytes_;
    std::string passphrase_;
    int capacity_ = 0;
    int cursor_ = 0;
    bool writing_ = false;
    bool overflowed_ = false;
};

/// An open file, or none. Dropping one that was being written discards what was written.
using Stream = std::unique_ptr<StreamFile>;

}  // namespace frw::file
