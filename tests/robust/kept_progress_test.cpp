// The restless player's checks of what the game keeps, on a home that it did not play itself.

#include <gmock/gmock.h>

#include "common/temporary_directory.h"
#include "game_run.h"

namespace robust {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

/// In the plain save file, the flag of the first race that says that the rewards of its first
/// gold cup are still to be counted.
constexpr size_t kFirstRaceFirstGold = 43 + 13;

constexpr const char* kRestless = "random 900 3\n";

class KeptProgress : public testing::Test {
protected:
    KeptProgress() { copyTree(playedHome(), home_); }

    tools::TemporaryDirectory directory_;
    fs::path home_ = directory_.path() / "home";
    fs::path save_ = home_ / "store" / "gamedata2.bin";
};

TEST_F(KeptProgress, AHomeAsPlayedHasNothingToFind) {
    // Its gold cup, its achievements and its saved layout were there before the checks began.
    const GameRun run = runGame({.home = home_}, kRestless);
    EXPECT_TRUE(run.clean()) << run.error;
    EXPECT_THAT(run.error, Not(HasSubstr("check failed")));
}

TEST_F(KeptProgress, AGoldCupShownWithoutItsRewardsIsFound) {
    std::string save = readBytes(save_);
    ASSERT_GT(save.size(), kFirstRaceFirstGold);
    ASSERT_EQ(save[kFirstRaceFirstGold], 0);
    save[kFirstRaceFirstGold] = 1;
    writeBytes(save_, save);
    const GameRun run = runGame({.home = home_}, kRestless);
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.error, HasSubstr("the rewards of race 1: the menu has shown its first gold "
                                     "cup, but never counted"));
    EXPECT_THAT(run.error, HasSubstr("check failed at the end, frame"));
}

}  // namespace
}  // namespace robust
