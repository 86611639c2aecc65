// Every file that the game reads, spoiled in turn: emptied, cut short and filled with noise. The
// game still reaches its menu, says what the player must be told, and keeps every bit of
// progress that another file still holds.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <random>

#include "common/temporary_directory.h"
#include "game_run.h"

namespace robust {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::Contains;

enum class Place { Cache, Store, Package };
enum class Damage { Empty, Cut, Noise };

const char* nameOf(Damage damage) {
    switch (damage) {
        case Damage::Empty: return "Empty";
        case Damage::Cut: return "Cut";
        case Damage::Noise: return "Noise";
    }
    return "";
}

/// The progress of the played home: one gold cup and its points.
constexpr int kPlayedScore = 60000;
constexpr int kPlayedGolds = 1;

constexpr const char* kMainCorrupted = "cache/load(): Save Data corrupted!";
constexpr const char* kCopyCorrupted = "store/load(): Save Data corrupted!";

/// What becomes of the first race of the list, started from the menu.
enum class Race {
    Runs,
    /// It says that its track cannot be read, and the menu comes back.
    Refused,
    /// The game has no cars or no races to start one with.
    None,
};

struct Case {
    const char* file;
    Place place;
    Damage damage;
    /// The alerts that the player sees on the way to the menu, in order.
    std::vector<std::string> alerts = {};
    Race race = Race::Runs;
    /// The save file that holds the progress for it, removed on a second start to show that the
    /// damaged one was mended; none when the damaged file is no save file.
    const char* otherSave = nullptr;
};

std::string spoiled(const std::string& bytes, Damage damage, uint32_t seed) {
    switch (damage) {
        case Damage::Empty: return {};
        case Damage::Cut: return bytes.substr(0, bytes.size() / 2);
        case Damage::Noise: {
            std::mt19937 random(seed);
            std::string noise(std::max<size_t>(bytes.size(), 64), '\0');
            for (char& byte : noise) byte = static_cast<char>(random());
            return noise;
        }
    }
    return bytes;
}

std::string caseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.file;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name + "_" + nameOf(info.param.damage);
}

class DamagedFile : public testing::TestWithParam<Case> {
protected:
    DamagedFile() {
        copyTree(playedHome(), home_);
        if (GetParam().place == Place::Package) {
            // The large folders stay where they are; only the small one of texts and tracks is
            // copied, to be spoiled.
            fs::create_directories(package_);
            for (const fs::directory_entry& entry : fs::directory_iterator(shippedPackage()))
                if (entry.path().filename() != "common")
                    fs::create_directory_symlink(entry.path(), package_ / entry.path().filename());
            copyTree(shippedPackage() / "common", package_ / "common");
        }
    }

    fs::path damagedPath() const {
        switch (GetParam().place) {
            case Place::Cache: return home_ / "cache" / GetParam().file;
            case Place::Store: return home_ / "store" / GetParam().file;
            case Place::Package: return package_ / GetParam().file;
        }
        return {};
    }

    void spoil() {
        const fs::path path = damagedPath();
        // A downloaded copy of the configuration starts as the shipped one.
        const std::string bytes = fs::exists(path)
                                      ? readBytes(path)
                                      : readBytes(shippedPackage() / "common" / GetParam().file);
        const auto seed = static_cast<uint32_t>(std::hash<std::string>()(GetParam().file));
        writeBytes(path, spoiled(bytes, GetParam().damage, seed));
    }

    GameRun play(const std::string& script) {
        return runGame(
            {.home = home_,
             .package = GetParam().place == Place::Package ? package_ : shippedPackage()},
            fmt::format("{}state\n{}", kToTheMenu, script));
    }

    tools::TemporaryDirectory directory_;
    fs::path home_ = directory_.path() / "home";
    fs::path package_ = directory_.path() / "package";
};

TEST_P(DamagedFile, TheMenuIsReachedAndNoProgressIsLost) {
    const Case& row = GetParam();
    spoil();
    // The back key closes each alert; then the first race of the list, and a restless player.
    std::string script;
    for (size_t alert = 0; alert < row.alerts.size(); ++alert) script += "back\n";
    script += "press Key_Play\npress Key_Arcade\n";
    if (row.race != Race::None)
        script +=
            "wait 60\npress Key_Confirm\nwait 60\npress Key_Confirm\nuntil scene SceneGame 600\n";
    // The autopilot drives by the controls on the screen, where the player's fingers would.
    if (row.race == Race::Runs)
        script +=
            "press Key_Right\nautopilot on\nuntil sceneState 6 900\nwait 150\nautopilot off\n";
    if (row.race != Race::None) script += "wait 150\nstate\n";
    const GameRun run = play(script + "random 900 3\n");
    ASSERT_FALSE(run.states.empty()) << run.error;
    const json& menu = run.states.front();
    ASSERT_TRUE(run.clean()) << menu.dump() << "\n" << run.error;
    EXPECT_EQ(menu["scene"], "SceneMenu");
    EXPECT_EQ(menu["alerts"], json(row.alerts));
    EXPECT_EQ(menu["score"], kPlayedScore);
    EXPECT_EQ(menu["golds"], kPlayedGolds);

    if (row.race != Race::None) {
        ASSERT_EQ(run.states.size(), 2u);
        const json& race = run.states[1];
        // A track that does not load sends the player back to the menu, without a box.
        if (row.race == Race::Refused) {
            EXPECT_EQ(race["scene"], "SceneMenu");
        } else {
            EXPECT_EQ(race["scene"], "SceneGame");
            EXPECT_THAT(race["cars"], Contains(testing::Truly([](const json& car) {
                            return car["player"] == true && car["speed"] > 1;
                        })));
        }
        EXPECT_EQ(race["alerts"], json(row.alerts));
    }

    if (row.otherSave) {
        fs::remove(home_ / row.otherSave);
        const GameRun again = play("");
        ASSERT_TRUE(again.clean()) << again.error;
        EXPECT_EQ(again.last()["alerts"], json::array());
        EXPECT_EQ(again.last()["score"], kPlayedScore);
        EXPECT_EQ(again.last()["golds"], kPlayedGolds);
    }
}

std::vector<Case> everyCase() {
    struct File {
        const char* name;
        Place place;
        /// The alerts for each damage: empty, cut, noise.
        std::array<std::vector<std::string>, 3> alerts = {};
        const char* otherSave = nullptr;
        Race race = Race::Runs;
    };
    const std::vector<File> files = {
        {"gamedata.bin", Place::Cache, {{{}, {}, {kMainCorrupted}}}, "store/gamedata2.bin"},
        {"gamedata2.bin", Place::Store, {{{}, {}, {kCopyCorrupted}}}, "cache/gamedata.bin"},
        {"sound.bin", Place::Store},
        {"achievements", Place::Cache},
        // Its noise puts the list at its last race, which is locked.
        {"arcade.bin", Place::Cache, {}, nullptr, Race::None},
        {"controller.bin", Place::Cache},
        {"logo.bin", Place::Cache},
        {"intro", Place::Cache},
        {"reviewcounter", Place::Cache},
        {"rank.bin", Place::Cache},
        {"chartboost.bin", Place::Cache},
        {"online.xml", Place::Store},
        // Kept by a player who has played more than the home did.
        {"attack.bin", Place::Cache},
        {"reviewdone", Place::Cache},
        {"achievemetssafe", Place::Cache},
        {"leaderboards.bin", Place::Cache},
        {"downloaded.bin", Place::Cache},
        {"track", Place::Cache},
        {"vx_config.xml", Place::Cache},
        {"vx_tracks.xml", Place::Cache},
        {"vx_effects.xml", Place::Cache},
        {"common/vx_config.xml", Place::Package, {}, nullptr, Race::None},
        {"common/vx_tracks.xml", Place::Package, {}, nullptr, Race::None},
        {"common/vx_effects.xml", Place::Package},
        {"common/texts.xml", Place::Package},
        {"common/settings.xml", Place::Package},
        {"common/track01.vxpath", Place::Package, {}, nullptr, Race::Refused},
        {"common/vx_tracks_timeattack.xml", Place::Package},
        {"common/vx_credits.xml", Place::Package},
    };
    std::vector<Case> cases;
    for (const File& file : files)
        for (const Damage damage : {Damage::Empty, Damage::Cut, Damage::Noise})
            cases.push_back({.file = file.name,
                             .place = file.place,
                             .damage = damage,
                             .alerts = file.alerts[static_cast<int>(damage)],
                             .race = file.race,
                             .otherSave = file.otherSave});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Robust, DamagedFile, testing::ValuesIn(everyCase()), caseName);

}  // namespace
}  // namespace robust
