/*
 * Exercises a software mixer by encoding sine tones to Ogg, playing them on a speaker and checking
 * the 16-bit samples it mixes. Nothing here listens or waits, except in the last test: a clip
 * moves on when samples are pulled or time is advanced by hand, so positions can be checked to the
 * sample. The tone has a period of exactly fifty samples at the speaker's rate, which lets pitch,
 * loops and gaps be read from the distances between zero crossings, and volumes from the peak.
 * Several tests pull a clip to its end so that the next case starts in silence.
 */
#include "soundkit/speaker.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ranges>
#include <thread>

#include "engine/base/log.h"
#include "support/ogg_fixture.h"

namespace test {
namespace {

using soundkit::Channel;
using soundkit::Sound;
using soundkit::Speaker;
using Samples = std::vector<int16_t>;

constexpr int kRate = 22050;
constexpr double kTone = 441;  // fifty samples to a period at the speaker's rate
constexpr size_t kPeriod = 50;

class Mixing : public testing::Test {
protected:
    // The encoded bytes live only until the return, while the sound is played afterwards.
    std::unique_ptr<Sound> load(std::span<const float> samples, int rate = kRate) {
        const std::string ogg = encodeOgg(samples, rate);
        std::unique_ptr<Sound> sound = speaker_.createSound(std::as_bytes(std::span(ogg)));
        EXPECT_TRUE(sound);
        return sound;
    }
    std::unique_ptr<Sound> loadTone(size_t length, float amplitude = 0.5f) {
        return load(sineWave(kTone, length, amplitude));
    }

    // Mixing is what moves the voices on, so the count is also the time that passes: 22050 samples
    // are one second.
    Samples pull(size_t count) {
        Samples samples(count);
        speaker_.mix(samples);
        return samples;
    }
    // Throws because an ASSERT cannot leave a function that returns a value. GoogleTest reports
    // the exception as a failure of the test.
    Channel play(const Sound& sound) {
        std::optional<Channel> channel = speaker_.playSound(sound);
        if (!channel) throw std::runtime_error("no voice");
        return *channel;
    }

    Speaker speaker_{kRate};
};

/// Where the samples cross zero going up.
std::vector<size_t> risingEdges(const Samples& samples) {
    std::vector<size_t> edges;
    // Starts at the second sample, as an edge needs one before it. A zero counts as the upper
    // side, so a tone that starts at zero has no edge at its first sample.
    for (size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) edges.push_back(i);
    return edges;
}

int16_t loudest(const Samples& samples) {
    int16_t peak = 0;
    // The type of max is spelled out because abs gives an int. No samples at all give 0, which is
    // also what silence gives.
    for (const int16_t sample : samples) peak = std::max<int16_t>(peak, std::abs(sample));
    return peak;
}

TEST_F(Mixing, PitchAndTheClipsOwnRateSetThePeriod) {
    struct Case {
        int clipRate;
        float pitch;
        double period;
    };
    // A clip at half the speaker's rate must still sound at 441 Hz, so its period stays at 50
    // samples. One at twice the rate, played at pitch 2, gives 25.
    for (const Case c : {Case{kRate, 1, 50}, Case{kRate, 2, 25}, Case{kRate, 0.5f, 100},
                         Case{kRate / 2, 1, 50}, Case{kRate * 2, 2, 25}}) {
        // As many samples as the clip's rate make one second of sound. Even at pitch 2 that lasts
        // 11025 samples, more than the 8000 pulled, so the end never comes into the measurement.
        const auto sound = load(sineWave(kTone, c.clipRate, 0.5f, c.clipRate), c.clipRate);
        play(*sound).setPitch(c.pitch);
        const std::vector<size_t> edges = risingEdges(pull(8000));
        ASSERT_GT(edges.size(), 20u);
        // Edges fall on whole samples, so one distance may be off by a sample. Averaging over the
        // whole run shrinks that: at a period of 100 there are about 79 distances, and an error of
        // one sample becomes about 0.013.
        const double period = double(edges.back() - edges.front()) / double(edges.size() - 1);
        EXPECT_NEAR(period, c.period, 0.05) << c.clipRate << " at " << c.pitch;
        speaker_.stopAll();
    }
}

TEST_F(Mixing, AClipEndsOnItsLastSampleAndALoopJoinsWithoutAGap) {
    struct Case {
        size_t periods;  // more than three seconds' worth are decoded as they play
        float pitch;
    };
    // 88 periods are 4400 samples, a fifth of a second. 1500 periods are 75000, about 3.4 seconds,
    // which is past the three-second mark.
    for (const Case c : {Case{88, 1}, Case{88, 1.5f}, Case{1500, 1}}) {
        SCOPED_TRACE(testing::Message() << c.periods << " periods at " << c.pitch);
        const size_t length = c.periods * kPeriod;
        const auto sound = loadTone(length);
        // Only at pitch 1 does the end fall on a whole sample. At 1.5 the 4400 samples last
        // 2933.3.
        if (c.pitch == 1) {
            play(*sound);
            // All but the last sample are pulled, and the voice must still count. The single
            // sample after that has to end it.
            EXPECT_GT(loudest(pull(length - 1)), 16000);
            EXPECT_EQ(speaker_.countInstances(*sound), 1);
            pull(1);
            EXPECT_EQ(speaker_.countInstances(*sound), 0);
            EXPECT_EQ(loudest(pull(100)), 0);
        }

        sound->setLoop(true);
        play(*sound).setPitch(c.pitch);
        const Samples looped = pull(3 * length);
        const std::vector<size_t> edges = risingEdges(looped);
        // A gap or a lost piece at the join would stretch or shorten the distance between the
        // edges on either side of it. At pitch 1.5 the distance is 33.3, hence the tolerance of
        // one sample.
        for (size_t i = 1; i < edges.size(); ++i)
            ASSERT_NEAR(double(edges[i] - edges[i - 1]), kPeriod / c.pitch, 1)
                << "near sample " << edges[i];
        if (c.pitch == 1) {
            // Compares the first two passes with the samples one clip length later, so that every
            // pass must equal the one before it exactly.
            EXPECT_TRUE(std::equal(looped.begin(), looped.end() - length, looped.begin() + length));
        }
        // A looping voice does not run out by itself.
        speaker_.stopAll();
    }
}

TEST_F(Mixing, SaturatesInsteadOfWrappingAround) {
    const auto sound = loadTone(4000, 0.9f);
    play(*sound);
    // Pulls the whole clip, so this voice has ended before the louder ones start.
    const Samples alone = pull(4000);

    struct Case {
        int voices;
        float volume;
    };
    // Three times the volume on one voice and three voices at once must give the same sum: peaks
    // near 29490 would reach about 88470 and are held at 32767.
    for (const Case c : {Case{1, 3}, Case{3, 1}}) {
        for (int i = 0; i < c.voices; ++i) play(*sound).setVolume(c.volume);
        const Samples loud = pull(4000);
        int clipped = 0;
        for (size_t i = 0; i < loud.size(); ++i) {
            const float wanted = 3.0f * alone[i];
            const float expected = std::clamp(wanted, -32767.f, 32767.f);
            clipped += expected != wanted;
            // The reference was already rounded to whole numbers, and tripling it triples that
            // error.
            ASSERT_NEAR(loud[i], expected, 4) << i;
        }
        // Makes sure that the limit was really reached. About three quarters of the samples should
        // be.
        EXPECT_GT(clipped, 1000);
    }
}

TEST_F(Mixing, VolumesOfVoiceGroupAndMasterMultiply) {
    struct Case {
        float voice, group;
        bool muted;
        float master;
        float heard;
    };
    const auto sound = loadTone(2000);
    play(*sound);
    const float full = loudest(pull(2000));
    const auto group = speaker_.createGroup();
    // A voice at 4 under a master at 0.25 must be heard in full, so the product counts and no
    // single factor may be cut to 1 first. A negative volume and one that is not a number must
    // both be silent.
    for (const Case c :
         {Case{1, 1, false, 1, 1}, Case{0.5f, 1, false, 1, 0.5f}, Case{1, 0.5f, false, 0.5f, 0.25f},
          Case{4, 1, false, 0.25f, 1}, Case{1, 1, true, 1, 0}, Case{-1, 1, false, 1, 0},
          Case{NAN, 1, false, 1, 0}}) {
        group->setVolume(c.group);
        group->setMuted(c.muted);
        speaker_.setMasterVolume(c.master);
        const Channel channel = play(*sound);
        channel.setGroup(*group);
        channel.setVolume(c.voice);
        EXPECT_NEAR(loudest(pull(2000)), full * c.heard, 2)
            << c.voice << ' ' << c.group << ' ' << c.muted << ' ' << c.master;
    }
    // A voice that joined its group after it started must stop with the group too.
    play(*sound).setGroup(*group);
    group->stop();
    EXPECT_EQ(speaker_.countInstances(*sound), 0);
}

TEST_F(Mixing, ATapHearsEachVoiceAsItSoundsAndChangesNothingOfTheMix) {
    // On a speaker: a loud tone in a group at half volume, a quiet one, and a muted group's.
    struct Scene {
        explicit Scene(Speaker& speaker) : speaker(speaker) {
            for (const float amplitude : {0.8f, 0.3f}) {
                const std::string ogg = encodeOgg(sineWave(kTone, 3000, amplitude));
                sounds.push_back(speaker.createSound(std::as_bytes(std::span(ogg))));
            }
            halved->setVolume(0.5f);
            muted->setMuted(true);
            speaker.setMasterVolume(0.5f);
            speaker.playSound(*sounds[0], halved.get());
            speaker.playSound(*sounds[1]);
            speaker.playSound(*sounds[0], muted.get());
        }
        // Stands before the groups because their initialisers use it, and members are initialised
        // in the order of their declaration.
        Speaker& speaker;
        std::vector<std::unique_ptr<Sound>> sounds;
        std::unique_ptr<soundkit::Group> halved = speaker.createGroup();
        std::unique_ptr<soundkit::Group> muted = speaker.createGroup();
    };
    // The same scene on two speakers, one mixed with a tap and one without, so that any influence
    // of the tap shows as a difference.
    Speaker untapped(kRate);
    const Scene plain{untapped};
    const Scene tapped{speaker_};

    std::map<const Sound*, std::vector<float>> heard;
    Samples mixed(3000);
    speaker_.mix(mixed, [&](const soundkit::Voice& voice, std::span<const float> samples) {
        // The muted voice plays the same sound as the halved one, so hearing it would also trip
        // this check.
        EXPECT_FALSE(heard.contains(voice.sound)) << "a voice is heard once";
        heard[voice.sound].assign(samples.begin(), samples.end());
    });
    Samples alone(3000);
    untapped.mix(alone);
    EXPECT_EQ(mixed, alone);

    // Has to stop the test here, as the lookups below would add empty entries for missing sounds.
    ASSERT_EQ(heard.size(), 2u) << "the muted voice is not heard";
    const std::vector<float>& loud = heard[tapped.sounds[0].get()];
    const std::vector<float>& quiet = heard[tapped.sounds[1].get()];
    for (size_t i = 0; i < mixed.size(); ++i)
        ASSERT_NEAR((loud[i] + quiet[i]) * 32767, mixed[i], 1) << i;
    // 0.8 by the group's 0.5 and the master's 0.5, and 0.3 by the master's alone.
    const auto peak = [](const std::vector<float>& samples) {
        return std::ranges::max(samples |
                                std::views::transform([](float s) { return std::abs(s); }));
    };
    EXPECT_NEAR(peak(loud), 0.2f, 0.01f);
    EXPECT_NEAR(peak(quiet), 0.15f, 0.01f);
}

TEST_F(Mixing, RefusesPlaybacksBeyondTheSoundsLimitAndTheVoices) {
    const std::string ogg = encodeOgg(sineWave(kTone, 2000));
    const auto limited = speaker_.createSound(std::as_bytes(std::span(ogg)));
    const auto twin = speaker_.createSound(std::as_bytes(std::span(ogg)));
    limited->setMaxPlaybacks(1);
    twin->setMaxPlaybacks(1);
    EXPECT_TRUE(speaker_.playSound(*limited));
    EXPECT_FALSE(speaker_.playSound(*limited));
    EXPECT_TRUE(speaker_.playSound(*twin)) << "the same file loaded twice has limits of its own";
    speaker_.stopSoundInstances(*limited);
    EXPECT_TRUE(speaker_.playSound(*limited));

    const auto unlimited = speaker_.createSound(std::as_bytes(std::span(ogg)));
    // Starts at 2 because the limited sound and its twin hold a voice each. Nothing is mixed in
    // this test, so no voice ends by itself.
    for (int i = 2; i < Speaker::kVoices; ++i) ASSERT_TRUE(speaker_.playSound(*unlimited)) << i;
    EXPECT_FALSE(speaker_.playSound(*unlimited));
    speaker_.stopSoundInstances(*twin);
    EXPECT_TRUE(speaker_.playSound(*unlimited));
    // All the voices but the one that the limited sound still holds.
    EXPECT_EQ(speaker_.countInstances(*unlimited), Speaker::kVoices - 1);
}

TEST_F(Mixing, TheHandleOfAnEndedVoiceNeverTouchesTheOneInItsPlace) {
    const auto sound = loadTone(100);
    const Channel ended = play(*sound);
    const Samples first = pull(100);
    EXPECT_FALSE(ended.isPlaying());

    const Channel fresh = play(*sound);
    // Each of these calls would show in the fresh voice: as silence, another pitch or an early
    // end. The comparison with the first playback covers them all.
    ended.setVolume(0);
    ended.setPitch(4);
    ended.pause();
    ended.stop();
    EXPECT_TRUE(fresh.isPlaying());
    EXPECT_EQ(pull(100), first);
}

TEST_F(Mixing, SuspendingOrPausingKeepsTheVoicesPlace) {
    const auto sound = loadTone(6000);
    play(*sound);
    const Samples whole = pull(3000);
    // The reference voice is only halfway through its 6000 samples and would sound on in the cases
    // below.
    speaker_.stopAll();

    struct Case {
        const char* name;
        std::function<void(const Channel&, bool)> hold;
    };
    for (const Case& c :
         {Case{"suspended",
               [&](const Channel&, bool on) { on ? speaker_.suspend() : speaker_.resume(); }},
          Case{"paused",
               [](const Channel&voice, bool on) { on ? voice.pause() : voice.unpause(); }}}) {
        const Channel voice = play(*sound);
        const Samples before = pull(1000);
        c.hold(voice, true);
        EXPECT_EQ(loudest(pull(1000)), 0) << c.name;
        EXPECT_EQ(speaker_.countInstances(*sound), 1) << c.name;
        c.hold(voice, false);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), whole.begin())) << c.name;
        const Samples after = pull(2000);
        // The 1000 samples before the hold and the 2000 after it must join up to the 3000 of the
        // reference, with nothing skipped for the silent time between.
        EXPECT_TRUE(std::equal(after.begin(), after.end(), whole.begin() + 1000)) << c.name;
        speaker_.stopAll();
    }
}

TEST_F(Mixing, RefusesADamagedFileWithALogLineThatNamesIt) {
    const std::string ogg = encodeOgg(sineWave(kTone, 3000));
    std::string flipped = ogg;
    flipped[flipped.size() / 2] ^= 0x10;
    std::string noise(2000, '\0');
    // Scrambled but the same on every run, so a failure can be repeated.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>(i * 7919 >> 3);
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string log;
    const engine::LogSink previous = engine::setLogSink(
        [&](engine::LogPriority, std::string_view, std::string_view line) { log.append(line); });
    for (const Case& c :
         {Case{"Sfx/empty.ogg", ""}, Case{"Sfx/cut.ogg", ogg.substr(0, ogg.size() / 2)},
          Case{"Sfx/flipped.ogg", flipped}, Case{"Sfx/noise.ogg", noise},
          Case{"Sfx/picture.ogg", "\x89PNG\r\n\x1A\n"}}) {
        log.clear();
        EXPECT_EQ(speaker_.createSound(std::as_bytes(std::span(c.bytes)), c.name), nullptr);
        EXPECT_THAT(log, testing::HasSubstr(c.name));
    }
    // The sink writes to a local string, so it must not stay installed after the test.
    engine::setLogSink(previous);
}

TEST_F(Mixing, TimeCanPassWithoutMixing) {
    const auto sound = loadTone(kRate / 10);
    play(*sound);
    speaker_.advance(0.05);
    EXPECT_EQ(speaker_.countInstances(*sound), 1);
    // The clip lasts 0.1 seconds. The extra 0.0001 is about two samples, so that rounding cannot
    // leave the clip just short of its end.
    speaker_.advance(0.0501);
    EXPECT_EQ(speaker_.countInstances(*sound), 0);
}

TEST(Output, SoundsRunTheirCourseWithADeviceAndWithoutOne) {
    const std::string ogg = encodeOgg(sineWave(kTone, kRate / 10));
    const char* const wasDriver = std::getenv("SDL_AUDIODRIVER");
    // Copied, because setting the variable may invalidate the pointer that getenv gave.
    const std::string previous = wasDriver ? wasDriver : "";
    soundkit::setOutput(soundkit::Output::Device);
    for (const char* driver : {"dummy", "absent"}) {
        // Set before the speaker is made, so that it starts with this driver. SDL's dummy driver
        // needs no hardware, and the other name stands for no driver at all.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Speaker speaker(kRate);
        const auto sound = speaker.createSound(std::as_bytes(std::span(ogg)));
        ASSERT_TRUE(speaker.playSound(*sound));
        // A tenth of a second of sound: only an output that hangs takes this long.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Nothing is mixed or advanced by hand here, so the sound can only end if the output moves
        // it on.
        while (speaker.countInstances(*sound) > 0 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_EQ(speaker.countInstances(*sound), 0) << driver;
    }
    soundkit::setOutput(soundkit::Output::ByHand);
    // A variable that was not set is removed again, since an empty value is not the same as none.
    wasDriver ? setenv("SDL_AUDIODRIVER", previous.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace test
