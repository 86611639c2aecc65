// Homes that fight back: one that cannot be written, and one whose game is killed while it saves.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <random>

#include "common/temporary_directory.h"
#include "game_run.h"

namespace robust {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

constexpr int kPlayedScore = 60000;
constexpr int kPlayedGolds = 1;

/// Every file of a home and its bytes.
std::map<std::string, std::string> contents(const fs::path& home) {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home))
        if (entry.is_regular_file())
            found[fs::relative(entry.path(), home).string()] = readBytes(entry.path());
    return found;
}

void expectPlayedProgress(const json& state) {
    EXPECT_EQ(state["scene"], "SceneMenu");
    EXPECT_EQ(state["score"], kPlayedScore);
    EXPECT_EQ(state["golds"], kPlayedGolds);
}

class HardHome : public testing::Test {
protected:
    HardHome() { copyTree(playedHome(), home_); }

    tools::TemporaryDirectory directory_;
    fs::path home_ = directory_.path() / "home";
};

// The race picture is the one file that the game writes before every race and reads at once, so a
// home that cannot be written races on the picture that it already holds.
constexpr const char* kOneRace =
    "press Key_Play\npress Key_Arcade\npress Key_Confirm\nwait 60\npress Key_Confirm\n"
    "until scene SceneGame 600\nwait 300\nback\npress Exit_and_No\npress Confirm\n"
    "until scene SceneMenu 600\nwait 60\n";

TEST_F(HardHome, AHomeThatCannotBeWrittenLosesNothing) {
    const auto before = contents(home_);
    // The options are changed and saved, and a race is run and left.
    const GameRun run =
        runGame({.home = home_, .readOnlyHome = true},
                fmt::format("{}state\npress Key_Options\npress Key_Right\npress SkinSoundTV\nback\n"
                            "wait 30\n{}state\nrandom 3000 5\n",
                            kToTheMenu, kOneRace));
    ASSERT_TRUE(run.clean()) << run.error;
    ASSERT_EQ(run.states.size(), 2u) << run.error;
    expectPlayedProgress(run.states[0]);
    expectPlayedProgress(run.states[1]);
    // It says, in its log, what it could not keep.
    EXPECT_THAT(run.states[1]["errors"],
                Contains(HasSubstr(fmt::format("CANNOT WRITE {}/cache/", home_.string()))));
    EXPECT_EQ(contents(home_), before);

    // Writable again, the home starts as it was.
    const GameRun again = runGame({.home = home_}, fmt::format("{}state\n", kToTheMenu));
    ASSERT_TRUE(again.clean()) << again.error;
    expectPlayedProgress(again.last());
    EXPECT_EQ(again.last()["alerts"], json::array());
}

TEST_F(HardHome, ADiskTooFullForTheSaveFilesKeepsTheOldOnes) {
    const auto before = contents(home_);
    // Room for the small files, not for the save files and their copies.
    constexpr size_t kRoom = 16 * 1024;
    ASSERT_GT(before.at("store/gamedata2.bin").size(), kRoom);
    const GameRun run = runGame(
        {.home = home_, .largestFile = kRoom},
        fmt::format("{}press Key_Options\npress Key_Right\npress SkinSoundTV\npress Back\nwait 30\n"
                    "{}state\n",
                    kToTheMenu, kOneRace));
    ASSERT_TRUE(run.clean()) << run.error;
    expectPlayedProgress(run.last());
    EXPECT_THAT(run.last()["errors"],
                Contains(AllOf(HasSubstr("CANNOT WRITE"), HasSubstr("gamedata.bin"))));
    const auto after = contents(home_);
    for (const char* file : {"cache/gamedata.bin", "store/gamedata2.bin"})
        EXPECT_EQ(after.at(file), before.at(file)) << file;
    // Nothing half written is left behind.
    for (const auto& [file, bytes] : after) EXPECT_FALSE(file.ends_with(".new")) << file;

    const GameRun again = runGame({.home = home_}, fmt::format("{}state\n", kToTheMenu));
    ASSERT_TRUE(again.clean()) << again.error;
    expectPlayedProgress(again.last());
    EXPECT_EQ(again.last()["alerts"], json::array());
}

TEST_F(HardHome, AFirstStartInAHomeThatCannotBeWrittenReachesTheMenu) {
    fs::remove_all(home_);
    fs::create_directories(home_);
    const GameRun run = runGame({.home = home_, .readOnlyHome = true},
                                fmt::format("{}state\nrandom 3000 9\nstate\n", kToTheMenu));
    ASSERT_TRUE(run.clean()) << run.error;
    ASSERT_FALSE(run.states.empty());
    EXPECT_EQ(run.states[0]["scene"], "SceneMenu");
    EXPECT_EQ(run.states[0]["score"], 0);
    EXPECT_TRUE(fs::is_empty(home_));
}

// Saves come thick and fast, dozens a second: the scheme and the sound change and are stored,
// over and over, and each round ends in a state line. Past the rounds the game waits in the menu
// until it is killed, so that no kill comes too late.
constexpr int kSavingRounds = 2000;
/// The kills come after at most this many rounds, far fewer than the game plays.
constexpr int kLatestKill = 100;

std::string savingScript() {
    std::string script = fmt::format("{}state\n", kToTheMenu);
    for (int round = 0; round < kSavingRounds; ++round)
        script +=
            "press Key_Options\npress Key_Right\npress SkinSoundTV\npress Key_Left\n"
            "press SkinSoundTV\npress Back\nstate\n";
    return script + fmt::format("wait {}\n", std::numeric_limits<int>::max());
}

/// Waits until a save file is being written, as a new file beside the old one that replaces it
/// once whole. The deadline only catches a game that no longer saves.
bool caughtSaving(const fs::path& home) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::error_code ignored;
    while (std::chrono::steady_clock::now() < until)
        for (const char* file : {"cache/gamedata.bin.new", "store/gamedata2.bin.new"})
            if (fs::exists(home / file, ignored)) return true;
    return false;
}

TEST_F(HardHome, AGameKilledWhileItSavesKeepsTheOldProgressOrTheNew) {
    // The question whether to rate the game would stop the script.
    writeBytes(home_ / "cache" / "reviewdone", std::string("\4\0\0\0", 4));
    std::mt19937 random(2027);
    const auto saved = contents(home_);
    for (int kill = 0; kill < 10; ++kill) {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        {
            GameProcess game({.home = home_}, savingScript());
            // The first state is the menu's, before any round.
            const int rounds = std::uniform_int_distribution(0, kLatestKill)(random);
            ASSERT_TRUE(game.printedStates(size_t(rounds) + 1, std::chrono::seconds(300)))
                << game.error();
            // Half the kills fall wherever the rounds have come to, half while a file is written.
            if (kill % 2 == 1) {
                ASSERT_TRUE(caughtSaving(home_)) << "no save was seen";
            }
            ASSERT_FALSE(game.wait(std::chrono::milliseconds(0)))
                << "it ended before the kill: " << game.error();
            game.kill();
            game.wait(std::chrono::seconds(60));
        }
        const GameRun after = runGame({.home = home_}, fmt::format("{}state\n", kToTheMenu));
        ASSERT_TRUE(after.clean()) << after.error;
        expectPlayedProgress(after.last());
        EXPECT_EQ(after.last()["alerts"], json::array());
        // Each file is whole: the old one or the new.
        const auto now = contents(home_);
        for (const char* file : {"cache/gamedata.bin", "store/gamedata2.bin", "store/sound.bin",
                                 "cache/controller.bin", "cache/achievements"})
            EXPECT_EQ(now.at(file).size(), saved.at(file).size()) << file;
        EXPECT_TRUE(now.at("store/gamedata2.bin").starts_with("WUZKAMB"));
        EXPECT_THAT(now.at("store/sound.bin"), testing::AnyOf("\1", std::string(1, '\0')));
    }
}

}  // namespace
}  // namespace robust
