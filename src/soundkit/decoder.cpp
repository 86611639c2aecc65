/*
 * Checks Ogg pages and decodes Vorbis with vorbisfile, which fetches its input from memory through
 * three callbacks that share `offset_`. Decoding goes forward from wherever the last read stopped
 * and seeks only for another position.
 */
#include "soundkit/decoder.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace soundkit {

bool isIntactOgg(std::span<const std::byte> ogg) {
    if (ogg.empty()) return false;
    const auto size = static_cast<long>(ogg.size());
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bool ended = false;
    // Without a buffer the walk is skipped and the bytes count as damaged.
    if (char* buffer = ogg_sync_buffer(&sync, size)) {
        std::memcpy(buffer, ogg.data(), ogg.size());
        ogg_sync_wrote(&sync, size);
        // The walk stops at the first page that is cut short or fails its checksum.
        for (ogg_page page; !ended && ogg_sync_pageout(&sync, &page) == 1;)
            ended = ogg_page_eos(&page);
    }
    ogg_sync_clear(&sync);
    return ended;
}

Decoder::Decoder(std::span<const std::byte> ogg) : ogg_(ogg) {
    // There is no close callback, as the bytes belong to the caller. The library keeps `this` as
    // its source, so a decoder must stay at its address.
    const ov_callbacks fromMemory = {readBytes, seekBytes, nullptr, tellBytes};
    open_ = ov_open_callbacks(this, &file_, nullptr, 0, fromMemory) == 0;
}

Decoder::~Decoder() {
    if (open_) ov_clear(&file_);
}

int Decoder::sampleRate() {
    return static_cast<int>(ov_info(&file_, 0)->rate);
}

size_t Decoder::length() {
    // An error comes back as a negative total; as 0 it makes `Clip::load` refuse the bytes.
    return std::max<ogg_int64_t>(ov_pcm_total(&file_, -1), 0);
}

void Decoder::read(size_t first, std::span<float> samples) {
    // Zeros come first because channels are added onto them, and because every early return leaves
    // the rest silent.
    std::ranges::fill(samples, 0.f);
    const auto position = static_cast<ogg_int64_t>(first);
    if (ov_pcm_tell(&file_) != position && ov_pcm_seek(&file_, position) != 0) return;

    while (!samples.empty()) {
        float** channels = nullptr;
        int link = 0;
        // One call may give fewer samples than asked for, hence the loop. The channel count is
        // asked anew since it can differ between chained streams.
        const long count = ov_read_float(&file_, &channels, std::ssize(samples), &link);
        if (count <= 0) return;
        const int channelCount = ov_info(&file_, link)->channels;
        // Channels are averaged: 0.5 and 0.25 in stereo become 0.25 + 0.125 = 0.375.
        for (const float* channel : std::span(channels, channelCount))
            for (long i = 0; i < count; ++i) samples[i] += channel[i] / channelCount;
        samples = samples.subspan(count);
    }
}

size_t Decoder::readBytes(void* into, size_t size, size_t count, void* decoder) {
    Decoder& self = *static_cast<Decoder*>(decoder);
    // Counts whole items only: with 10 bytes left and items of 4, two are copied.
    count = std::min(count, (self.ogg_.size() - self.offset_) / size);
    std::copy_n(self.ogg_.begin() + self.offset_, count * size, static_cast<std::byte*>(into));
    self.offset_ += count * size;
    return count;
}

int Decoder::seekBytes(void* decoder, ogg_int64_t offset, int whence) {
    Decoder& self = *static_cast<Decoder*>(decoder);
    if (whence == SEEK_CUR) offset += self.offset_;
    if (whence == SEEK_END) offset += std::ssize(self.ogg_);
    // The position just past the last byte is valid, and a refused seek leaves the offset as it
    // was.
    if (offset < 0 || offset > std::ssize(self.ogg_)) return -1;
    self.offset_ = offset;
    return 0;
}

long Decoder::tellBytes(void* decoder) {
    return static_cast<long>(static_cast<Decoder*>(decoder)->offset_);
}

}  // namespace soundkit
