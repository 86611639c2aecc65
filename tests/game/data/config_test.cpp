/*
 * Checks how cars, races and effects get from XML text into the game's tables. The first half
 * calls the three readers directly on short texts and fixes their rules for missing elements, odd
 * values and gaps in the numbering. The second half goes through GameData: a file in the writable
 * directory comes before the one in the package, an unreadable one gives way to it, and an answer
 * on the HTTP channel is stored and read only if it parses. The last test loads the game's own
 * package and looks for entries that a race could not use.
 */
#include <gmock/gmock.h>

#include <fmt/core.h>

#include <set>

#include "engine/io/files.h"
#include "frw/callback/manager.h"
#include "frw/file/manager.h"
#include "game/data/config_format.h"
#include "game_data_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The rules of the three readers, on text alone.

TEST(CarConfig, ElementsSetTheirValuesAndSomeHaveFallBacks) {
    struct Case {
        const char* xml;
        // A pointer to a member lets a row name the one field it is about; the loop reads it with
        // tuning.*row.field.
        float Tuning::*field;
        float expected;
    };
    // A missing element and an element without its attribute may give different values. Without a
    // nitro element nitroTimer becomes 2, while a bare one gives 5. A value that is not a number
    // falls back too, as grass does to 0.7, and of two grass elements the first counts.
    const Case cases[] = {
        {"<enginebroken/>", &Tuning::engineBroken, 1},
        {"<enginebroken value='0.25'/>", &Tuning::engineBroken, 0.25f},
        {"", &Tuning::nitroTimer, 2},
        {"", &Tuning::nitroSpeed, 2.5f},
        {"<nitro/>", &Tuning::nitroTimer, 5},
        {"<nitro speed='4'/>", &Tuning::nitroSpeed, 4},
        {"", &Tuning::drift, 1},
        {"<drift value='0.4'/>", &Tuning::drift, 0.4f},
        {"<defaultspeed value='3'/><defaultacceleration/>", &Tuning::defaultAcceleration, 1},
        {"<defaultspeed value='3'/>", &Tuning::defaultSpeed, 3},
        {"<grass value='fast'/>", &Tuning::grass, 0.7f},
        {"<grass value='1.2'/><grass value='9'/>", &Tuning::grass, 1.2f},
        {"<smokeengine/>", &Tuning::smokeEngine, 0.05f},
        {"<joystick/>", &Tuning::joystickValue, 10},
        {"<joystick length='30'/>", &Tuning::joystickLength, 30},
        {"", &Tuning::joystickLength, 10},
        {"<tilt/>", &Tuning::tiltMax, 0.05f},
        {"<tilt max='0.4'/>", &Tuning::tiltMin, 0.18f},
        {"<tilt value='0.6'/>", &Tuning::tiltValue, 0.6f},
        {"<collision time='0.3' power='2' decrement='4'/>", &Tuning::collisionPower, 2},
        {"<watereffect value='2'/>", &Tuning::waterEffect, 2},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.xml);
        // A new record for each row, so that no value is left over from the row before.
        Tuning tuning;
        std::vector<CarProperties> cars;
        // The root element may have any name; the reader looks only at what is inside it.
        readCarConfig(fmt::format("<anyname>{}</anyname>", row.xml), tuning, cars);
        EXPECT_FLOAT_EQ(tuning.*row.field, row.expected);
    }

    Tuning tuning;
    std::vector<CarProperties> cars;
    // The value TRUE in capitals counts as true, and an element without a value leaves its switch
    // off.
    readCarConfig("<c><unlockcars value='TRUE'/><unlocktracks/></c>", tuning, cars);
    EXPECT_TRUE(tuning.unlockCars);
    EXPECT_FALSE(tuning.unlockTracks);
}

TEST(CarConfig, CarsAreNumberedUpToTheFirstGap) {
    const std::string longName(300, 'x');
    Tuning tuning;
    // Begins with five entries to show that reading replaces the list and does not add to it.
    std::vector<CarProperties> cars(5);
    readCarConfig("<c><car01 name='" + longName +
                      "' gfx='Car01' speedmax='2.5' tire='3' cups='4' drift='0.6' "
                      "forceEnable='True' power='nothing'/>"
                      "<car02/><car04 name='Lost'/></c>",
                  tuning, cars);
    // There is no car03, so reading ends after car02 and car04 is never reached.
    ASSERT_EQ(cars.size(), 2u);
    // Names are cut to 255 characters.
    EXPECT_EQ(cars[0].name, longName.substr(0, 255));
    EXPECT_EQ(cars[0].gfx, "Car01");
    EXPECT_EQ(cars[0].speedmax, 2.5);
    EXPECT_EQ(cars[0].tire, 3);
    EXPECT_EQ(cars[0].cups, 4);
    EXPECT_FLOAT_EQ(cars[0].drift, 0.6f);
    EXPECT_TRUE(cars[0].forceEnable);
    // The text "nothing" is no number, so power takes its fall-back of 1.
    EXPECT_EQ(cars[0].power, 1);
    // The second car has no attributes at all, so these are the values for a car that states
    // nothing.
    EXPECT_EQ(cars[1].name, "");
    EXPECT_FLOAT_EQ(cars[1].drift, 0.3f);
    EXPECT_EQ(cars[1].attrito, 1);
    EXPECT_EQ(cars[1].scalename, 1);
}

TEST(RaceList, EachRaceReadsItsAttributes) {
    std::vector<RaceProperties> races;
    readRaceList(
        "<t><track01 type='Precision' direction='DOWN' name='203' file='track02.vxpath'"
        " icon='TrackMap02' laps='3' rank='2' maxbonus='4' maxmalus='1' inverse='TRUE'"
        " cars='3,x,12a' notavailable='5,6' data='30;10;8;2' ai='0.8'/>"
        "<track02 type='sprint' direction='north'/>"
        "<track03 type='CHICKEN'/><track05 type='race'/></t>",
        races);
    // Numbering ends at the first gap here as well: track04 is missing, so track05 is left out.
    ASSERT_EQ(races.size(), 3u);
    const RaceProperties& first = races[0];
    EXPECT_EQ(first.type, RaceType::Precision);
    // Directions become degrees: DOWN is 90, and the unknown word north on the second race gives
    // -90.
    EXPECT_EQ(first.direction, 90);
    EXPECT_EQ(first.name, 203);
    EXPECT_EQ(first.file, "track02.vxpath");
    EXPECT_EQ(first.icon, "TrackMap02");
    EXPECT_EQ(first.laps, 3);
    EXPECT_EQ(first.rank, 2);
    EXPECT_EQ(first.maxbonus, 4);
    EXPECT_EQ(first.maxmalus, 1);
    EXPECT_TRUE(first.inverse);
    // Each part between commas yields one number, read from its leading digits: 12a gives 12, and
    // x gives 0 but keeps its place in the list.
    EXPECT_THAT(first.cars, ElementsAre(3, 0, 12));
    EXPECT_THAT(first.notavailable, ElementsAre(5, 6));
    EXPECT_EQ(first.data, "30;10;8;2");
    EXPECT_FLOAT_EQ(first.ai, 0.8f);

    // The word sprint is not a known type. The race is still listed, with type None, so the
    // numbering of those after it does not shift.
    EXPECT_EQ(races[1].type, RaceType::None);
    EXPECT_EQ(races[1].direction, -90);
    EXPECT_FLOAT_EQ(races[1].ai, 0.5f);
    EXPECT_TRUE(races[1].cars.empty());
    EXPECT_EQ(races[2].type, RaceType::Chicken);
    // A fresh record holds 1, but a race read without an ai attribute gets 0.5, as the second one
    // shows. The two must not be taken for the same default.
    EXPECT_FLOAT_EQ(RaceProperties{}.ai, 1);
}

TEST(RaceList, TypeCaptions) {
    // The types 4 and 5 share a caption, and a value with no caption of its own, even -1, falls
    // back to RACE.
    for (auto [type, caption] : {std::pair{0, "RACE"},
                                 {2, "HEADtoHEAD"},
                                 {4, "ELIMINATOR"},
                                 {5, "ELIMINATOR"},
                                 {7, "CHICKEN"},
                                 {9, "RACE"},
                                 {-1, "RACE"}})
        EXPECT_STREQ(getStringType(RaceType{type}), caption) << type;
}

TEST(Effects, EachEffectTakesWhatItOmitsFromTheOneBefore) {
    EffectTable effects;
    readEffects(
        "<e><smoke alphaIn='0.7' alphaOut='0.2' speedAlpha='1' scaleIn='0.5' scaleOut='2'"
        " speedScale='1' timetocreate='0.06' useFactorSpeed='true'/>"
        "<dirty alphaIn='0.9' useFactorSpeed='TRUE'/>"
        "<collide scaleOut='3'/><nitro timetocreate='0.5'/></e>",
        effects);
    std::set<std::string> names;
    for (const auto& [name, effect] : effects) names.insert(name);
    // Only four elements are in the text, yet Spark, Oil_Splash and Water_Splash get an entry too,
    // filled from the record before them.
    EXPECT_EQ(names, (std::set<std::string>{"Smoke", "Dirty", "Spark", "Collide", "Oil_Splash",
                                            "Water_Splash", "Nitro"}));
    const fxParameter& smoke = effects.at("Smoke");
    EXPECT_DOUBLE_EQ(smoke.timetocreate, 0.06);
    EXPECT_TRUE(smoke.useFactorSpeed);
    const fxParameter& dirty = effects.at("Dirty");
    EXPECT_EQ(dirty.name, "Dirty");
    EXPECT_DOUBLE_EQ(dirty.alphaIn, 0.9);
    // Dirty leaves out alphaOut and so keeps the 0.2 of Smoke.
    EXPECT_DOUBLE_EQ(dirty.alphaOut, 0.2);
    // The creation time is not carried over: Smoke's 0.06 is gone and the fall-back applies. It is
    // the float 0.3 widened to double, which differs from the double 0.3, so the expected value is
    // widened the same way for an exact match.
    EXPECT_EQ(dirty.timetocreate, double{0.3f});
    // Here the capitals in TRUE do not count as true, though they do for the switches in the car
    // configuration.
    EXPECT_FALSE(dirty.useFactorSpeed);
    // Spark is missing, and so is the scratch record as Dirty left it.
    EXPECT_DOUBLE_EQ(effects.at("Spark").alphaIn, 0.9);
    // Collide is the last element before the missing Oil_Splash, so its scaleOut of 3 is what gets
    // passed on.
    EXPECT_DOUBLE_EQ(effects.at("Oil_Splash").scaleOut, 3);
    EXPECT_DOUBLE_EQ(effects.at("Nitro").timetocreate, 0.5);
}

TEST(Configuration, TextThatIsNotADocumentChangesNothing) {
    // An empty text, one cut inside a tag, one without any tag and one whose tags do not match.
    for (const char* text : {"", "<config", "just words", "<a></b>"}) {
        SCOPED_TRACE(text);
        Tuning tuning;
        // All the targets hold something beforehand, so a reader that cleared them before it
        // parsed would be caught.
        tuning.grass = 3;
        std::vector<CarProperties> cars(2);
        std::vector<RaceProperties> races(3);
        EffectTable effects{{"Smoke", {}}};
        readCarConfig(text, tuning, cars);
        readRaceList(text, races);
        readEffects(text, effects);
        EXPECT_EQ(tuning.grass, 3);
        // This is the value of a fresh Tuning. Had the reader applied its fall-backs, it would be
        // 2.
        EXPECT_EQ(tuning.nitroTimer, 5);
        EXPECT_EQ(cars.size(), 2u);
        EXPECT_EQ(races.size(), 3u);
        EXPECT_EQ(effects.size(), 1u);
    }
}

// Where the files come from.

class ConfigFiles : public GameDataTest {
protected:
    void writeDownloaded(const std::string& name, std::string_view bytes) {
        // An ASSERT in a helper leaves only the helper: the test is marked as failed but goes on.
        ASSERT_TRUE(engine::replaceFile(writable(name), bytes));
    }

    /// Hands the data an answer to the request of that tag.
    static void download(GameData& data, std::string tag, std::string bytes) {
        // The channel is shared by the whole program. The data is added for this one run and taken
        // off again, so the next call does not reach it twice.
        frw::callback::manager& channel = *frw::callback::manager::HttpRequestGET();
        channel += &data;
        channel.strings = {std::move(tag)};
        channel.data = std::move(bytes);
        channel.run();
        channel -= &data;
    }
};

TEST_F(ConfigFiles, TheWritableDirectoryComesBeforeThePackage) {
    writePackageFile("common/vx_config.xml",
                     "<c><grass value='1.1'/><car01 name='Shipped'/><car02/></c>");
    writePackageFile("common/vx_tracks.xml", "<t><track01 file='shipped.vxpath'/></t>");
    writePackageFile("common/vx_effects.xml", "<e><smoke alphaIn='0.1'/></e>");
    // The race list has no downloaded file, which shows that the choice is made for each file by
    // itself.
    writeDownloaded("vx_config.xml", "<c><grass value='0.9'/><car01 name='Downloaded'/></c>");
    writeDownloaded("vx_effects.xml", "<e><smoke alphaIn='0.6'/></e>");

    const GameData& data = start();
    EXPECT_FLOAT_EQ(data.grass, 0.9f);
    // The downloaded list replaces the shipped one whole. Nothing is merged, so the shipped car02
    // does not appear.
    ASSERT_EQ(data.cars.size(), 1u);
    EXPECT_EQ(data.cars[0].name, "Downloaded");
    ASSERT_EQ(data.tracks.size(), 1u);
    EXPECT_EQ(data.tracks[0].file, "shipped.vxpath");
    EXPECT_DOUBLE_EQ(data.getFxParameter("Smoke")->alphaIn, 0.6);
    // Unlike Spark or Oil_Splash, Nitro gets no entry when its element is missing, and the lookup
    // gives null. Callers have to allow for that.
    EXPECT_EQ(data.getFxParameter("Nitro"), nullptr);
}

TEST_F(ConfigFiles, ADamagedDownloadGivesWayToTheShippedFile) {
    writePackageFile("common/vx_config.xml", "<c><car01 name='Shipped'/></c>");
    writePackageFile("common/vx_tracks.xml", "<t><track01 file='shipped.vxpath'/></t>");
    writeDownloaded("vx_config.xml", "<c><car01 name='Downlo");
    // The length is given because the bytes contain a zero; without it the string would end there
    // and lose the last byte.
    writeDownloaded("vx_tracks.xml", std::string("\x9f\x03<t>\0\xff", 7));

    GameData& data = start();
    ASSERT_EQ(data.cars.size(), 1u);
    EXPECT_EQ(data.cars[0].name, "Shipped");
    ASSERT_EQ(data.tracks.size(), 1u);
    EXPECT_EQ(data.tracks[0].file, "shipped.vxpath");
    // As the race list asks for it, the downloaded file first.
    EXPECT_FALSE(
        data.loadTracks((frw::file::manager::getWriteablePath() + "/vx_tracks.xml").c_str()));
    // A load that fails leaves the list as it was, here with the shipped race.
    EXPECT_EQ(data.tracks.size(), 1u);
}

TEST_F(ConfigFiles, ARaceListIsLoadedFromEitherPlace) {
    writePackageFile("common/vx_tracks_timeattack.xml", "<t><track01/><track02/></t>");
    writeDownloaded("vx_tracks.xml", "<t><track01/></t>");
    GameData& data = start();
    EXPECT_EQ(data.tracks.size(), 1u);
    EXPECT_TRUE(data.loadTracks("common/vx_tracks_timeattack.xml"));
    // Each successful load replaces the list: it goes from one race to two and back to one.
    EXPECT_EQ(data.tracks.size(), 2u);
    // A bare name is enough to find the file in the writable directory.
    EXPECT_TRUE(data.loadTracks("vx_tracks.xml"));
    EXPECT_EQ(data.tracks.size(), 1u);
    EXPECT_FALSE(data.loadTracks("common/missing.xml"));
    EXPECT_EQ(data.tracks.size(), 1u);
}

TEST_F(ConfigFiles, ADownloadedConfigurationIsStoredWholeAndRead) {
    // Far more than the 16 KiB that a configuration file is usually given.
    std::string list = "<t>";
    // The element number has at least two digits and the file number at least three, so race 7 is
    // track07 with track007.vxpath and race 300 is track300 with track300.vxpath. The padding in
    // data brings each element to just over 100 characters and the list to about 30,500.
    for (int race = 1; race <= 300; ++race)
        list += fmt::format("<track{:02} file='track{:03}.vxpath' data='{}'/>", race, race,
                            std::string(60, ';'));
    list += "</t>";
    ASSERT_GT(list.size(), 0x4000u);

    GameData& data = start();
    download(data, "GameDataTracks", list);
    // The file is stored with one zero byte after the text, so it is a byte longer than the
    // answer.
    EXPECT_EQ(engine::readFile(writable("vx_tracks.xml")), list + '\0');
    ASSERT_EQ(data.tracks.size(), 300u);
    EXPECT_EQ(data.tracks[299].file, "track300.vxpath");

    // The same file again is not read again; another tag is not for us.
    data.tracks.clear();
    // The list was emptied first, so a second reading would show as 300 races.
    download(data, "GameDataTracks", list);
    download(data, "SomethingElse", "<t><track01/></t>");
    EXPECT_TRUE(data.tracks.empty());
    // The tag decides which table an answer goes to; this one reaches the effects and leaves the
    // races alone.
    download(data, "GameDataEffects", "<e><nitro alphaIn='0.4'/></e>");
    EXPECT_DOUBLE_EQ(data.getFxParameter("Nitro")->alphaIn, 0.4);
}

TEST_F(ConfigFiles, ADownloadThatDoesNotReadIsDroppedAndTheFileBeforeItStays) {
    writePackageFile("common/vx_config.xml", "<c><car01 name='Shipped'/></c>");
    const std::string before = "<c><car01 name='Downloaded before'/></c>";
    writeDownloaded("vx_config.xml", before);
    // In XML a comment runs to the first closing mark after its opening, so these 17 characters
    // are a single comment and the CDATA mark inside it opens nothing. The 40,000 elements after
    // it are therefore real nesting.
    std::string deep = "<!--><![CDATA[-->";
    for (int level = 0; level < 40'000; ++level) deep += "<c>";

    GameData& data = start();
    for (const std::string answer :
         {"<c><car01 name='Cut sh", "", "not a document", deep.c_str()}) {
        SCOPED_TRACE(answer.substr(0, 30));
        // The log is emptied in each round, so every answer has to cause the message itself.
        log_.clear();
        download(data, "GameDataCars", answer);
        EXPECT_THAT(log_, HasSubstr("the download of vx_config.xml does not read: it is dropped"));
        // The stored file has to be the same byte for byte, not merely still readable.
        EXPECT_EQ(engine::readFile(writable("vx_config.xml")), before);
        ASSERT_EQ(data.cars.size(), 1u);
        EXPECT_EQ(data.cars[0].name, "Downloaded before");
    }

    // A new start reads from the disk again, which shows that the file kept there still serves and
    // not just the table in memory.
    const GameData& next = start();
    ASSERT_EQ(next.cars.size(), 1u);
    EXPECT_EQ(next.cars[0].name, "Downloaded before");
}

TEST_F(ConfigFiles, TheGamesOwnPackageLoadsWhole) {
    useGamePackage();
    GameData& data = start();
    EXPECT_THAT(log_, Not(HasSubstr("ERROR")));
    EXPECT_THAT(host_.alerts(), testing::IsEmpty());

    ASSERT_EQ(data.cars.size(), 25u);
    for (const CarProperties& car : data.cars) {
        SCOPED_TRACE(car.name);
        EXPECT_FALSE(car.name.empty());
        EXPECT_FALSE(car.gfx.empty());
        EXPECT_GT(car.speedmax, 0);
        EXPECT_GT(car.acceleration, 0);
        EXPECT_GT(car.tire, 0);
    }
    EXPECT_EQ(data.effects.size(), 9u);
    for (const auto& [name, effect] : data.effects) EXPECT_GT(effect.timetocreate, 0) << name;

    // The lambda holds data by reference and so sees whichever list was loaded last. A wrong count
    // ends only the lambda, and the test goes on.
    const auto checkRaces = [&](size_t count) {
        ASSERT_EQ(data.tracks.size(), count);
        for (const RaceProperties& race : data.tracks) {
            SCOPED_TRACE(race.file);
            // None is what an unknown type word turns into, so this catches a misspelt type in the
            // shipped list.
            EXPECT_NE(race.type, RaceType::None);
            EXPECT_TRUE(engine::files().getFileData("common/" + race.file)) << race.file;
            EXPECT_GT(race.laps, 0);
            // Car numbers count from 1 and refer to the 25 cars checked above. A part that is not
            // a number would read as 0 and fail here.
            for (const int number : race.cars) EXPECT_TRUE(number >= 1 && number <= 25);
            for (const int number : race.notavailable) EXPECT_TRUE(number >= 1 && number <= 25);
        }
    };
    checkRaces(50);
    EXPECT_TRUE(data.loadTracks("common/vx_tracks_timeattack.xml"));
    checkRaces(18);
    for (const RaceProperties& race : data.tracks) {
        EXPECT_EQ(race.type, RaceType::Attack) << race.file;
        // Leaderboards are looked up by the race's file name, so renaming a time attack file means
        // changing its key here too.
        EXPECT_TRUE(data.leaderboardIds.contains(race.file)) << race.file;
    }
    EXPECT_EQ(data.leaderboardIds.size(), 18u);
}

}  // namespace
}  // namespace test
