#include "support/ogg_fixture.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace test {
namespace {

constexpr float kQuality = 0.9f;
constexpr size_t kSlice = 1024;

/// The encoder's four states, each cleared with it.
class Encoder {
public:
    explicit Encoder(int sampleRate) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, sampleRate, kQuality) != 0)
            throw std::runtime_error("the encoder refuses the sample rate");
        vorbis_comment_init(&comment_);
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, 1);
    }
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&dsp_);
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    std::string encode(std::span<const float> samples) {
        ogg_packet header, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &codebooks);
        for (ogg_packet* packet : {&header, &comments, &codebooks})
            ogg_stream_packetin(&stream_, packet);
        takePages(ogg_stream_flush);

        // Writing nothing says that the samples have ended.
        for (size_t at = 0;; at += kSlice) {
            const size_t count = at < samples.size() ? std::min(kSlice, samples.size() - at) : 0;
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(kSlice));
            std::copy_n(samples.data() + std::min(at, samples.size()), count, buffer[0]);
            vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
            encodeBlocks();
            if (count == 0) break;
        }
        takePages(ogg_stream_flush);
        return std::move(bytes_);
    }

private:
    void encodeBlocks() {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp_, &packet) == 1;) {
                ogg_stream_packetin(&stream_, &packet);
                takePages(ogg_stream_pageout);
            }
        }
    }

    void takePages(int (*take)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; take(&stream_, &page) != 0;) {
            bytes_.append(reinterpret_cast<const char*>(page.header), page.header_len);
            bytes_.append(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

std::string encodeOgg(std::span<const float> samples, int sampleRate) {
    return Encoder(sampleRate).encode(samples);
}

std::vector<float> sineWave(double frequency, size_t count, float amplitude, int sampleRate) {
    std::vector<float> samples(count);
    for (size_t i = 0; i < count; ++i)
        samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency *
                                                             static_cast<double>(i) / sampleRate));
    return samples;
}

}  // namespace test
