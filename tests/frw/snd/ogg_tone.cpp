#include "ogg_tone.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <numbers>

namespace test {
namespace {

constexpr int kRate = 22050;

void append(std::string& file, const ogg_page& page) {
    file.append(reinterpret_cast<const char*>(page.header), page.header_len);
    file.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

}  // namespace

std::string oggTone(float frequency, float seconds, float amplitude) {
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, kRate, 0.5f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    for (ogg_packet* packet : {&header, &commentHeader, &codeHeader})
        ogg_stream_packetin(&stream, packet);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) append(file, page);

    const int length = static_cast<int>(seconds * kRate);
    float** buffer = vorbis_analysis_buffer(&dsp, length);
    for (int i = 0; i < length; ++i)
        buffer[0][i] = amplitude * std::sin(2 * std::numbers::pi_v<float> * frequency * i / kRate);
    vorbis_analysis_wrote(&dsp, length);
    vorbis_analysis_wrote(&dsp, 0);

    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) append(file, page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) append(file, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

float toneLevel(std::span<const int16_t> samples, float frequency) {
    // The projection of the samples on a sine and a cosine of that frequency.
    double inPhase = 0, quadrature = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double angle = 2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate;
        inPhase += samples[i] * std::cos(angle);
        quadrature += samples[i] * std::sin(angle);
    }
    const double amplitude = 2 * std::hypot(inPhase, quadrature) / samples.size();
    return static_cast<float>(amplitude / 32767);
}

}  // namespace test
