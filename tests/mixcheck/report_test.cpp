#include "mixcheck/report.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kRate = 22050;
constexpr size_t kFrame = 735;
constexpr int64_t kFrames = 20 * 30;  // twenty seconds at full speed
constexpr int64_t kHitFrame = 300;
constexpr int64_t kHitFrames = 9;  // 0.3 s

std::vector<float> tone(double frequency, float amplitude, size_t from = 0,
                        size_t count = kFrames * kFrame) {
    std::vector<float> samples(kFrames * kFrame);
    for (size_t i = from; i < from + count; ++i)
        samples[i] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * i / kRate));
    return samples;
}

/// A race of music, the player's engine 6 LU under it, a quieter car beside and a cone hit.
struct Race {
    float music = 0.1f;
    float engine = 0.05f;
    float engines = 0.01f;
    float hit = 0.1f;
    float speed = 1;
    /// One sample of the mix alone, as where it saturates.
    std::optional<float> spike;
    /// A part left out of the recording's parts, though heard in the mix.
    const char* unheardPart = nullptr;
    /// The frame from which the music is silent, as after the finish.
    std::optional<int64_t> musicEnds;
    /// Another hit's first frame, as a bonus picked up in a bump.
    std::optional<int64_t> secondHit;

    mixcheck::Recording record() const {
        mixcheck::Recording recording;
        const size_t hitStart = (kHitFrame - 1) * kFrame;
        std::map<std::string, std::vector<float>> parts = {
            {"music", tone(1000, music, 0, (musicEnds.value_or(kFrames + 1) - 1) * kFrame)},
            {"engine", tone(500, engine)},
            {"engines", tone(300, engines)},
            {"hits", tone(2000, hit, hitStart, kHitFrames * kFrame)},
            {"lights", tone(0, 0)},
            {"effects", tone(0, 0)}};
        if (secondHit)
            std::ranges::transform(parts["hits"],
                                   tone(3000, hit, (*secondHit - 1) * kFrame, kHitFrames * kFrame),
                                   parts["hits"].begin(), std::plus());
        std::vector<float> mix(kFrames * kFrame);
        for (const auto& [name, samples] : parts) {
            recording.parts[name] = {.sampleRate = kRate, .samples = samples};
            for (size_t i = 0; i < mix.size(); ++i) mix[i] += samples[i];
        }
        if (spike) mix[1000] = *spike;
        if (unheardPart) recording.parts.at(unheardPart).samples.assign(mix.size(), 0);
        recording.mix = {.sampleRate = kRate, .samples = mix};

        mixcheck::Cues cues;
        for (int64_t frame = 1; frame <= kFrames; ++frame) cues.speed[frame] = speed;
        cues.playbacks.push_back({.voice = 1,
                                  .sound = "/Music/Race.ogg",
                                  .role = "music",
                                  .start = 1,
                                  .end = musicEnds});
        cues.playbacks.push_back({.voice = 7,
                                  .sound = "/Sfx/Game/Cones.ogg",
                                  .role = "hit",
                                  .start = kHitFrame,
                                  .end = kHitFrame + kHitFrames});
        if (secondHit)
            cues.playbacks.push_back({.voice = 8,
                                      .sound = "/Sfx/Game/Bonus_Nitro.ogg",
                                      .role = "hit",
                                      .start = *secondHit,
                                      .end = *secondHit + kHitFrames});
        recording.cues = cues;
        return recording;
    }
};

mixcheck::Bounds fixtureBounds() {
    mixcheck::Bounds bounds;
    bounds.raceLoudness = -22;  // what the fixture's tones add up to
    return bounds;
}

std::vector<std::string> failuresOf(const Race& race) {
    const mixcheck::Bounds bounds = fixtureBounds();
    const mixcheck::MixReport report = mixcheck::measureMix(race.record(), bounds.fullSpeed);
    return mixcheck::failures(report, bounds, true);
}

TEST(MixCheck, MeasuresTheEngineAndAHitAgainstTheMusic) {
    const mixcheck::MixReport report = mixcheck::measureMix(Race{}.record(), 0.9f);
    ASSERT_TRUE(report.engine);
    // Half the music's amplitude is 6 dB under it; K-weighting lifts the music's 1 kHz a little.
    EXPECT_NEAR(report.engine->overMusic, -6.7, 0.5);
    EXPECT_GT(report.engine->engine, report.engine->engines);
    ASSERT_EQ(report.hits.size(), 1u);
    EXPECT_EQ(report.hits[0].playback.start, kHitFrame);
    EXPECT_NEAR(report.hits[0].level - report.hits[0].music, 0.7, 1.5);
    EXPECT_EQ(report.whole.clipped, 0);
    EXPECT_LT(report.whole.truePeak, -1);
    EXPECT_THAT(failuresOf(Race{}), IsEmpty());
}

TEST(MixCheck, FailsAMixThatClipsOrWhoseEngineOrHitsAreLost) {
    struct Case {
        Race race;
        const char* fails;
    };
    for (const auto& [race, fails] : {
             Case{{.spike = -1}, "clipped samples: 1"},
             Case{{.spike = 0.95f}, "the true peak is -0.4 dBTP, over -1.0"},
             Case{{.engine = 0}, "the player's engine at full speed is silent against the music"},
             Case{{.engine = 0.02f}, "is -14.6 LU against the music, not within 8.0 LU"},
             Case{{.engines = 0.08f}, "the other engines"},
             Case{{.hit = 0.02f},
                  "Cones.ogg at frame 300 is -12.8 LU against the music, not within 3.0 LU"},
             Case{{.speed = 0.5f}, "never kept to full speed"},
             Case{{.unheardPart = "hits"}, "the parts differ from the mix at"},
         }) {
        EXPECT_THAT(failuresOf(race), Contains(HasSubstr(fails)));
    }
}

// A hit with no music under it, or whose part holds another hit as well, says so and is not held
// to the music, however far from it its part reads: each of these hits is some 9 LU over it.
TEST(MixCheck, ListsAHitThatCannotBeJudgedWithoutJudgingIt) {
    struct Case {
        Race race;
        std::vector<const char*> reads;
    };
    const char* const kAlone = "hit 1 /Sfx/Game/Cones.ogg at frame 300: -";
    for (const auto& [race, reads] : {
             // The music stops in the 3 s around the hit, or well before it.
             Case{{.hit = 0.3f, .musicEnds = kHitFrame + 10}, {kAlone, "no music under it"}},
             Case{{.hit = 0.3f, .musicEnds = kHitFrame - 10}, {kAlone, "no music under it"}},
             Case{{.hit = 0.3f, .musicEnds = kHitFrame - 90}, {"no music under it"}},
             // A nitro picked up in the frame after a bump.
             Case{{.hit = 0.3f, .secondHit = kHitFrame + 1},
                  {"LUFS momentary, overlaps hit 2, not judged",
                   "Bonus_Nitro.ogg at frame 301: ", "overlaps hit 1, not judged"}},
         }) {
        const mixcheck::MixReport report = mixcheck::measureMix(race.record(), 0.9f);
        const std::string described = mixcheck::describe(report);
        for (const char* read : reads) EXPECT_THAT(described, HasSubstr(read));
        for (const std::string& failure : mixcheck::failures(report, fixtureBounds(), true))
            EXPECT_THAT(failure, Not(HasSubstr(".ogg at frame"))) << described;
    }
}

}  // namespace
