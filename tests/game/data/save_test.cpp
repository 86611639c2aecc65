/*
 * Progress is followed out to disk and back: the bytes a save writes, and what the next start
 * makes of files that are whole, noisy, short, missing or out of range. The same fields go into an
 * enciphered main file under the cache directory and a plain copy in the store, and an intact one
 * of the two restores the other. Calling start() finalizes the running instance before it loads a
 * new one, so a test copies the Progress part first and compares that copy; a reference from an
 * earlier start must not be used afterwards.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <random>

#include "engine/io/files.h"
#include "frw/file/manager.h"
#include "game_data_test.h"

namespace test {
namespace {

using frw::file::manager;
using testing::ElementsAre;
using testing::IsEmpty;

// A header of 43 bytes (7 of text, three floats, six integers), 1024 races of 24 bytes, the
// pending score in 4, 128 car flags and two last integers in 8 add up to 24,759. The main file
// adds 640 reserved bytes and one of padding.
constexpr size_t kPlainSize = 24'759;
/// The main file's fields, its reserved tail, and the padding to whole cipher blocks.
constexpr size_t kMainSize = 25'400;
// The tests expect these alerts for noise only; a file that is missing or cut short is passed over
// silently.
constexpr std::string_view kMainAlert = "cache/load(): Save Data corrupted!";
constexpr std::string_view kPlainAlert = "store/load(): Save Data corrupted!";

// The cup is a plain integer here, so that a test can also write numbers that are no RaceCup, such
// as 7 or -2. The defaults are the bytes of a race nobody has driven.
struct StoredRace {
    bool unlocked = false;
    int32_t cup = 10;
    bool improved = false;
    bool firstGold = false;
    bool rewardPending = false;
    float bestTime = 9999;
    float lastReported = 9999;
};

// One race takes 24 bytes. The three zeros after the unlocked flag bring the cup to offset 8, and
// the one after the three flags brings the times to offsets 16 and 20.
void appendRace(Bytes& file, const StoredRace& race) {
    file.i32(0).u8(race.unlocked).zeros(3).i32(race.cup);
    file.u8(race.improved).u8(race.firstGold).u8(race.rewardPending).zeros(1);
    file.f32(race.bestTime).f32(race.lastReported);
}

/// Where two byte strings first differ, or npos when they are the same.
size_t mismatch(std::string_view actual, std::string_view expected) {
    // The search stops at the end of the shorter string, so lengths are compared separately below:
    // "ab" against "abc" gives 2, not npos. An offset also keeps a failure readable where two
    // strings of 24 KB would not be.
    const auto [at, unused] = std::ranges::mismatch(actual, expected);
    const auto offset = static_cast<size_t>(at - actual.begin());
    return actual == expected ? std::string::npos : offset;
}

class SaveFiles : public GameDataTest {
protected:
    // A file that can't be read counts as empty, so a missing one fails the size and content
    // checks instead of ending the test.
    std::string plainCopy() const { return engine::readFile(stored("gamedata2.bin")).value_or(""); }
    std::string rawMainFile() const {
        return engine::readFile(writable("gamedata.bin")).value_or("");
    }
    /// As the file manager reads it back, without the padding of the cipher.
    std::string mainFile() const {
        const frw::file::Stream stream =
            manager::open(writable("gamedata.bin"), "rb", kSavePassphrase);
        return stream ? std::string(stream->bytes().substr(0, kPlainSize + 640)) : "";
    }

    /// Some progress of every kind, saved.
    static Progress playSome(GameData& data) {
        // The values lie at both ends of the file on purpose: the score and the first races fall
        // within its first 80 bytes, the car flag far beyond them. The return value is a copy of
        // the Progress part, taken after the save, and outlives the instance.
        data.totalScore = 123'456;
        data.controlScheme = ControlScheme::JoystickAutoGas;
        data.raceInfos[0].bestCup = RaceCup::Silver;
        data.raceInfos[1].unlocked = true;
        data.raceInfos[0].bestTime = 42.5f;
        data.carUnlockShown[2] = true;
        data.save();
        return data;
    }
};

TEST_F(SaveFiles, BothFilesHoldTheFieldsByteForByte) {
    GameData& data = start();
    // Each cursor byte differs from the others, so a changed byte order would show in the file.
    data.trackCursors = 0x00'02'01'07;
    data.totalScore = 123'456;
    data.controlScheme = ControlScheme::Tilt;
    data.pendingScore = 5'000;
    data.raceInfos[0] = {.unlocked = true,
                         .bestCup = RaceCup::Gold,
                         .improved = true,
                         .firstGold = true,
                         .rewardPending = true,
                         .bestTime = 61.5f,
                         .lastReported = 62.25f};
    data.raceInfos[1] = {.unlocked = true, .bestCup = RaceCup::Bronze};
    data.raceInfos[1023].bestTime = 30;
    data.carUnlockShown[3] = data.carUnlockShown[127] = true;
    // Only race 0 holds a gold cup, so the file must end in 1 and not in 77.
    data.goldCount = 77;  // counted again before the save
    data.save();

    Bytes expected;
    expected.text("WUZKAMB").f32(1).f32(0.5f).f32(0.7f);
    expected.i32(0x00'02'01'07).i32(1).i32(123'456).i32(4).i32(0).i32(0);
    appendRace(expected, {.unlocked = true,
                          .cup = 0,
                          .improved = true,
                          .firstGold = true,
                          .rewardPending = true,
                          .bestTime = 61.5f,
                          .lastReported = 62.25f});
    appendRace(expected, {.unlocked = true, .cup = 2});
    for (int race = 2; race < 1023; ++race) appendRace(expected, {});
    appendRace(expected, {.bestTime = 30});
    expected.i32(5'000);
    for (int car = 0; car < 128; ++car) expected.u8(car == 3 || car == 127);
    expected.i32(0).i32(1);
    // A slip in the hand-built layout is caught here, before it can pass for a fault of the save.
    ASSERT_EQ(expected.bytes.size(), kPlainSize);

    EXPECT_EQ(mismatch(plainCopy(), expected.bytes), std::string::npos);
    const std::string raw = rawMainFile();
    EXPECT_EQ(raw.size(), kMainSize);
    EXPECT_FALSE(raw.starts_with("WUZKAMB"));
    EXPECT_EQ(mismatch(mainFile(), expected.bytes + std::string(640, '\0')), std::string::npos);
    // Opening with another key still gives a stream, only with different bytes; the opening itself
    // doesn't report a wrong key.
    const frw::file::Stream foreign = manager::open(writable("gamedata.bin"), "rb", "OTHERKEY");
    EXPECT_FALSE(foreign->bytes().starts_with("WUZKAMB"));

    // Copied before start() below replaces the instance that data refers to.
    const Progress saved = data;
    EXPECT_EQ(saved.goldCount, 1);
    EXPECT_TRUE(static_cast<const Progress&>(start()) == saved);
    EXPECT_THAT(host_.alerts(), IsEmpty());
}

// No test code calls save() here: the start itself has to write both files and the sound switch.
TEST_F(SaveFiles, AFreshInstallationStartsFromTheDefaults) {
    const GameData& data = start();
    EXPECT_EQ(plainCopy().size(), kPlainSize);
    EXPECT_EQ(mainFile().substr(0, kPlainSize), plainCopy());
    EXPECT_EQ(engine::readFile(stored("sound.bin")), std::string(1, '\1'));
    EXPECT_TRUE(data.soundOn);
    EXPECT_TRUE(static_cast<const Progress&>(data) == Progress{});
    EXPECT_EQ(data.getRaceUnlocked(), 1);
    EXPECT_THAT(host_.alerts(), IsEmpty());
}

// The switch is one byte in a file of its own, written by enableSound() without a save().
TEST_F(SaveFiles, TheSoundSwitchIsKeptApart) {
    start().enableSound(false);
    EXPECT_EQ(engine::readFile(stored("sound.bin")), std::string(1, '\0'));
    EXPECT_FALSE(start().soundOn);
    start().enableSound(true);
    EXPECT_TRUE(start().soundOn);
}

enum class Damage { None, Noise, Short, Missing };

// The fixed seed gives the same noise on each run. The noise is as long as the main file for
// either path, so the plain copy becomes too long as well as unreadable. A failed ASSERT leaves
// only this function, not the calling test.
void damage(const std::string& path, Damage how) {
    std::mt19937 noise(7);
    std::string bytes(kMainSize, '\0');
    switch (how) {
        case Damage::None: return;
        case Damage::Noise:
            for (char& byte : bytes) byte = static_cast<char>(noise());
            ASSERT_TRUE(engine::replaceFile(path, bytes));
            return;
        case Damage::Short:
            // Past the header and the first race, into the second.
            ASSERT_TRUE(engine::replaceFile(path, engine::readFile(path)->substr(0, 80)));
            return;
        case Damage::Missing: std::filesystem::remove(path); return;
    }
}

// Progress is lost only when neither file is usable; then the defaults are loaded and written to
// both.
TEST_F(SaveFiles, EitherFileMendsTheOther) {
    struct Case {
        const char* name;
        Damage main;
        Damage plain;
        bool recovered;
        std::vector<std::string_view> alerts;
    };
    const Case cases[] = {
        {"main noise", Damage::Noise, Damage::None, true, {kMainAlert}},
        {"plain noise", Damage::None, Damage::Noise, true, {kPlainAlert}},
        {"both noise", Damage::Noise, Damage::Noise, false, {kMainAlert, kPlainAlert}},
        {"main short", Damage::Short, Damage::None, true, {}},
        {"plain short", Damage::None, Damage::Short, true, {}},
        {"main missing", Damage::Missing, Damage::None, true, {}},
        {"plain missing", Damage::None, Damage::Missing, true, {}},
        {"both missing", Damage::Missing, Damage::Missing, false, {}},
        {"main noise, plain missing", Damage::Noise, Damage::Missing, false, {kMainAlert}},
    };
    const Progress fresh;
    // The rows share one directory, so each begins by removing what the row before it left;
    // otherwise its progress would be loaded into this one.
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        for (const std::string& file :
             {writable("gamedata.bin"), stored("gamedata2.bin"), stored("sound.bin")})
            std::filesystem::remove(file);
        const Progress played = playSome(start());
        const std::string goodPlain = plainCopy();
        const std::string goodMain = mainFile();
        GameData::finalize();
        damage(writable("gamedata.bin"), row.main);
        damage(stored("gamedata2.bin"), row.plain);
        // Forgets the host calls made so far, so that the alerts compared below come from the next
        // start alone.
        host_.calls.clear();

        const GameData& data = start();
        EXPECT_TRUE(static_cast<const Progress&>(data) == (row.recovered ? played : fresh));
        EXPECT_EQ(host_.alerts(), std::vector<std::string>(row.alerts.begin(), row.alerts.end()));
        // Both files are whole again, and say the same.
        EXPECT_EQ(plainCopy().size(), kPlainSize);
        EXPECT_EQ(mainFile().substr(0, kPlainSize), plainCopy());
        // Mending must give back the very bytes from before the damage, in the main file down to
        // the reserved tail.
        if (row.recovered) {
            EXPECT_EQ(mismatch(plainCopy(), goodPlain), std::string::npos);
            EXPECT_EQ(mismatch(mainFile(), goodMain), std::string::npos);
        }
    }
}

// With no whole file to turn to, a short one is used as far as it goes. Its 80 bytes cover the
// score at offset 27, the control scheme at 31, race 0 from 43 to 66 and the unlocked flag of race
// 1 at 71. Fields past the end keep their defaults.
TEST_F(SaveFiles, AShortFileGivesWhatItHolds) {
    playSome(start());
    GameData::finalize();
    damage(writable("gamedata.bin"), Damage::Short);
    damage(stored("gamedata2.bin"), Damage::Missing);
    const GameData& data = start();
    EXPECT_EQ(data.totalScore, 123'456);
    EXPECT_EQ(data.controlScheme, ControlScheme::JoystickAutoGas);
    EXPECT_EQ(data.raceInfos[0].bestCup, RaceCup::Silver);
    EXPECT_EQ(data.raceInfos[0].bestTime, 42.5f);
    // The second race begins within the file; the flags of the cars lie beyond its end.
    EXPECT_TRUE(data.raceInfos[1].unlocked);
    EXPECT_FALSE(data.carUnlockShown[2]);
}

TEST_F(SaveFiles, WithoutThePassphraseTheMainFileIsLeftAloneAndTheCopyKeepsTheProgress) {
    const Progress played = playSome(start());
    const std::string enciphered = rawMainFile();
    GameData::finalize();
    // The settings no longer name a passphrase, so the next start has no key for the main file.
    writePackageFile("common/settings.xml", "<settings/>");

    GameData& data = start();
    EXPECT_TRUE(static_cast<const Progress&>(data) == played);
    EXPECT_THAT(host_.alerts(), IsEmpty());
    data.totalScore = 7;
    data.save();
    EXPECT_EQ(rawMainFile(), enciphered);
    // The main file still holds the older score of 123,456; the 7 can only come from the plain
    // copy.
    EXPECT_EQ(start().totalScore, 7);
}

// No start has run yet, so the plain copy written here is the only save there is. Bad values are
// replaced one by one and the rest of the file is still taken. Speed and grass fall back to the
// package's 2.5 and 1.2, the added speed, which the package doesn't name, to 0.5.
TEST_F(SaveFiles, ValuesOutOfRangeFallBackToTheirDefaults) {
    writePackageFile("common/vx_config.xml",
                     "<config><defaultspeed value='2.5'/><grass value='1.2'/>"
                     "<car01 name='One'/><car02 name='Two'/></config>");
    writePackageFile("common/vx_tracks.xml", "<tracks><track01/><track02/></tracks>");
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    Bytes file;
    file.text("WUZKAMB").f32(kNan).f32(-3).f32(1e30f);
    // The cursors are all ones, far beyond a list of two tracks, and come back as the last index,
    // 1. Likewise car 40 of two becomes car 1 below, and the stored gold count of 5000 gives way
    // to a fresh count of 0.
    file.i32(-1).i32(1).i32(-5).i32(9).i32(0).i32(0);
    appendRace(file, {.unlocked = true, .cup = 7, .bestTime = -1, .lastReported = kNan});
    for (int race = 1; race < 1024; ++race) appendRace(file, {.cup = -2});
    file.i32(std::numeric_limits<int32_t>::min()).zeros(128).i32(40).i32(5000);
    ASSERT_EQ(file.bytes.size(), kPlainSize);
    ASSERT_TRUE(engine::replaceFile(stored("gamedata2.bin"), file.bytes));

    GameData& data = start();
    EXPECT_EQ(data.defaultSpeed, 2.5f);
    EXPECT_EQ(data.additionSpeed, 0.5f);
    EXPECT_EQ(data.grass, 1.2f);
    EXPECT_EQ(data.totalScore, 0);
    EXPECT_EQ(data.pendingScore, 0);
    EXPECT_EQ(data.controlScheme, ControlScheme::ButtonsAutoGas);
    EXPECT_EQ(data.lastCar, 1);
    EXPECT_EQ(data.raceIndex(), 1);
    EXPECT_EQ(data.getNextTrackIndex(), 1);
    EXPECT_EQ(data.raceInfos[0].bestCup, RaceCup::None);
    EXPECT_EQ(data.raceInfos[1].bestCup, RaceCup::None);
    EXPECT_EQ(data.raceInfos[0].bestTime, RaceInfo::kNoTime);
    EXPECT_EQ(data.raceInfos[0].lastReported, RaceInfo::kNoTime);
    EXPECT_EQ(data.goldCount, 0);
}

TEST_F(SaveFiles, AFinishedRaceBecomesACupAndPoints) {
    struct Case {
        RaceCup before;
        RaceCup won;
        RaceCup best;
        bool improved;
        bool firstGold;
        int points;
    };
    // Points follow the cup just won, not the best one. Silver after gold leaves gold as the best
    // and improves nothing, yet pays 25,000 (100 becomes 25,100) and unlocks the next race.
    const Case cases[] = {
        {RaceCup::None, RaceCup::Gold, RaceCup::Gold, true, true, 50'000},
        {RaceCup::Silver, RaceCup::Gold, RaceCup::Gold, true, true, 50'000},
        {RaceCup::Gold, RaceCup::Gold, RaceCup::Gold, false, false, 50'000},
        {RaceCup::Gold, RaceCup::Silver, RaceCup::Gold, false, false, 25'000},
        {RaceCup::None, RaceCup::Bronze, RaceCup::Bronze, true, false, 5'000},
        {RaceCup::Bronze, RaceCup::None, RaceCup::Bronze, false, false, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(static_cast<int>(row.won) * 10 + static_cast<int>(row.before));
        GameData& data = start();
        // The package has no tracks, so the list is made long enough for race 1 and its successor.
        // The race records are reset because start() has loaded what the row before saved.
        data.tracks.resize(3);
        data.raceInfos = Progress{}.raceInfos;
        data.pendingScore = 100;
        data.setRaceIndex(1);
        data.raceInfos[1].bestCup = row.before;
        data.setCupRaceByIndex(row.won);

        const RaceInfo& result = data.raceInfos[1];
        EXPECT_EQ(result.bestCup, row.best);
        EXPECT_EQ(result.improved, row.improved);
        EXPECT_EQ(result.firstGold, row.firstGold);
        EXPECT_EQ(result.rewardPending, row.points > 0);
        EXPECT_EQ(data.pendingScore, 100 + row.points);
        EXPECT_EQ(data.raceInfos[2].unlocked, row.won != RaceCup::None);
        const Progress saved = data;
        // Nothing here calls save(), so the result must have been stored by setCupRaceByIndex()
        // itself.
        EXPECT_TRUE(static_cast<const Progress&>(start()) == saved);
    }
}

TEST_F(SaveFiles, EachModeMovesItsOwnRaceIndexWithinTheList) {
    GameData& data = start();
    data.tracks.resize(3);
    // Both ends hold: a step back from 0 stays at 0, and a step on from the last index, 2, stays
    // at 2.
    EXPECT_EQ(data.getPrevTrackIndex(), 0);
    EXPECT_EQ(data.getNextTrackIndex(), 1);
    EXPECT_EQ(data.getNextTrackIndex(), 2);
    EXPECT_EQ(data.getNextTrackIndex(), 2);
    data.mode = GameMode::FreeRace;
    EXPECT_EQ(data.getNextTrackIndex(), 1);
    // The low byte holds the first mode's 2 and the third byte the free race's 1. Arcade then
    // steps back from 2 to 1, so it moves the low byte too.
    EXPECT_EQ(data.trackCursors, 0x01'00'02u);
    data.mode = GameMode::Arcade;
    EXPECT_EQ(data.getPrevTrackIndex(), 1);
    // With an empty list there is no last index to stop at, and the result is 0.
    data.tracks.clear();
    EXPECT_EQ(data.getNextTrackIndex(), 0);
}

}  // namespace
}  // namespace test
