/*
 * Turns mono float samples into a string of Ogg Vorbis bytes and back, all in memory, with
 * libvorbis and libogg. Encoding needs a fixed order of calls: the headers, then the samples in
 * chunks, then one empty write that ends the stream, then taking the bytes. On the way samples
 * become blocks, blocks become packets and packets become pages, which gather in one string.
 * Decoding feeds the bytes to vorbisfile through a read callback and collects the first channel.
 */
#include "bake/sound/vorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace bake::sound {
namespace {

// Samples per write when encoding, and the most asked for per read when decoding. A sound of 10000
// samples is written as 4096, 4096 and 1808.
constexpr size_t kChunk = 4096;

/// The encoder's state, released in the reverse order of its making.
class Encoder {
public:
    Encoder(int rate, float quality, uint32_t serial) {
        vorbis_info_init(&info_);
        // A constructor that throws gets no destructor call, so the one part made so far is
        // cleared here by hand.
        if (vorbis_encode_init_vbr(&info_, 1, rate, quality) != 0) {
            vorbis_info_clear(&info_);
            throw std::runtime_error("the Vorbis encoder refuses these settings");
        }
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, static_cast<int>(serial));
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    // The libvorbis states point at each other, dsp_ at info_ for one, so a copy would point into
    // the first encoder and release its memory a second time.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void writeHeaders() {
        ogg_packet identity, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &identity, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &identity);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        // The audio starts on a page of its own, as players expect.
        for (ogg_page page; ogg_stream_flush(&stream_, &page);) append(page);
    }

    /// No samples marks the end of the stream.
    void write(std::span<const float> samples) {
        if (!samples.empty()) {
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(samples.size()));
            std::ranges::copy(samples, buffer[0]);
        }
        // A count of zero tells libvorbis that the input is over, and the loop below then drains
        // the blocks it was holding back. For that reason an empty span may only come last.
        vorbis_analysis_wrote(&dsp_, static_cast<int>(samples.size()));
        // Blocks overlap and differ in length, so one write can yield none, one or several.
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet);) {
                ogg_stream_packetin(&stream_, &packet);
                for (ogg_page page; ogg_stream_pageout(&stream_, &page);) append(page);
            }
        }
        // Pages otherwise leave only when they are full enough, so any packet still waiting is
        // pushed out at the end.
        if (samples.empty())
            for (ogg_page page; ogg_stream_flush(&stream_, &page);) append(page);
    }

    std::string take() { return std::move(bytes_); }

private:
    // The page points into memory that the stream reuses, so its bytes are copied before the next
    // call on the stream.
    void append(const ogg_page& page) {
        bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
        bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }

    vorbis_info info_{};
    vorbis_comment comment_{};
    vorbis_dsp_state dsp_{};
    vorbis_block block_{};
    ogg_stream_state stream_{};
    std::string bytes_;
};

}  // namespace

std::string encodeVorbis(std::span<const float> samples, int rate, float quality, uint32_t serial) {
    Encoder encoder(rate, quality, serial);
    encoder.writeHeaders();
    // With no samples the loop does not run, and the result is still a stream with its headers and
    // its end.
    for (size_t at = 0; at < samples.size(); at += kChunk)
        encoder.write(samples.subspan(at, std::min(kChunk, samples.size() - at)));
    encoder.write({});
    return encoder.take();
}

std::vector<float> decodeVorbis(const std::string& ogg) {
    struct Reader {
        const std::string& bytes;
        size_t at = 0;
    } reader{ogg};
    // Without a seek function vorbisfile reads the bytes once from front to back, and without a
    // close function it leaves the reader alone.
    const ov_callbacks callbacks{
        .read_func = [](void* into, size_t size, size_t count, void* source) -> size_t {
            auto& from = *static_cast<Reader*>(source);
            // Once the bytes are used up this is 0, which vorbisfile takes as the end of the data.
            const size_t taken = std::min(size * count, from.bytes.size() - from.at);
            std::copy_n(from.bytes.data() + from.at, taken, static_cast<char*>(into));
            from.at += taken;
            return size > 0 ? taken / size : 0;
        },
        .seek_func = nullptr,
        .close_func = nullptr,
        .tell_func = nullptr};
    OggVorbis_File file;
    if (ov_open_callbacks(&reader, &file, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("the Vorbis decoder cannot read what the encoder wrote");
    std::vector<float> samples;
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long count = ov_read_float(&file, &channels, kChunk, &section);
        if (count <= 0) break;
        // The channels lie in the decoder's own memory and last only until the next read, hence
        // the copy.
        samples.insert(samples.end(), channels[0], channels[0] + count);
    }
    ov_clear(&file);
    return samples;
}

}  // namespace bake::sound
