#include "bake/sound/sound.h"

#include <fmt/core.h>

#include <cmath>

#include "bake/core/files.h"
#include "bake/core/parallel.h"
#include "bake/sound/effect.h"
#include "bake/sound/signal.h"
#include "bake/sound/spectrogram.h"
#include "bake/sound/tune.h"
#include "bake/sound/vorbis.h"

namespace bake {
namespace {

using namespace sound;

/// All the music comes to about 2.5 MB at this quality, and the chip voices keep their edge.
constexpr float kTuneQuality = 0.3f;
/// Effects are short and full of noise, which suffers most at low rates.
constexpr float kEffectQuality = 0.4f;

/// What a file is turned down by beyond its ripple over the ceiling, for the ripple of the second
/// encoding.
constexpr double kRippleMargin = 0.3;

/// The same for a file wherever the project lies, so that its bytes do not change.
uint32_t serialOf(const std::string& name) {
    constexpr uint32_t kHashStart = 2166136261u, kHashFactor = 16777619u;
    uint32_t hash = kHashStart;
    for (const char c : name) hash = (hash ^ static_cast<uint8_t>(c)) * kHashFactor;
    return hash;
}

struct Baked {
    std::filesystem::path name;  // under Resources/
    Recording recording;
    size_t bytes = 0;
};

Baked bakeOne(const Job& job, const std::filesystem::path& source, const Instruments& instruments) {
    const std::filesystem::path name =
        std::filesystem::relative(source, job.content / "sound").replace_extension(".ogg");
    Baked baked{.name = name, .recording = record(source, instruments)};
    const float quality = source.extension() == ".tune" ? kTuneQuality : kEffectQuality;
    const uint32_t serial = serialOf(name.generic_string());
    std::vector<float>& samples = baked.recording.samples;
    std::string ogg = encodeVorbis(samples, kRate, quality, serial);
    // The encoding ripples about the wave, most in noise. Where that rises over the file's
    // ceiling, the sound is turned down by as much and encoded again.
    const double over =
        measureLoudness(decodeVorbis(ogg), kRate, baked.recording.loops).truePeak - kFileTruePeak;
    if (over > 0) {
        scale(samples, gainOf(-over - kRippleMargin));
        ogg = encodeVorbis(samples, kRate, quality, serial);
    }
    writeFile(job.package / "Resources" / name, ogg);
    baked.bytes = ogg.size();
    if (job.review) {
        const std::filesystem::path picture = *job.review / "sound" / name;
        writeFile(std::filesystem::path(picture).replace_extension(".png"),
                  spectrogram(baked.recording.samples).encodePng());
    }
    return baked;
}

void writeReview(const std::filesystem::path& file, const std::vector<Baked>& baked) {
    std::string table =
        fmt::format("{:<48} {:>8} {:>6} {:>10} {:>10} {:>10} {:>6} {:>7}\n", "sound", "seconds",
                    "beats", "integrated", "momentary", "role", "dBTP", "bytes");
    size_t total = 0;
    for (const Baked& one : baked) {
        const Recording& recording = one.recording;
        const Loudness loudness = measureLoudness(recording.samples, kRate, recording.loops);
        const double seconds = static_cast<double>(recording.samples.size()) / kRate;
        table +=
            fmt::format("{:<48} {:>8.2f} {:>6} {:>10.1f} {:>10.1f} {:>10.1f} {:>6.1f} {:>7}\n",
                        one.name.generic_string(), seconds,
                        recording.beat > 0
                            ? fmt::format("{:.2f}", static_cast<double>(recording.samples.size()) /
                                                        recording.beat)
                            : "",
                        loudness.integrated, loudness.momentary,
                        measureRole(recording.role, recording.samples, recording.loops),
                        loudness.truePeak, one.bytes);
        total += one.bytes;
    }
    table += fmt::format("{} files, {} bytes\n", baked.size(), total);
    writeFile(file, table);
}

}  // namespace

namespace sound {

Recording record(const std::filesystem::path& source, const Instruments& instruments) {
    Recording recording = source.extension() == ".tune" ? playTune(source, instruments)
                                                        : playEffect(source, instruments);
    bringToLevel(recording.samples, recording.role, recording.loops, source, recording.truePeak);
    return recording;
}

}  // namespace sound

void bakeSound(const Job& job) {
    const std::filesystem::path directory = job.content / "sound";
    const Instruments instruments = readInstruments(directory / "instruments.txt");
    std::vector<std::filesystem::path> sources = findSources(directory, ".tune");
    for (const auto& effect : findSources(directory, ".sfx")) sources.push_back(effect);

    std::vector<Baked> baked(sources.size());
    inParallel(sources.size(),
               [&](size_t index) { baked[index] = bakeOne(job, sources[index], instruments); });
    if (job.review) writeReview(*job.review / "sound" / "sounds.txt", baked);
}

}  // namespace bake
