/*
 * Checks the table of sounds against what the rest of the game relies on: ids that are unique and
 * in a known order, files that exist, and the right kind and looping for each sound. Rows are
 * reached in two ways, by position where the order itself is tested and through a search by id
 * where a named sound is meant, because the two do not agree everywhere.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <set>

#include "game/app/sound_table.h"
#include "game/data/sounds.h"

namespace {

using frw::snd::type;

/// Where the table's rows stand in the array: in the order of their ids, but for 26.
int idAtPosition(int position) {
    // Row 26 stands before 24 and 25: position 24 holds id 26, position 25 holds 24 and position
    // 26 holds 25. Elsewhere position and id are equal.
    constexpr int kMoved[] = {26, 24, 25};
    return position >= 24 && position <= 26 ? kMoved[position - 24] : position;
}

TEST(SoundTable, HasEveryIdOnceAndInItsPlace) {
    std::set<unsigned> ids;
    for (int position = 0; position < kSoundSetCount; ++position) {
        const frw::snd::soundset& set = soundSetOgg[size_t(position)];
        EXPECT_EQ(set.id(), unsigned(idAtPosition(position))) << position;
        EXPECT_TRUE(set.loadsAtOnce()) << set.id();
        EXPECT_FALSE(set.mayReplace()) << set.id();
        ids.insert(set.id());
    }
    EXPECT_EQ(ids.size(), size_t(kSoundSetCount));
}

TEST(SoundTable, EveryFileIsInThePackage) {
    const std::filesystem::path sounds = std::filesystem::path(VEXORIA_PACKAGE_DIR) / "Resources";
    // The leading slash is cut off because joining an absolute path would discard the folder
    // before it. `file_size` throws for a missing file, which also fails the test, and the
    // comparison catches an empty one.
    for (const frw::snd::soundset& set : soundSetOgg)
        EXPECT_GT(std::filesystem::file_size(sounds / set.path().substr(1)), 0u) << set.path();
}

const frw::snd::soundset& row(Sound sound) {
    // Searches by id, since indexing with it would give the wrong row for 24 to 26. An unknown id
    // throws, so a caller never gets a row that does not belong to its sound.
    for (const auto& set : soundSetOgg)
        if (set.id() == unsigned(soundId(sound))) return set;
    throw std::out_of_range("no such sound");
}

TEST(SoundTable, MusicLoopsAndEffectsAsTheGameUsesThem) {
    struct Case {
        Sound sound;
        const char* path;
        type kind;
        bool loops;
    };
    // The folder does not decide the kind: IntroBonus lies under Sfx but is music, while Pause
    // lies under Music but is an effect.
    for (const auto& [sound, path, kind, loops] : {
             // Music that does not loop stops any other music.
             Case{Sound::Logo, "/logo/Wyndmoor.ogg", type::Music, false},
             Case{Sound::IntroMusic, "/Music/Menu/Music/Intro.ogg", type::Music, false},
             Case{Sound::MainMenuMusic, "/Music/Menu/Music/MainMenu.ogg", type::Music, true},
             Case{Sound::GridMusic, "/Music/Game/Jingle/Start_over_Driver.ogg", type::Music, false},
             Case{Sound::BonusIntro, "/Sfx/Game/IntroBonus.ogg", type::Music, false},
             Case{Sound::TimeAttackMusic, "/Music/Game/Mission/TimeAttack.ogg", type::Music, true},
             // Jingles are effects although they live among the music.
             Case{Sound::DriverLocked, "/Music/Menu/Jingle/Driver_Locked.ogg", type::Sfx, false},
             Case{Sound::Pause, "/Music/Game/Jingle/Pause.ogg", type::Sfx, false},
             Case{Sound::ChickenAmbient, "/Sfx/Game/ChickenAmbient.ogg", type::Sfx, false},
             Case{Sound::Water, "/Sfx/Game/Water.ogg", type::Sfx, false},
             Case{Sound::Tap, "/Sfx/Menu/Tap_to_Select.ogg", type::Sfx, false},
             Case{Sound::Back, "/Sfx/Menu/Back.ogg", type::Sfx, false},
             Case{Sound::BonusSuccess, "/Sfx/Game/Success.ogg", type::Sfx, false},
         }) {
        const frw::snd::soundset& set = row(sound);
        EXPECT_EQ(set.path(), path) << soundId(sound);
        EXPECT_EQ(set.kind(), kind) << soundId(sound);
        EXPECT_EQ(set.loops(), loops) << soundId(sound);
    }
}

TEST(SoundTable, EveryCarHasEngineVoicesOfItsOwn) {
    for (int slot = 0; slot < kEngineSlots; ++slot) {
        for (auto [first, path] : {std::pair{Sound::Engine, "/Sfx/Game/Engine.ogg"},
                                   std::pair{Sound::EngineIdle, "/Sfx/Game/EngineStart.ogg"}}) {
            // The voices of a car lie `slot` rows after the first of each kind, all with the same
            // file but an id of their own. Indexing by id works only while these rows stay clear
            // of the reordered ones, which the next check confirms.
            const frw::snd::soundset& set = soundSetOgg[size_t(soundId(first) + slot)];
            EXPECT_EQ(set.id(), unsigned(soundId(first) + slot));
            EXPECT_EQ(set.path(), path);
            EXPECT_EQ(set.kind(), type::Sfx);
            EXPECT_TRUE(set.loops());
        }
    }
}

}  // namespace
