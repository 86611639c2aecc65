/*
 * Writes mono WAV files piece by piece and reads them back whole. WavWriter puts down a header
 * that counts no samples, appends samples while `samples_` counts them, and rewrites the header
 * from that count at each flush. Both write overloads convert to the file's own kind by handing
 * over to the other. readWav loads the file, walks its chunks until the samples, and returns them
 * as floats.
 */
#include "common/wav_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace tools {
namespace {

// `put` and `get` copy numbers as they lie in memory, which matches the file only on such a
// machine.
static_assert(std::endian::native == std::endian::little, "WAV files are little-endian");

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kMono = 1;
constexpr float kPcmFullScale = 32767;

// RIFF header, an 18-byte "fmt " chunk (a float file must say it has no extension), a "fact"
// chunk with the count of samples, and the "data" chunk's own header.
constexpr uint32_t kFmtBytes = 18;
constexpr uint32_t kFactBytes = 4;
// 12 + 26 + 12 + 8 = 58 bytes.
constexpr uint32_t kHeaderBytes = 12 + (8 + kFmtBytes) + (8 + kFactBytes) + 8;
/// The sizes in the header are 32-bit, and count the header too.
constexpr uint64_t kLargestData = UINT32_MAX - kHeaderBytes;

int bytesPerSample(WavSamples kind) {
    return kind == WavSamples::Pcm16 ? 2 : 4;
}

template <class T>
void put(std::vector<char>& bytes, T value) {
    const auto* raw = reinterpret_cast<const char*>(&value);
    bytes.insert(bytes.end(), raw, raw + sizeof value);
}

// The array of 5 is four letters and the closing zero, which is not written.
void putTag(std::vector<char>& bytes, const char (&tag)[5]) {
    bytes.insert(bytes.end(), tag, tag + 4);
}

int16_t toPcm(float sample) {
    // Clamping comes first, so the result fits 16 bits: 1.5 gives 32767 and -1 gives -32767.
    return static_cast<int16_t>(std::lrint(std::clamp(sample, -1.f, 1.f) * kPcmFullScale));
}

template <class T>
T get(std::span<const char> bytes, size_t at) {
    T value;
    // Copied rather than cast, since `at` need not be aligned for T. The caller makes sure that
    // the bytes are there.
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

bool tagIs(std::span<const char> bytes, size_t at, std::string_view tag) {
    return std::string_view(bytes.data() + at, 4) == tag;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int sampleRate, WavSamples kind)
    : file_(path, std::ios::binary | std::ios::trunc),
      path_(path),
      sampleRate_(sampleRate),
      kind_(kind) {
    if (!file_) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    // Takes up the first 58 bytes, so that samples start after them and later headers fit exactly
    // over this one.
    writeHeader();
}

WavWriter::~WavWriter() {
    // A write that failed was reported by the flush that found it; the file stays as the last
    // flush that worked left it.
    try {
        flush();
    } catch (const std::runtime_error&) {
    }
}

void WavWriter::makeRoom(size_t count) {
    // Checked before counting, so a refused write leaves both the count and the file as they were.
    if ((samples_ + count) * bytesPerSample(kind_) > kLargestData)
        throw std::runtime_error(
            fmt::format("{} would hold more than a WAV file can", path_.string()));
    samples_ += count;
}

void WavWriter::write(std::span<const int16_t> samples) {
    if (kind_ == WavSamples::Float32) {
        std::vector<float> scaled(samples.size());
        std::ranges::transform(samples, scaled.begin(),
                               [](int16_t sample) { return sample / kPcmFullScale; });
        // The other overload does the counting; calling makeRoom here too would count the samples
        // twice.
        write(scaled);
        return;
    }
    makeRoom(samples.size());
    file_.write(reinterpret_cast<const char*>(samples.data()),
                static_cast<std::streamsize>(samples.size_bytes()));
}

void WavWriter::write(std::span<const float> samples) {
    if (kind_ == WavSamples::Pcm16) {
        std::vector<int16_t> pcm(samples.size());
        std::ranges::transform(samples, pcm.begin(), toPcm);
        write(pcm);
        return;
    }
    makeRoom(samples.size());
    file_.write(reinterpret_cast<const char*>(samples.data()),
                static_cast<std::streamsize>(samples.size_bytes()));
}

void WavWriter::flush() {
    // The end is remembered because the header is rewritten at the start; without seeking back,
    // the next samples would overwrite the header and the first samples.
    const std::streampos end = file_.tellp();
    file_.seekp(0);
    writeHeader();
    file_.seekp(end);
    file_.flush();
    // A stream stays failed once an operation fails, so this also catches earlier writes, which do
    // not check for themselves.
    if (!file_) throw std::runtime_error(fmt::format("cannot write {}", path_.string()));
}

void WavWriter::writeHeader() {
    const int sampleBytes = bytesPerSample(kind_);
    const auto dataBytes = static_cast<uint32_t>(samples_ * sampleBytes);
    std::vector<char> header;
    putTag(header, "RIFF");
    // The RIFF size leaves out its own tag and size field: 100 Pcm16 samples are 200 bytes of
    // data, which gives 50 + 200 = 250.
    put<uint32_t>(header, kHeaderBytes - 8 + dataBytes);
    putTag(header, "WAVE");
    putTag(header, "fmt ");
    put<uint32_t>(header, kFmtBytes);
    put<uint16_t>(header, kind_ == WavSamples::Pcm16 ? kFormatPcm : kFormatFloat);
    put<uint16_t>(header, kMono);
    put<uint32_t>(header, static_cast<uint32_t>(sampleRate_));
    // Bytes a second, then bytes a sample, then bits a sample: 22050 Hz in Pcm16 gives 44100, 2
    // and 16.
    put<uint32_t>(header, static_cast<uint32_t>(sampleRate_ * sampleBytes));
    put<uint16_t>(header, static_cast<uint16_t>(sampleBytes));
    put<uint16_t>(header, static_cast<uint16_t>(sampleBytes * 8));
    // The length of the format's extension, none, which completes the 18 bytes of "fmt ".
    put<uint16_t>(header, 0);
    putTag(header, "fact");
    put<uint32_t>(header, kFactBytes);
    put<uint32_t>(header, static_cast<uint32_t>(samples_));
    putTag(header, "data");
    put<uint32_t>(header, dataBytes);
    file_.write(header.data(), static_cast<std::streamsize>(header.size()));
}

std::optional<WavSound> readWav(const std::filesystem::path& path, std::string& why) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        why = fmt::format("cannot read {}", path.string());
        return std::nullopt;
    }
    if (size > kLargestWavBytes) {
        why = fmt::format("{} is larger than {} bytes", path.string(), kLargestWavBytes);
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes(size);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        why = fmt::format("cannot read {}", path.string());
        return std::nullopt;
    }
    const auto refuse = [&](std::string_view reason) {
        why = fmt::format("{} {}", path.string(), reason);
        return std::nullopt;
    };
    // The size is tested first, so that neither tag is looked for beyond the end.
    if (size < 12 || !tagIs(bytes, 0, "RIFF") || !tagIs(bytes, 8, "WAVE"))
        return refuse("is no WAV file");

    std::optional<WavSound> sound;
    // Each chunk is a tag, a size and as many bytes, padded to an even count.
    for (size_t at = 12; at + 8 <= size;) {
        const uint32_t chunkBytes = get<uint32_t>(bytes, at + 4);
        const size_t body = at + 8;
        // The loop's condition keeps `body` within the file, so the subtraction cannot wrap. A
        // chunk that claims more than is left is cut to what is there.
        const size_t available = std::min<size_t>(chunkBytes, size - body);
        if (tagIs(bytes, at, "fmt ")) {
            // The last field read is the two bytes at offset 14, so 16 are needed; an extension is
            // ignored.
            if (available < 16) return refuse("has a damaged format");
            const auto format = get<uint16_t>(bytes, body);
            const auto channels = get<uint16_t>(bytes, body + 2);
            const auto rate = get<uint32_t>(bytes, body + 4);
            const auto bits = get<uint16_t>(bytes, body + 14);
            const bool pcm16 = format == kFormatPcm && bits == 16;
            const bool float32 = format == kFormatFloat && bits == 32;
            if (channels != kMono || !(pcm16 || float32) || rate == 0 || rate > 192000)
                return refuse("is not mono 16-bit PCM or 32-bit float");
            sound = WavSound{.sampleRate = static_cast<int>(rate),
                             .kind = pcm16 ? WavSamples::Pcm16 : WavSamples::Float32};
        } else if (tagIs(bytes, at, "data")) {
            // The size of a sample is known only from "fmt ", so that chunk has to come first.
            if (!sound) return refuse("has its samples before their format");
            const size_t sampleBytes = bytesPerSample(sound->kind);
            // Part of a sample at the end is dropped: 7 bytes of Pcm16 give 3 samples.
            sound->samples.resize(available / sampleBytes);
            for (size_t i = 0; i < sound->samples.size(); ++i) {
                const size_t offset = body + i * sampleBytes;
                sound->samples[i] = sound->kind == WavSamples::Pcm16
                                        ? get<int16_t>(bytes, offset) / kPcmFullScale
                                        : get<float>(bytes, offset);
            }
            // The first "data" chunk ends the search, and whatever follows it is not looked at.
            return sound;
        }
        // Chunks of other kinds are stepped over too. One of 5 bytes has a padding byte, so the
        // next starts 6 after `body`.
        at = body + chunkBytes + (chunkBytes & 1);
    }
    return refuse("has no samples");
}

}  // namespace tools
