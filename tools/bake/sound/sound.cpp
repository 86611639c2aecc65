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
/// A tune's peaks above the knee are rounded off so that none reaches the ceiling.
constexpr float kKnee = 0.7f;
constexpr float kCeiling = 0.88f;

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
    const bool tune = source.extension() == ".tune";
    const std::string ogg =
        encodeVorbis(baked.recording.samples, kRate, tune ? kTuneQuality : kEffectQuality,
                     serialOf(name.generic_string()));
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
    std::string table = fmt::format("{:<48} {:>8} {:>6} {:>9} {:>6} {:>7}\n", "sound", "seconds",
                                    "beats", "loudness", "peak", "bytes");
    size_t total = 0;
    for (const Baked& one : baked) {
        const Recording& recording = one.recording;
        const double seconds = static_cast<double>(recording.samples.size()) / kRate;
        table += fmt::format(
            "{:<48} {:>8.2f} {:>6} {:>9.1f} {:>6.2f} {:>7}\n", one.name.generic_string(), seconds,
            recording.beat > 0
                ? fmt::format("{:.2f}",
                              static_cast<double>(recording.samples.size()) / recording.beat)
                : "",
            loudness(recording.samples, kRate), peak(recording.samples), one.bytes);
        total += one.bytes;
    }
    table += fmt::format("{} files, {} bytes\n", baked.size(), total);
    writeFile(file, table);
}

}  // namespace

namespace sound {

Recording record(const std::filesystem::path& source, const Instruments& instruments) {
    if (source.extension() == ".tune") {
        Recording recording = playTune(source, instruments);
        if (peak(recording.samples) <= 0) throw SourceError(source, 1, "the tune is silent");
        scale(recording.samples,
              std::pow(10, (kTuneLoudness - loudness(recording.samples, kRate)) / 20));
        limit(recording.samples, kKnee, kCeiling);
        return recording;
    }
    Recording recording = playEffect(source, instruments);
    const float loudest = peak(recording.samples);
    if (loudest <= 0) throw SourceError(source, 1, "the effect is silent");
    scale(recording.samples, recording.peak / loudest);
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
