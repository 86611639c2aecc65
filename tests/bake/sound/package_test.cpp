#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <map>
#include <numbers>

#include "bake/core/files.h"
#include "bake/sound/level.h"
#include "bake/sound/signal.h"
#include "bake/sound/sound.h"
#include "common/temporary_directory.h"
#include "soundkit/channel.h"
#include "soundkit/clip.h"
#include "soundkit/decoder.h"
#include "soundkit/group.h"
#include "soundkit/mixer.h"
#include "soundkit/sound.h"

namespace {

namespace fs = std::filesystem;
using bake::sound::kRate;
using bake::sound::Role;

enum class Kind { Music, Jingle, Effect };

struct Entry {
    const char* file;
    Kind kind;
    bool loops;
    Role role;
};

/// Every file the game's sound table names, with what it is and what it is for.
constexpr Entry kSoundTable[] = {
    {"logo/Wyndmoor.ogg", Kind::Music, false, Role::Music},
    {"Music/Menu/Music/Intro.ogg", Kind::Music, false, Role::Music},
    {"Music/Menu/Music/MainMenu.ogg", Kind::Music, true, Role::Music},
    {"Music/Menu/Music/Selection.ogg", Kind::Music, true, Role::Music},
    {"Music/Menu/Jingle/Driver_Locked.ogg", Kind::Jingle, false, Role::Music},
    {"Music/Menu/Jingle/Driver_Unlocked.ogg", Kind::Jingle, false, Role::Jingle},
    {"Music/Menu/Jingle/Gold_CupWin.ogg", Kind::Jingle, false, Role::Jingle},
    {"Music/Menu/Jingle/Silver_Bronze_CupWin.ogg", Kind::Jingle, false, Role::Jingle},
    {"Music/Game/Jingle/Achievements.ogg", Kind::Jingle, false, Role::Jingle},
    {"Music/Game/Jingle/EndGrid_1_2_3_pos.ogg", Kind::Jingle, false, Role::Jingle},
    {"Music/Game/Jingle/EndGrid_Failed.ogg", Kind::Jingle, false, Role::Music},
    {"Music/Game/Jingle/OverviewResult.ogg", Kind::Jingle, false, Role::Music},
    {"Music/Game/Jingle/Pause.ogg", Kind::Jingle, false, Role::Music},
    {"Music/Game/Jingle/Start_over_Driver.ogg", Kind::Music, false, Role::Music},
    {"Music/Game/Mission/Chicken.ogg", Kind::Music, true, Role::Music},
    {"Music/Game/Mission/Cone.ogg", Kind::Music, true, Role::Music},
    {"Music/Game/Mission/Race_01.ogg", Kind::Music, true, Role::Music},
    {"Music/Game/Mission/Race_02.ogg", Kind::Music, true, Role::Music},
    {"Music/Game/Mission/Race_03.ogg", Kind::Music, true, Role::Music},
    {"Music/Game/Mission/Race_04.ogg", Kind::Music, true, Role::Music},
    {"Music/Game/Mission/Race_05.ogg", Kind::Music, true, Role::Music},
    {"Music/Game/Mission/TimeAttack.ogg", Kind::Music, true, Role::Music},
    {"Sfx/Game/Cones.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/Chicken_Splatter.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/ChickenAmbient.ogg", Kind::Effect, false, Role::Ambience},
    {"Sfx/Game/Water.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/Oil.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/Bonus_Nitro.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/Bonus_Points.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/Bonus_Tyre.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/EndLap.ogg", Kind::Effect, false, Role::Signal},
    {"Sfx/Game/Sbatte.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/Semaforo_Led1.ogg", Kind::Effect, false, Role::Signal},
    {"Sfx/Game/Semaforo_Led2.ogg", Kind::Effect, false, Role::Signal},
    {"Sfx/Game/Semaforo_Led3.ogg", Kind::Effect, false, Role::Signal},
    {"Sfx/Menu/Back.ogg", Kind::Effect, false, Role::Button},
    {"Sfx/Menu/Tap_to_Select.ogg", Kind::Effect, false, Role::Button},
    {"Sfx/Game/GridCrowd.ogg", Kind::Effect, false, Role::Ambience},
    {"Sfx/Game/EngineExplosion.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/Engine.ogg", Kind::Effect, true, Role::Engine},
    {"Sfx/Game/EngineStart.ogg", Kind::Effect, true, Role::Idle},
    {"Sfx/Game/Crowd.ogg", Kind::Effect, false, Role::Ambience},
    {"Sfx/Game/Failed.ogg", Kind::Effect, false, Role::Hit},
    {"Sfx/Game/IntroBonus.ogg", Kind::Music, false, Role::Music},
    {"Sfx/Game/Success.ogg", Kind::Effect, false, Role::Hit},
};

void bakeInto(const fs::path& package) {
    bake::bakeSound({.content = VEXORIA_CONTENT_DIR, .package = package});
}

/// The game's own sounds, baked once for all these tests and decoded as the game decodes them.
class SoundPackage : public testing::Test {
protected:
    static void SetUpTestSuite() {
        bakeInto(package());
        for (const Entry& entry : kSoundTable) {
            const std::string bytes = bake::readFile(package() / "Resources" / entry.file);
            soundkit::Decoder decoder(std::as_bytes(std::span(bytes)));
            ASSERT_TRUE(decoder.isOpen()) << entry.file;
            ASSERT_EQ(decoder.sampleRate(), kRate) << entry.file;
            std::vector<float> samples(decoder.length());
            decoder.read(0, samples);
            decoded()[entry.file] = std::move(samples);
        }
    }
    static const fs::path& package() {
        static const tools::TemporaryDirectory directory;
        return directory.path();
    }
    static std::map<std::string, std::vector<float>>& decoded() {
        static std::map<std::string, std::vector<float>> samples;
        return samples;
    }
    static const std::vector<float>& samples(const char* file) { return decoded().at(file); }

    /// The source's own rendering, which knows the beat.
    static bake::sound::Recording source(const Entry& entry) {
        const fs::path sound = fs::path(VEXORIA_CONTENT_DIR) / "sound";
        const fs::path tune = (sound / entry.file).replace_extension(".tune");
        return bake::sound::record(tune, bake::sound::readInstruments(sound / "instruments.txt"));
    }
};

TEST_F(SoundPackage, EveryFileIsAsLoudAsItsRoleWithItsPeaksUnderTheCeiling) {
    // The encoding moves the loudness a little, as it moves the peaks.
    constexpr double kEncoding = 0.3;
    for (const Entry& entry : kSoundTable) {
        const std::vector<float>& x = samples(entry.file);
        const bake::sound::Level level = bake::sound::levelOf(entry.role);
        EXPECT_NEAR(bake::sound::measureRole(entry.role, x, entry.loops), level.target,
                    level.band + kEncoding)
            << entry.file;
        EXPECT_LE(bake::sound::measureLoudness(x, kRate, entry.loops).truePeak,
                  bake::sound::kFileTruePeak)
            << entry.file;
    }
}

TEST_F(SoundPackage, TheMusicIsAllOfOneLoudness) {
    double quietest = 0, loudest = -100;
    for (const Entry& entry : kSoundTable) {
        if (entry.kind == Kind::Effect) continue;
        const double level = bake::sound::loudness(samples(entry.file), kRate);
        quietest = std::min(quietest, level);
        loudest = std::max(loudest, level);
    }
    EXPECT_LE(loudest - quietest, 3.0);
}

// A won cup lands in the menu with the achievement's jingle a frame later, over the menu's music or
// a new car's jingle. However the three fall on one another, their peaks add up to no more than the
// sum of each one's true peak: that sum, as the game plays them through its master, stays under
// the mix's ceiling.
TEST_F(SoundPackage, AWonCupsJinglesPiledUpDoNotClipAtTheirLoudestAlignment) {
    constexpr double kMaster = 0.5, kMostInMix = -1;
    const auto truePeak = [&](const char* file) {
        return bake::sound::gainOf(
            bake::sound::measureLoudness(samples(file), kRate, false).truePeak);
    };
    for (const char* cup :
         {"Music/Menu/Jingle/Gold_CupWin.ogg", "Music/Menu/Jingle/Silver_Bronze_CupWin.ogg"}) {
        for (const char* under :
             {"Music/Menu/Music/MainMenu.ogg", "Music/Menu/Jingle/Driver_Unlocked.ogg"}) {
            const double loudest =
                kMaster *
                (truePeak(cup) + truePeak("Music/Game/Jingle/Achievements.ogg") + truePeak(under));
            EXPECT_LE(bake::sound::decibelsOf(loudest), kMostInMix) << cup << " over " << under;
        }
    }
}

TEST_F(SoundPackage, LoopsJoinOnTheBeatWithoutAClick) {
    for (const Entry& entry : kSoundTable) {
        if (!entry.loops) continue;
        const std::vector<float>& x = samples(entry.file);
        if (entry.kind == Kind::Music) {
            const bake::sound::Recording recording = source(entry);
            EXPECT_EQ(x.size(), recording.samples.size()) << entry.file;
            const double beats = static_cast<double>(x.size()) / recording.beat;
            EXPECT_NEAR(beats, std::round(beats), 1 / recording.beat) << entry.file;
            // The races' tunes run longest before they come round again.
            const bool race = std::string_view(entry.file).find("/Race_") != std::string_view::npos;
            EXPECT_GE(beats * recording.beat / kRate, race ? 45 : 25) << entry.file;
        }
        // Across the join the wave moves no more than it does from one sample to the next within,
        // leaving out the rarest thousandth of steps: those are the edges of a pulse.
        std::vector<float> steps;
        for (size_t n = 1; n < x.size(); ++n) steps.push_back(std::abs(x[n] - x[n - 1]));
        const auto rare = steps.begin() + static_cast<ptrdiff_t>(steps.size() * 999 / 1000);
        std::nth_element(steps.begin(), rare, steps.end());
        EXPECT_LE(std::abs(x.front() - x.back()), *rare) << entry.file;
    }
}

TEST_F(SoundPackage, BakingAgainGivesTheSameBytes) {
    const tools::TemporaryDirectory directory;
    const fs::path& again = directory.path();
    bakeInto(again);
    uintmax_t total = 0;
    for (const Entry& entry : kSoundTable) {
        const std::string bytes = bake::readFile(again / "Resources" / entry.file);
        EXPECT_EQ(bytes, bake::readFile(package() / "Resources" / entry.file)) << entry.file;
        total += bytes.size();
    }
    EXPECT_LE(total, 6'000'000u);
}

/// A race's start as the game plays it: ten cars idling on the grid, the lights, then ten engines
/// revving up over the race's music, the whole pulled from the mixer by hand.
class RaceStart {
public:
    RaceStart() {
        mixer_->setMasterVolume(0.5);  // as the game's sound manager leaves it
    }

    soundkit::Channel play(const std::string& ogg, bool loops, float volume = 1, float pitch = 1) {
        auto clip = soundkit::Clip::load(std::as_bytes(std::span(ogg)));
        EXPECT_TRUE(clip);
        auto& sound = sounds_.emplace_back(std::make_unique<soundkit::Sound>(mixer_, clip));
        sound->setLoop(loops);
        const soundkit::Channel channel(mixer_, *mixer_->start(*sound, nullptr));
        channel.setVolume(volume);
        channel.setPitch(pitch);
        return channel;
    }

    /// The next `seconds` as the speaker plays them.
    std::vector<int16_t> record(double seconds) {
        std::vector<int16_t> all(static_cast<size_t>(std::lround(seconds * kRate)));
        for (size_t at = 0; at < all.size(); at += kRate / 30)
            mixer_->mix(std::span(all).subspan(at, std::min<size_t>(kRate / 30, all.size() - at)));
        return all;
    }

    /// The loudest sample of the next `seconds`, and their loudness.
    std::pair<int, double> pull(double seconds) {
        int loudest = 0;
        std::vector<float> all;
        for (const int16_t sample : record(seconds)) {
            loudest = std::max(loudest, std::abs(int{sample}));
            all.push_back(sample / 32768.f);
        }
        return {loudest, bake::sound::loudness(all, kRate)};
    }

private:
    std::shared_ptr<soundkit::Mixer> mixer_ = std::make_shared<soundkit::Mixer>(kRate, 128);
    std::vector<std::unique_ptr<soundkit::Sound>> sounds_;
};

TEST_F(SoundPackage, ATenCarStartWithMusicDoesNotClip) {
    const auto file = [&](const char* name) {
        return bake::readFile(package() / "Resources" / name);
    };
    const std::string idle = file("Sfx/Game/EngineStart.ogg");
    const std::string engine = file("Sfx/Game/Engine.ogg");
    constexpr int kCars = 10;
    constexpr int kFull = 32767;

    for (const char* music :
         {"Music/Game/Mission/Race_01.ogg", "Music/Game/Mission/Race_02.ogg",
          "Music/Game/Mission/Race_03.ogg", "Music/Game/Mission/Race_04.ogg",
          "Music/Game/Mission/Race_05.ogg", "Music/Game/Mission/TimeAttack.ogg"}) {
        RaceStart race;
        std::vector<soundkit::Channel> idling;
        for (int car = 0; car < kCars; ++car) idling.push_back(race.play(idle, true, 0.1f, 0.5f));
        race.play(file("Music/Game/Jingle/Start_over_Driver.ogg"), false);
        int loudest = race.pull(2).first;
        for (const char* light : {"Sfx/Game/Semaforo_Led1.ogg", "Sfx/Game/Semaforo_Led2.ogg",
                                  "Sfx/Game/Semaforo_Led2.ogg", "Sfx/Game/Semaforo_Led3.ogg"}) {
            race.play(file(light), false);
            loudest = std::max(loudest, race.pull(1).first);
        }

        // Lights out: the idling stops, the music starts and the engines rev from half pitch.
        for (const soundkit::Channel& channel : idling) channel.setVolume(0);
        race.play(file(music), true);
        std::vector<soundkit::Channel> engines;
        for (int car = 0; car < kCars; ++car)
            engines.push_back(race.play(engine, true, 0.1f, 0.5f));
        race.play(file("Sfx/Game/GridCrowd.ogg"), false);
        for (int frame = 0; frame < 150; ++frame) {
            for (int car = 0; car < kCars; ++car) {
                // Each car a little slower to pick up than the one ahead of it.
                const float speed = std::min(1.f, frame / (60.f + 6 * car));
                engines[car].setPitch(speed + 0.5f);
                engines[car].setVolume(car == 0 ? 0.25f : 0.2f);
            }
            if (frame == 40) race.play(file("Sfx/Game/Sbatte.ogg"), false);
            loudest = std::max(loudest, race.pull(1.0 / 30).first);
        }
        EXPECT_LT(loudest, kFull) << music;
    }
}

TEST_F(SoundPackage, EnginesAreHeardUnderTheMusicWithoutDrowningIt) {
    const std::string engine = bake::readFile(package() / "Resources/Sfx/Game/Engine.ogg");
    const auto levelOf = [&](int cars, float pitch) {
        RaceStart race;
        for (int car = 0; car < cars; ++car)
            race.play(engine, true, car == 0 ? 0.25f : 0.2f, pitch - 0.02f * car);
        return race.pull(2).second;
    };
    RaceStart musicOnly;
    musicOnly.play(bake::readFile(package() / "Resources/Music/Game/Mission/Race_01.ogg"), true);
    const double music = musicOnly.pull(10).second;
    for (const float pitch : {0.5f, 1.0f, 1.5f}) {
        EXPECT_GT(levelOf(1, pitch), music - 20) << pitch;  // one car alone is heard
        // Ten at once, all on the screen, leave the music heard.
        EXPECT_LT(levelOf(10, pitch), music + 3) << pitch;
    }
    // The player's own engine at full speed stands near the music.
    EXPECT_GT(levelOf(1, 1.5f), music - 8);
}

/// The share of the power of `x` below `hertz`, `x` being a whole number of its own periods.
double shareBelow(const std::vector<int16_t>& x, double hertz) {
    const double seconds = static_cast<double>(x.size()) / kRate;
    double total = 0, below = 0;
    for (const int16_t sample : x) total += static_cast<double>(sample) * sample;
    // From one bin to the next below the limit, and the bin of the constant counted once: by
    // Parseval each bin's power is its share of the whole.
    for (int bin = 0; bin < hertz * seconds; ++bin) {
        std::complex<double> sum = 0;
        const double turn = -2 * std::numbers::pi * bin / static_cast<double>(x.size());
        for (size_t n = 0; n < x.size(); ++n)
            sum += static_cast<double>(x[n]) * std::polar(1.0, turn * static_cast<double>(n));
        below += (bin == 0 ? 1 : 2) * std::norm(sum) / static_cast<double>(x.size());
    }
    return below / total;
}

TEST_F(SoundPackage, EnginesSoundWhereASmallSpeakerPlaysAtEveryPitch) {
    // A phone gives almost nothing below 150 Hz. Two seconds hold whole periods of each pitch.
    constexpr double kSmallSpeaker = 150, kMostBelow = 0.1;
    for (const auto& [file, pitch] :
         {std::pair{"Sfx/Game/Engine.ogg", 0.5f}, std::pair{"Sfx/Game/Engine.ogg", 1.5f},
          std::pair{"Sfx/Game/EngineStart.ogg", 0.5f}}) {
        RaceStart race;
        race.play(bake::readFile(package() / "Resources" / file), true, 1, pitch);
        EXPECT_LT(shareBelow(race.record(2), kSmallSpeaker), kMostBelow) << file << " " << pitch;
    }
}

}  // namespace
