#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <cmath>

#include "bake/core/files.h"
#include "bake/sound/effect.h"
#include "bake/sound/signal.h"
#include "bake/sound/sound.h"
#include "bake/sound/tune.h"
#include "common/temporary_directory.h"

namespace {

using bake::sound::Instruments;
using bake::sound::kRate;
using bake::sound::Recording;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Sources written into a directory of their own, played with a pure sine and a click.
class Notation : public testing::Test {
protected:
    Instruments instruments() {
        bake::writeFile(root_ / "instruments.txt",
                        "instrument sine wave=sine attack=0.01 release=0.01\n"
                        "instrument ring wave=sine release=1.5\n"
                        "instrument click wave=noise pitch=22050 decay=0.01 sustain=0\n");
        return bake::sound::readInstruments(root_ / "instruments.txt");
    }

    Recording tune(const std::string& text) {
        bake::writeFile(root_ / "test.tune", text);
        return bake::sound::playTune(root_ / "test.tune", instruments());
    }

    Recording effect(const std::string& text) {
        bake::writeFile(root_ / "test.sfx", text);
        return bake::sound::playEffect(root_ / "test.sfx", instruments());
    }

    const std::filesystem::path& root() const { return root_; }

private:
    tools::TemporaryDirectory directory_;
    const std::filesystem::path& root_ = directory_.path();
};

/// The pitch of a steady tone, from the rising zero crossings in its middle.
double pitchOf(const std::vector<float>& samples) {
    const size_t from = samples.size() / 4, to = samples.size() * 3 / 4;
    std::vector<double> crossings;
    for (size_t n = from + 1; n < to; ++n)
        if (samples[n - 1] < 0 && samples[n] >= 0)
            crossings.push_back(static_cast<double>(n) -
                                samples[n] / (samples[n] - samples[n - 1]));
    return (static_cast<double>(crossings.size()) - 1) * kRate / (crossings.back() - crossings[0]);
}

TEST_F(Notation, NotesAndDegreesOfChordsHaveTheirPitch) {
    struct Case {
        const char* chord;
        const char* token;
        double hertz;
    };
    for (const auto& [chord, token, hertz] : {
             Case{"Am", "3", 523.25},   // the minor third of A4 is C5
             Case{"E7", "7", 587.33},   // the seventh of E4 is D5
             Case{"C", "5", 392.00},    // the fifth of C4 is G4
             Case{"C", "1,", 130.81},   // an octave below C4
             Case{"F#m", "8", 739.99},  // an octave above F#4
             Case{"C", "f#5", 739.99},  // a note is a note whatever the chord
             Case{"C", "bb3", 233.08},
         }) {
        const Recording recording =
            tune(fmt::format("tempo 60\nsteps 1\nonce\npart p instrument=sine octave=4\n"
                             "section A\nchords {} . . .\np {} - - -\n",
                             chord, token));
        EXPECT_NEAR(pitchOf(recording.samples), hertz, 0.5) << chord << " " << token;
    }
}

TEST_F(Notation, ALoopIsAWholeNumberOfBeatsAndRingsOnIntoItsStart) {
    // Two sections at 100 beats a minute, the second a tone up; the last note outlasts the end.
    const Recording recording = tune(
        "tempo 100\nsteps 2\npart p instrument=ring\n"
        "section A\np | c4 . . . . . . . |\nsection B\np | . . . . . . c5 - |\norder A B^2\n");
    EXPECT_TRUE(recording.loops);
    EXPECT_DOUBLE_EQ(recording.beat, 0.6 * kRate);
    EXPECT_EQ(recording.samples.size(), size_t{8 * 13230});
    // The first sample of the loop already carries the ringing of its last note.
    EXPECT_GT(std::abs(recording.samples[10]), 0.05f);
}

TEST_F(Notation, APatternRepeatsToFillItsSection) {
    // One click a beat, written once for a section that the chords make four beats long.
    const Recording recording =
        tune("tempo 120\nsteps 1\nonce\npart d kit=x:click\nsection A\nchords C . . .\nd x\n");
    const auto loudest = [&](size_t from, size_t to) {
        return bake::sound::peak(std::span(recording.samples).subspan(from, to - from));
    };
    constexpr size_t kBeat = kRate / 2;
    for (const size_t beat : {0, 1, 2, 3}) {
        EXPECT_GT(loudest(beat * kBeat, beat * kBeat + 100), 0.1f) << beat;
        EXPECT_EQ(loudest(beat * kBeat + kBeat / 2, beat * kBeat + kBeat - 1), 0.f) << beat;
    }
}

TEST_F(Notation, ASectionFromAnotherKeepsWhatItDoesNotRewrite) {
    // B takes A's line and gives it new chords: the third of C (E4) becomes the third of Am (C5).
    const Recording recording = tune(
        "tempo 60\nsteps 1\nonce\npart p instrument=sine octave=4\n"
        "section A\nchords C . . .\np 3 - - -\nsection B from A\nchords Am . . .\n"
        "order B\n");
    EXPECT_NEAR(pitchOf(recording.samples), 523.25, 0.5);
}

TEST_F(Notation, MistakesNameTheirLine) {
    struct Case {
        const char* source;
        const char* message;
    };
    const std::string head = "tempo 120\npart p instrument=sine\nsection A\n";
    for (const auto& [source, message] : {
             Case{"p | c4 - - | \n", "test.tune:4: a bar holds 16 steps, not 3"},
             Case{"q c4\n", "test.tune:4: there is no part 'q'"},
             Case{"chords Hm\n", "test.tune:4: 'Hm' is not a chord"},
             Case{"chords Cmaj9\n", "test.tune:4: 'Cmaj9' is not a chord I know"},
             Case{"p h4\n", "test.tune:4: 'h4' is not a note"},
             Case{"p 3 - - -\n", "a degree where there is no chord"},
             Case{"p c4 - -\n", "the p of section A is not a whole number of beats"},
             Case{"chords C . . . C . . .\np c4 - - - - - - - - - - - \n",
                  "the p of section A does not fit its 8 beats"},
             Case{"chords C . . .\np |\n", "test.tune:5: a part's line needs at least one step"},
             Case{"p c4 - - -\norder\n", "test.tune:5: the order names no section"},
         })
        EXPECT_THAT([&] { tune(head + source); },
                    ThrowsMessage<bake::SourceError>(HasSubstr(message)))
            << source;

    EXPECT_THAT([&] { tune("part p instrument=sine octive=3\nsection A\np c4\n"); },
                ThrowsMessage<bake::SourceError>(HasSubstr("'octive' means nothing here")));
    EXPECT_THAT([&] { tune("part d kit=\nsection A\nd c4 - - -\n"); },
                ThrowsMessage<bake::SourceError>(HasSubstr("test.tune:1: a kit reads")));
    EXPECT_THAT([&] { tune("part p instrument=sine\nsteps 2\nsection A\np c4\n"); },
                ThrowsMessage<bake::SourceError>(HasSubstr("'steps' comes before the parts")));
    EXPECT_THAT([&] { effect("loop 1\ntone wave=sine from=100 to=200\nrole engine\n"); },
                ThrowsMessage<bake::SourceError>(HasSubstr("test.sfx:2: a tone of a loop")));
    EXPECT_THAT([&] { effect("tone wave=sine from=100\n"); },
                ThrowsMessage<bake::SourceError>(HasSubstr("test.sfx:1: an effect needs a role")));
    EXPECT_THAT([&] { effect("role loud\ntone wave=sine from=100\n"); },
                ThrowsMessage<bake::SourceError>(HasSubstr("'loud' is not a role of a sound")));
}

TEST_F(Notation, ALoopingEffectEndsWhereItStarts) {
    // 1000.5 Hz would leave half a cycle over; the baker makes it 1000 cycles a second, and the
    // noise and the filter repeat as well.
    const std::string source =
        "loop 1\nrole engine\ntone wave=sine from=1000.5\n"
        "tone wave=noise from=8000 lowpass=2000 volume=0.3\n";
    const Recording recording = effect(source);
    ASSERT_EQ(recording.samples.size(), size_t{kRate});
    EXPECT_TRUE(recording.loops);
    const std::vector<float>& x = recording.samples;
    // The sample after the last is the first: the step across the join is like any other.
    float largestStep = 0;
    for (size_t n = 1; n < x.size(); ++n)
        largestStep = std::max(largestStep, std::abs(x[n] - x[n - 1]));
    EXPECT_LE(std::abs(x.front() - x.back()), largestStep);
    const Recording again = effect(source);
    EXPECT_EQ(again.samples, recording.samples);
}

TEST_F(Notation, EachSoundIsBakedAtTheLoudnessOfItsRoleUnderTheCeiling) {
    using bake::sound::Role;
    struct Case {
        const char* file;
        const char* source;
        Role role;
    };
    for (const auto& [file, source, role] : {
             Case{"test.tune", "tempo 120\npart p instrument=sine\nsection A\np c4 - - - . . . .\n",
                  Role::Music},
             // A jingle, at the music's loudness.
             Case{"test.tune",
                  "tempo 120\nonce\nrole jingle\npart p instrument=sine\nsection A\n"
                  "p c4 - - - . . . .\n",
                  Role::Jingle},
             // Quiet as written, and brought up to a hit.
             Case{"test.sfx", "role hit\ntone wave=sine from=440 for=0.2 volume=0.01\n", Role::Hit},
             // Its peaks far over its loudness: the limiter turns them down.
             Case{"test.sfx",
                  "role signal\ntone wave=pulse duty=0.2 from=200 for=0.4\n"
                  "tone wave=sine from=1000 for=0.3 volume=0.1\n",
                  Role::Signal},
             // Measured at the pitch at which the race plays it loudest.
             Case{"test.sfx", "loop 1\nrole engine\ntone wave=pulse from=400 volume=0.1\n",
                  Role::Engine},
         }) {
        bake::writeFile(root() / file, source);
        const Recording recording = bake::sound::record(root() / file, instruments());
        EXPECT_EQ(recording.role, role) << source;
        EXPECT_NEAR(bake::sound::measureRole(role, recording.samples, recording.loops),
                    bake::sound::levelOf(role).target, 0.2)
            << source;
        EXPECT_LE(bake::sound::measureLoudness(recording.samples, kRate, recording.loops).truePeak,
                  bake::sound::levelOf(role).truePeak + 0.01)
            << source;
    }
}

TEST_F(Notation, ASoundTooSpikyForItsRoleIsRefused) {
    // A lone click of 10 ms would need its peak far over full scale to be as loud as a hit.
    bake::writeFile(root() / "test.sfx", "role hit\ntone instrument=click\n");
    EXPECT_THAT([&] { bake::sound::record(root() / "test.sfx", instruments()); },
                ThrowsMessage<bake::SourceError>(
                    HasSubstr("test.sfx:1: with its peaks at -2.5 dBTP the sound reaches")));
}

}  // namespace
