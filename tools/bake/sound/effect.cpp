#include "bake/sound/effect.h"

#include <fmt/core.h>

#include <cmath>
#include <optional>

#include "bake/sound/signal.h"

namespace bake::sound {
namespace {

/// How long a tone is held before its release, unless it says.
constexpr double kDefaultHold = 0.1;
/// A loop is played this many times over and cut from the middle time, when every filter and echo
/// has settled and its end leads into its start.
constexpr int kLoopPlays = 3;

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
    if (settings.has("instrument"))
        base = findInstrument(instruments, settings.text("instrument", ""), line);
    Tone tone{.instrument = readInstrument(settings, base)};
    const double from = settings.number("from", tone.instrument.pitch.value_or(0));
    if (from <= 0) line.fail("a tone needs from=HZ, its pitch");
    tone.note.pitches = {from};
    if (settings.has("to")) tone.note.glideTo = settings.number("to", from);
    if (tone.note.glideTo && *tone.note.glideTo <= 0) line.fail("to=HZ is above 0");
    tone.instrument.pitch.reset();
    tone.note.start = settings.number("at", 0);
    tone.note.hold = settings.number("for", kDefaultHold);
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
    tone.note.hold = kLoopPlays * period;
    tone.note.period = period;
}

/// What an effect source says.
struct Effect {
    std::vector<std::pair<Tone, Line>> tones;
    double period = 0;  // of a loop; 0 for an effect heard once
    double cut = 0;     // the most seconds it lasts; 0 for no limit
    std::optional<Role> role;
};

Effect readEffect(const std::filesystem::path& file, const Instruments& instruments) {
    Effect effect;
    for (const Line& line : readSource(file)) {
        const std::string& what = line.words[0];
        if (what == "tone") {
            effect.tones.emplace_back(readTone(line, instruments), line);
        } else if (what == "loop") {
            effect.period = line.decimal(1);
            if (effect.period <= 0) line.fail("a loop lasts more than 0 seconds");
        } else if (what == "length") {
            effect.cut = line.decimal(1);
        } else if (what == "role") {
            effect.role = readRole(line, line.word(1));
        } else {
            line.fail(fmt::format("'{}' is not a statement of an effect", what));
        }
    }
    if (effect.tones.empty()) throw SourceError(file, 1, "an effect needs a tone");
    // Its loudness depends on it, so that it cannot be left to chance.
    if (!effect.role) throw SourceError(file, 1, "an effect needs a role");
    return effect;
}

Recording recordLoop(Effect& effect) {
    const auto length = static_cast<size_t>(std::lround(effect.period * kRate));
    std::vector<float> played(kLoopPlays * length);
    for (auto& [tone, line] : effect.tones) {
        makeSteady(tone, effect.period, line);
        play(tone.instrument, tone.note, played);
    }
    const auto middle = played.begin() + static_cast<ptrdiff_t>(kLoopPlays / 2 * length);
    return {.samples = std::vector<float>(middle, middle + static_cast<ptrdiff_t>(length)),
            .loops = true,
            .role = *effect.role};
}

Recording recordOnce(const Effect& effect) {
    double end = 0;
    for (const auto& [tone, line] : effect.tones)
        end = std::max(end, tone.note.start + (tone.repeats - 1) * tone.every +
                                noteLength(tone.instrument, tone.note));
    if (effect.cut > 0) end = std::min(end, effect.cut);
    Recording recording{.samples = std::vector<float>(static_cast<size_t>(std::ceil(end * kRate))),
                        .role = *effect.role};
    for (const auto& [tone, line] : effect.tones) {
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

}  // namespace

Recording playEffect(const std::filesystem::path& file, const Instruments& instruments) {
    Effect effect = readEffect(file, instruments);
    return effect.period > 0 ? recordLoop(effect) : recordOnce(effect);
}

}  // namespace bake::sound
