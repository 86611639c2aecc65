/*
 * Pins down how WAV files are written and read back: samples go out as 16-bit PCM or 32-bit float
 * and come back as floats on a scale where 32767 is 1. Two tests send samples through the writer
 * and read the same path again, while the last builds its files byte by byte to reach headers that
 * must be refused or distrusted. A failed read gives no sound and leaves its reason in the string
 * passed to it.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <vector>

#include "common/temporary_directory.h"
#include "common/wav_file.h"

namespace {

using namespace std::string_literals;

using testing::ElementsAre;
using testing::FloatEq;
using testing::HasSubstr;
using tools::WavSamples;

class WavFile : public testing::Test {
protected:
    std::optional<tools::WavSound> read(std::string& why) const {
        return tools::readWav(path_, why);
    }

    void writeBytes(const std::string& bytes) const {
        // The temporary stream closes at the end of the statement, so the bytes are on file before
        // a test reads them.
        std::ofstream(path_, std::ios::binary) << bytes;
    }

    tools::TemporaryDirectory directory_;
    // Must stay below directory_, from which it is initialized.
    std::filesystem::path path_ = directory_.path() / "mix.wav";
};

TEST_F(WavFile, ReadsBackWhatWasWrittenUpToTheLastFlushWhileTheWriterIsStillOpen) {
    for (const WavSamples kind : {WavSamples::Pcm16, WavSamples::Float32}) {
        tools::WavWriter writer(path_, 22050, kind);
        writer.write(std::vector<int16_t>{32767, -16384, 0});
        writer.flush();
        writer.write(std::vector<float>{0.5f});  // not flushed: a run killed here loses only it

        std::string why;
        const auto sound = read(why);
        ASSERT_TRUE(sound) << why;
        EXPECT_EQ(sound->sampleRate, 22050);
        EXPECT_EQ(sound->kind, kind);
        // Both kinds give the same three values: 32767 / 32767 is 1 and -16384 / 32767 is about
        // -0.50002. The fourth sample, 0.5, must not show up.
        EXPECT_THAT(sound->samples, ElementsAre(FloatEq(1), FloatEq(-16384 / 32767.f), 0));
    }
}

TEST_F(WavFile, AFloatFileKeepsWhatGoesBeyondFullScaleAndAPcmFileSaturatesIt) {
    for (const auto& [kind, kept] :
         {std::pair{WavSamples::Float32, 1.5f}, {WavSamples::Pcm16, 1.f}}) {
        { tools::WavWriter(path_, 22050, kind).write(std::vector<float>{1.5f, -1.5f}); }
        std::string why;
        const auto sound = read(why);
        ASSERT_TRUE(sound) << why;
        // In PCM, -1.5 has to saturate to -32767 and not to -32768, which would read back as about
        // -1.00003 and miss FloatEq.
        EXPECT_THAT(sound->samples, ElementsAre(FloatEq(kept), FloatEq(-kept)));
    }
}

TEST_F(WavFile, RefusesWhatIsNoMonoPcmOrFloatAndTakesNoMoreDataThanTheFileHolds) {
    const auto header = [](uint16_t format, uint16_t channels, uint16_t bits, uint32_t dataBytes) {
        // The s suffix keeps the zero bytes; a plain literal would end at the first one.
        std::string bytes = "RIFF\0\0\0\0WAVEfmt "s;
        const auto put = [&](auto value) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        put(uint32_t{16});
        put(format);
        put(channels);
        put(uint32_t{22050});
        put(uint32_t(22050 * channels * bits / 8));
        // The cast sets the width of the field, since put appends as many bytes as its argument's
        // type has: the bare int product would take four bytes instead of two and shift all that
        // follows.
        put(uint16_t(channels * bits / 8));
        put(bits);
        bytes += "data";
        put(dataBytes);
        return bytes;
    };
    struct Case {
        std::string bytes;
        const char* why;
    };
    // "is not mono" is expected for mono files of 8 or 64 bits too. The last case has a format
    // chunk of 4 bytes, too short for the 16 that header() writes.
    for (const auto& [bytes, why] : {
             Case{"", "is no WAV file"},
             Case{"RIFF\0\0\0\0WAVE"s, "has no samples"},
             Case{header(1, 2, 16, 0), "is not mono"},
             Case{header(1, 1, 8, 0), "is not mono"},
             Case{header(3, 1, 64, 0), "is not mono"},
             Case{"RIFF\0\0\0\0WAVEfmt \4\0\0\0\1\0\1\0"s, "has a damaged format"},
         }) {
        writeBytes(bytes);
        std::string found;
        EXPECT_FALSE(read(found)) << why;
        EXPECT_THAT(found, HasSubstr(why));
    }

    // A file over the bound is refused before a byte of it is read: this one takes no room on
    // the disk.
    writeBytes(header(1, 1, 16, 0xffffffff));
    std::filesystem::resize_file(path_, tools::kLargestWavBytes + 1);
    std::string tooLarge;
    EXPECT_FALSE(read(tooLarge));
    EXPECT_THAT(tooLarge, HasSubstr("is larger than"));

    // A header that claims four gigabytes of samples, over two bytes of them.
    writeBytes(header(1, 1, 16, 0xffffffff) + "\xff\x7f\x01");
    std::string why;
    const auto sound = read(why);
    ASSERT_TRUE(sound) << why;
    // The bytes ff 7f are 32767 in little-endian order, hence 1; the lone third byte is half a
    // sample and is dropped.
    EXPECT_THAT(sound->samples, ElementsAre(FloatEq(1)));
}

}  // namespace
