#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <span>

namespace soundkit {

/// Whether the bytes are whole Ogg pages with the right checksums, up to the end of their stream.
bool isIntactOgg(std::span<const std::byte> ogg);

/// Reads Ogg Vorbis from memory as mono samples from -1 to 1. The bytes must outlive it.
class Decoder {
public:
    explicit Decoder(std::span<const std::byte> ogg);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Nothing else may be asked of a decoder that did not open.
    bool isOpen() const { return open_; }
    int sampleRate();
    size_t length();

    /// Fills `samples` from the sample `first` on. What cannot be decoded is silence.
    void read(size_t first, std::span<float> samples);

private:
    static size_t readBytes(void* into, size_t size, size_t count, void* decoder);
    static int seekBytes(void* decoder, ogg_int64_t offset, int whence);
    static long tellBytes(void* decoder);

    std::span<const std::byte> ogg_;
    size_t offset_ = 0;
    OggVorbis_File file_{};
    bool open_;
};

}  // namespace soundkit
