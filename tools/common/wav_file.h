#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tools {

/// How the samples of a mono WAV file are stored.
enum class WavSamples {
    /// What the speaker plays: full scale is 32767.
    Pcm16,
    /// Full scale is 1, and louder samples are kept as they are.
    Float32,
};

/// Writes a mono WAV file as its samples come. The sizes in the header are made right at every
/// flush and at the end, so that a program stopped midway still leaves a file that reads, up to
/// its last flush.
class WavWriter {
public:
    /// Throws std::runtime_error when the file cannot be made.
    WavWriter(const std::filesystem::path& path, int sampleRate, WavSamples kind);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    /// Both throw std::runtime_error beyond the 4 GiB that a WAV file can hold.
    void write(std::span<const int16_t> samples);
    /// Full scale is 1; a Pcm16 file saturates what goes beyond it.
    void write(std::span<const float> samples);
    /// Puts the samples so far on disk, with a header that counts them.
    void flush();
    uint64_t samples() const { return samples_; }

private:
    /// Counts that many more samples. Throws std::runtime_error when the file could not say so.
    void makeRoom(size_t count);
    void writeHeader();

    std::ofstream file_;
    std::filesystem::path path_;
    int sampleRate_;
    WavSamples kind_;
    uint64_t samples_ = 0;
};

/// A mono WAV file's samples, full scale being 1.
struct WavSound {
    int sampleRate = 0;
    WavSamples kind = WavSamples::Pcm16;
    std::vector<float> samples;
};

/// The largest file `readWav` takes: an hour of the speaker's 22,050 Hz in floats, which is read
/// whole and then held as floats.
inline constexpr uintmax_t kLargestWavBytes = uintmax_t{3600} * 22050 * 4 + 4096;

/// A mono 16-bit PCM or 32-bit float WAV file. Its data ends where the header says or where the
/// file does, whichever comes first. Null with `why` set when it is none of those, or larger than
/// `kLargestWavBytes`.
std::optional<WavSound> readWav(const std::filesystem::path& path, std::string& why);

}  // namespace tools
