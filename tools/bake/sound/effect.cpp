#include "bake/sound/effect.h"

#include <fmt/core.h>

#include <cmath>

#include "bake/sound/signal.h"

namespace bake::sound {
namespace {

constexpr double kDefaultPeak = 0.7;

struct Tone {
    Instrument instrument;
    Note note;
    int repeats = 1;
    double every = 0;
};

/// A whole number of cycles in `period` seconds, so that a loop repeats exactly.
double fitCycles(double hertz, double period) {
    return hertz > 0 ? std::max(1.0, std::round(hertz * period)) / period : 0;
}

Tone readTone(const Line& line, const Instruments& instruments) {
    Settings settings(line, 1);
    Instrument base;
    if (settings.has("instrument")) {
        const std::string name = settings.text("instrument", "");
        const auto found = instruments.find(name);
        if (found == instruments.end()) line.fail(fmt::format("there is no instrument '{}'", name));
        base = found->second;
    }
    Tone tone{.instrument = readInstrument(settings, base)};
    const double from = settings.number("from", tone.instrument.pitch.value_or(0));
    if (from <= 0) line.fail("a tone needs from=HZ, its pitch");
    tone.note.pitches = {from};
    if (settings.has("to")) tone.note.glideTo = settings.number("to", from);
    if (tone.note.glideTo && *tone.note.glideTo <= 0) line.fail("to=HZ is above 0");
    tone.instrument.pitch.reset();
    tone.note.start = settings.number("at", 0);
    tone.note.hold = settings.number("for", 0.1);
    tone.note.seed = static_cast<uint64_t>(line.number);
    const std::vector<double> repeat = settings.numbers("repeat", {1, 0});
    tone.repeats = static_cast<int>(repeat[0]);
    tone.every = repeat[1];
    settings.finish();
    if (tone.repeats < 1) line.fail("a tone is heard at least once");
    return tone;
}

/// Makes a tone steady for a loop of `period` seconds: it sounds all through, and every cycle in
/// it fits the period.
void makeSteady(Tone& tone, double period, const Line& line) {
    if (tone.note.glideTo && *tone.note.glideTo != tone.note.pitches[0])
        line.fail("a tone of a loop cannot glide");
    if (tone.instrument.slideTime > 0 || tone.instrument.arpeggio > 0 || tone.repeats > 1)
        line.fail("a tone of a loop is steady: no slide, arpeggio or repeat");
    tone.note.glideTo.reset();
    tone.note.pitches[0] = fitCycles(tone.note.pitches[0], period);
    tone.instrument.vibrato.rate = fitCycles(tone.instrument.vibrato.rate, period);
    tone.instrument.tremolo.rate = fitCycles(tone.instrument.tremolo.rate, period);
    tone.instrument.vibrato.delay = tone.instrument.tremolo.delay = 0;
    tone.note.start = 0;
    tone.note.hold = 3 * period;
    tone.note.period = period;
}

}  // namespace

Recording playEffect(const std::filesystem::path& file, const Instruments& instruments) {
    std::vector<std::pair<Tone, Line>> tones;
    Recording recording{.peak = kDefaultPeak};
    double period = 0;
    double cut = 0;
    for (const Line& line : readSource(file)) {
        const std::string& what = line.words[0];
        if (what == "tone") {
            tones.emplace_back(readTone(line, instruments), line);
        } else if (what == "loop") {
            period = line.decimal(1);
            if (period <= 0) line.fail("a loop lasts more than 0 seconds");
        } else if (what == "length") {
            cut = line.decimal(1);
        } else if (what == "peak") {
            recording.peak = line.decimal(1);
            if (recording.peak <= 0 || recording.peak >= 1)
                line.fail("the peak is between 0 and 1");
        } else {
            line.fail(fmt::format("'{}' is not a statement of an effect", what));
        }
    }
    if (tones.empty()) throw SourceError(file, 1, "an effect needs a tone");

    if (period > 0) {
        // Played over three periods and cut from the middle one, every filter and echo has
        // settled and the end leads into the start.
        const auto length = static_cast<size_t>(std::lround(period * kRate));
        std::vector<float> three(3 * length);
        for (auto& [tone, line] : tones) {
            makeSteady(tone, period, line);
            play(tone.instrument, tone.note, three);
        }
        recording.samples.assign(three.begin() + static_cast<ptrdiff_t>(length),
                                 three.begin() + static_cast<ptrdiff_t>(2 * length));
        recording.loops = true;
        return recording;
    }

    double end = 0;
    for (const auto& [tone, line] : tones)
        end = std::max(end, tone.note.start + (tone.repeats - 1) * tone.every +
                                noteLength(tone.instrument, tone.note));
    if (cut > 0) end = std::min(end, cut);
    recording.samples.assign(static_cast<size_t>(std::ceil(end * kRate)), 0.f);
    for (auto& [tone, line] : tones) {
        for (int repeat = 0; repeat < tone.repeats; ++repeat) {
            Note note = tone.note;
            note.start += repeat * tone.every;
            note.seed += static_cast<uint64_t>(repeat) << 32;
            play(tone.instrument, note, recording.samples);
        }
    }
    trimEnd(recording.samples, 0, kRate);
    return recording;
}

}  // namespace bake::sound
