/*
 * Checks the sound manager by mixing its output into memory and measuring how strongly each test
 * tone is present. Sound sets tie an id to a file, a kind, a loop setting and load flags; the
 * fixture writes the files, registers the sets and destroys the manager at the end. Tests then
 * play, tune, pause or stop by id and listen. Mixing moves playback on, so each measurement hears
 * a later stretch than the one before.
 */
#include "frw/snd/manager.h"

#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "frw/callback/manager.h"
#include "ogg_tone.h"
#include "support/framework_test.h"

namespace {

using frw::snd::flag;
using frw::snd::soundset;
using frw::snd::type;

// Each sound is a tone of its own, so that the mixed output tells which of them are heard.
enum Sound : unsigned { Beep = 1, Chirp = 2, Theme = 10, Anthem = 11 };
// In the default 0.1 second these make 44, 66, 55 and 77 whole cycles, and the octave of the theme
// makes 110. Whole cycles keep one tone from showing up in the level of another.
constexpr float kBeep = 440, kChirp = 660, kTheme = 550, kAnthem = 770;
/// A tone of amplitude 0.5 under the master volume of 0.5, give or take the encoding.
constexpr float kHeard = 0.2f, kSilent = 0.02f;

class Sounds : public test::FrameworkTest {
protected:
    // The files must exist before the sets are registered, because these sets load at once. The
    // table is a member, so it is already built when this body runs.
    Sounds() {
        writePackageFile("Resources/Sfx/beep.ogg", test::oggTone(kBeep, 0.3f));
        writePackageFile("Resources/Sfx/chirp.ogg", test::oggTone(kChirp, 0.3f));
        writePackageFile("Resources/Music/theme.ogg", test::oggTone(kTheme, 0.3f));
        writePackageFile("Resources/Music/anthem.ogg", test::oggTone(kAnthem, 0.3f));
        sounds().loadSoundSets(table_);
    }
    // Runs before the table is destroyed, so the manager goes while the sets it points to still
    // exist.
    ~Sounds() override { frw::snd::manager::destroy(); }

    static frw::snd::manager& sounds() { return *frw::snd::manager::getInstance(); }

    /// The next samples of the output.
    static std::vector<int16_t> listen(float seconds = 0.1f) {
        std::vector<int16_t> samples(static_cast<size_t>(seconds * frw::snd::manager::kSampleRate));
        sounds().speaker().mix(samples);
        return samples;
    }
    static float level(float frequency) { return test::toneLevel(listen(), frequency); }

    std::array<soundset, 4> table_{
        soundset(Beep, "Sfx/beep.ogg", type::Sfx, false, flag::LoadAtOnce),
        soundset(Chirp, "Sfx/chirp.ogg", type::Sfx, false, flag::LoadAtOnce),
        soundset(Theme, "Music/theme.ogg", type::Music, true, flag::LoadAtOnce),
        soundset(Anthem, "Music/anthem.ogg", type::Music, true, flag::LoadAtOnce),
    };
};

TEST_F(Sounds, PlayedIdsAreHeardUntilTheyStop) {
    EXPECT_EQ(table_[0].path(), "/Sfx/beep.ogg");
    frw::snd::play(Beep);
    sounds().play(Theme);
    EXPECT_GT(level(kBeep), kHeard);
    EXPECT_GT(level(kTheme), kHeard);
    EXPECT_LT(level(kChirp), kSilent);

    sounds().stop(Beep);
    EXPECT_LT(level(kBeep), kSilent);
    EXPECT_GT(level(kTheme), kHeard);
    sounds().stopMusic();
    EXPECT_LT(level(kTheme), kSilent);
    EXPECT_EQ(sounds().currentMusic(), Theme);
}

TEST_F(Sounds, EffectsEndWhileMusicLoops) {
    sounds().play(Beep);
    sounds().play(Theme);
    // One second is well past the 0.3 second of the files, so what is still heard must loop.
    listen(1);
    EXPECT_FALSE(sounds().isPlay(Beep));
    EXPECT_TRUE(sounds().isPlay(Theme));
    EXPECT_LT(level(kBeep), kSilent);
    EXPECT_GT(level(kTheme), kHeard);
}

TEST_F(Sounds, AnEffectStillPlayingIsNotStartedAgainAndStaysInHand) {
    soundset engine(50, "Sfx/chirp.ogg", type::Sfx, true, flag::LoadAtOnce);
    sounds().loadSoundSets(&engine);
    sounds().play(50);
    sounds().play(50);
    EXPECT_EQ(sounds().speaker().countInstances(*engine.kitSound()), 1);
    // The refused start leaves the looping playback to be tuned and stopped.
    sounds().volume(50, 0.5f);
    // Tone 0.5, master 0.5 and volume 0.5 multiply to 0.125. A second instance would make it
    // louder.
    EXPECT_NEAR(level(kChirp), 0.125f, 0.03f);
    sounds().stop(50);
    EXPECT_LT(level(kChirp), kSilent);
}

TEST_F(Sounds, OneMusicIsCurrentAtATime) {
    // No music is current yet: the id is -1, and pausing the current music has to do nothing.
    EXPECT_EQ(sounds().currentMusic(), -1);
    sounds().pauseCurrentMusic();
    sounds().play(Theme);
    sounds().play(Theme);
    EXPECT_EQ(sounds().speaker().countInstances(*table_[2].kitSound()), 1);

    // Starting another music stops the one before, whereas starting the current one again adds no
    // second instance.
    sounds().play(Anthem);
    EXPECT_EQ(sounds().currentMusic(), Anthem);
    EXPECT_FALSE(sounds().isPlay(Theme));
    EXPECT_LT(level(kTheme), kSilent);
    EXPECT_GT(level(kAnthem), kHeard);
}

TEST_F(Sounds, PitchVolumeAndPausesActOnTheLastPlaybackOfTheirId) {
    // The levels expected after act at the theme's pitch, at twice that pitch and at the beep's.
    // An untouched tone gives 0.5 * 0.5 = 0.25. The actions capture nothing, so they fit a plain
    // function pointer.
    struct Case {
        const char* what;
        void (*act)();
        float theme, octave, beep;
    };
    const Case cases[] = {
        {"half volume", [] { sounds().volume(Theme, 0.5f); }, 0.125f, 0, 0.25f},
        {"pitch of an octave", [] { sounds().pitch(Theme, 2); }, 0, 0.25f, 0.25f},
        {"paused music", [] { sounds().pauseCurrentMusic(); }, 0, 0, 0.25f},
        {"paused and resumed music",
         [] {
             sounds().pauseMusic(Theme);
             sounds().resumeCurrentMusic();
         },
         0.25f, 0, 0.25f},
        {"paused by the wrong map", [] { sounds().pauseSfx(Theme); }, 0.25f, 0, 0.25f},
        {"paused effect", [] { sounds().pauseSfx(Beep); }, 0.25f, 0, 0},
        {"paused and resumed effect",
         [] {
             sounds().pauseSfx(Beep);
             sounds().resumeSfx(Beep);
         },
         0.25f, 0, 0.25f},
        {"sound switch off", [] { sounds().masterVolume(0); }, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Puts the switch back on and starts both sounds anew, so that a volume, pitch or pause
        // from one case does not reach the next.
        sounds().masterVolume(1);
        sounds().stopMusic();
        sounds().stopSfx();
        sounds().play(Theme);
        sounds().play(Beep);
        c.act();
        // One recording serves all three levels. Listening for each in turn would use up the 0.3
        // second of the beep.
        const std::vector<int16_t> heard = listen();
        EXPECT_NEAR(test::toneLevel(heard, kTheme), c.theme, 0.03f) << c.what;
        EXPECT_NEAR(test::toneLevel(heard, 2 * kTheme), c.octave, 0.03f) << c.what;
        EXPECT_NEAR(test::toneLevel(heard, kBeep), c.beep, 0.03f) << c.what;
    }
}

TEST_F(Sounds, TheSoundSwitchSilencesEverything) {
    sounds().play(Theme);
    sounds().play(Chirp);
    sounds().masterVolume(0);
    EXPECT_THAT(listen(), testing::Each(0));
    // The music kept running while it was silent, so it is heard again without another play.
    sounds().masterVolume(1);
    EXPECT_GT(level(kTheme), kHeard);
}

TEST_F(Sounds, SoundReturnsSixtyOneFramesAfterTheApplication) {
    sounds().play(Theme);
    frw::callback::manager::PauseOn()->run();
    sounds().update();
    EXPECT_LT(level(kTheme), kSilent);

    frw::callback::manager::PauseOff()->run();
    for (int frame = 0; frame < 30; ++frame) sounds().update();
    // Leaving again during the countdown starts it afresh on the next return.
    frw::callback::manager::PauseOn()->run();
    frw::callback::manager::PauseOff()->run();
    // If the count went on from the 30 updates above, sound would be back after 31 more. A fresh
    // count is still silent after 60 and ends with the next one.
    for (int frame = 0; frame < 60; ++frame) sounds().update();
    EXPECT_LT(level(kTheme), kSilent);
    sounds().update();
    EXPECT_GT(level(kTheme), kHeard);
}

TEST_F(Sounds, AnIdKeepsItsFirstSetUnlessTheNextMayReplaceIt) {
    // Its id is taken and it lacks MayReplace, so the registered set stays. The other set has the
    // flag and takes over its id.
    soundset keeps(Beep, "Sfx/chirp.ogg", type::Sfx, false, flag::LoadAtOnce);
    soundset replaces(Chirp, "Sfx/beep.ogg", type::Sfx, false, flag::LoadAtOnce | flag::MayReplace);
    sounds().loadSoundSets(std::span(&keeps, 1));
    sounds().loadSoundSets(std::span(&replaces, 1));
    // The manager keeps pointers to the sets themselves, so a registered set has to stay at its
    // address.
    EXPECT_EQ(sounds().find(Beep), &table_[0]);
    EXPECT_EQ(sounds().find(Chirp), &replaces);
    sounds().play(Chirp);
    // The id of the chirp now plays the beep file, so the beep's tone is the one to look for.
    EXPECT_GT(level(kBeep), kHeard);
}

TEST_F(Sounds, SetsThatDoNotLoadAtOnceAreHeardOnlyIfTheyMayReplace) {
    enum : unsigned { Lazy = 20, Stuck = 21, Missing = 22 };
    std::array<soundset, 3> late{
        soundset(Lazy, "Sfx/chirp.ogg", type::Sfx, false, flag::MayReplace),
        soundset(Stuck, "Sfx/chirp.ogg", type::Sfx, false),
        soundset(Missing, "Sfx/none.ogg", type::Sfx, false, flag::LoadAtOnce | flag::MayReplace),
    };
    sounds().loadSoundSets(late);
    EXPECT_EQ(late[0].kitSound(), nullptr);
    // One was never loaded and the other has no file. Playing, stopping and tuning them must be
    // harmless.
    for (unsigned id : {Stuck, Missing}) {
        sounds().play(id);
        EXPECT_FALSE(sounds().isPlay(id)) << id;
        sounds().stop(id);
        sounds().volume(id, 1);
    }
    // With MayReplace, a set left unloaded at registration is loaded by its first play.
    sounds().play(Lazy);
    EXPECT_TRUE(sounds().isPlay(Lazy));
    EXPECT_GT(level(kChirp), kHeard);

    // Unloading also ends the playback in progress and clears the loaded sound.
    sounds().unloadSoundSet(&late[0]);
    EXPECT_EQ(late[0].kitSound(), nullptr);
    EXPECT_LT(level(kChirp), kSilent);
}

TEST_F(Sounds, ASetOfNoKnownKindIsNamedWhenPlayed) {
    soundset odd(30, "Sfx/beep.ogg", static_cast<type>(3), false, flag::LoadAtOnce);
    sounds().loadSoundSets(std::span(&odd, 1));
    // Drops whatever loading logged, since the whole log is compared below.
    log_.clear();
    sounds().play(30);
    // No set has this id, and the exact comparison shows that such a play logs nothing.
    sounds().play(31);
    EXPECT_EQ(log_,
              "<< virtual void frw::snd::manager::play(unsigned int) -- NATIVE ERROR -- \n"
              "Error play /Sfx/beep.ogg sound\n"
              ">>\n\n\n");
    EXPECT_LT(level(kBeep), kSilent);
}

TEST_F(Sounds, ASetThatGoesAwayLeavesTheManager) {
    auto passing =
        std::make_unique<soundset>(40, "Sfx/beep.ogg", type::Sfx, false, flag::LoadAtOnce);
    sounds().loadSoundSets(passing.get());
    sounds().play(40);
    // Destroying a set takes it out of the manager and silences it, so a later play of its id
    // finds nothing.
    passing.reset();
    EXPECT_EQ(sounds().find(40), nullptr);
    EXPECT_LT(level(kBeep), kSilent);
    sounds().play(40);
}

}  // namespace
