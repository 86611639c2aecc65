/*
 * Checks the achievement table from three sides: which rows each feat moves and completes, whether
 * texts, icons and identifiers match the rows one to one, and whether the real store counts like
 * the table says. The first side needs no game at all, as countFeat() works on anything with a
 * progress() method, here a small fixture store. The others load the game's own package, and row
 * numbers tie all of it together.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "frw/text/manager.h"
#include "game/data/achievement_table.h"
#include "game/data/my_achievements.h"
#include "game_data_test.h"

namespace test {
namespace {

/// Holds progress values and clamps them to the targets, as the store does once a frame.
struct FixtureStore {
    // at() throws for a row outside the table, so a wrong index in countFeat() fails the test
    // instead of writing past the array.
    uint32_t& progress(int index) { return values.at(index); }
    void scan() {
        for (int row = 0; row < kAchievementCount; ++row)
            values[row] = std::min(values[row], uint32_t(kAchievementRows[row].target));
    }
    // Gives the finished rows in ascending order, which lets a test compare them with a plain
    // list.
    std::vector<int> complete() const {
        std::vector<int> rows;
        for (int row = 0; row < kAchievementCount; ++row)
            if (values[row] >= uint32_t(kAchievementRows[row].target)) rows.push_back(row);
        return rows;
    }

    // The braces set all rows to zero; without them a default-made array would hold undefined
    // values.
    std::array<uint32_t, kAchievementCount> values{};
};

TEST(Achievements, EachRowCountsItsOwnFeats) {
    struct Case {
        Feat feat;
        int times;
        std::vector<int> complete;
    };
    // Several rows may count the same feat with different targets: 20 gold cups finish rows 3 to
    // 6, 40 add row 7 and 50 add row 8. Pairs such as 99 and 100 nitro pickups pin a target
    // exactly, as row 12 is open at 99 and done at 100.
    const Case cases[] = {
        {Feat::SocialPageVisit, 2, {0}},
        {Feat::MoreGamesVisit, 1, {2}},
        {Feat::FirstGoldCup, 20, {3, 4, 5, 6}},
        {Feat::FirstGoldCup, 40, {3, 4, 5, 6, 7}},
        {Feat::FirstGoldCup, 50, {3, 4, 5, 6, 7, 8}},
        {Feat::NitroPickup, 1, {9}},
        {Feat::NitroPickup, 99, {9, 10, 11}},
        {Feat::NitroPickup, 100, {9, 10, 11, 12}},
        {Feat::PointsPickup, 75, {13, 14}},
        {Feat::GripPickup, 64, {15}},
        {Feat::CarUnlockSeen, 2, {17}},
        {Feat::CarUnlockSeen, 5, {17, 18, 19}},
        {Feat::ChickenHit, 10, {20}},
        {Feat::ChickenHit, 120, {20, 21, 22}},
        {Feat::ConeHit, 139, {23}},
        {Feat::SocialPost, 1, {25}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(row.feat) << " x " << row.times);
        FixtureStore store;
        for (int time = 0; time < row.times; ++time) {
            countFeat(store, row.feat);
            store.scan();  // a frame between two feats
        }
        EXPECT_EQ(store.complete(), row.complete);
    }
}

TEST(Achievements, IconsAreOnePerRow) {
    // The number in the name is the row plus one, padded to two digits: row 0 gives Ach01 and row
    // 25 gives Ach26.
    EXPECT_EQ(achievementIcon(0), "Ach01");
    EXPECT_EQ(achievementIcon(25), "Ach26");
}

class GameAchievements : public GameDataTest {};

TEST_F(GameAchievements, EveryRowHasATextOfItsOwnAndNoTextIsLeftOver) {
    useGamePackage();
    frw::text::manager& texts = *frw::text::manager::getInstance();
    texts.load("common/texts.xml");
    std::set<std::string> seen;
    for (int row = 0; row < kAchievementCount; ++row) {
        const std::string text = texts.get(unsigned(kAchievementTextBase + row));
        EXPECT_NE(text, "") << row;
        // insert() reports false in second when the text is already in the set, so two rows with
        // the same text fail here.
        EXPECT_TRUE(seen.insert(text).second) << row << ": " << text;
    }
    // The ids just before and just after the block must be empty. With the loop above, this fixes
    // the block at exactly kAchievementCount texts.
    EXPECT_EQ(texts.get(unsigned(kAchievementTextBase - 1)), "");
    EXPECT_EQ(texts.get(unsigned(kAchievementTextBase + kAchievementCount)), "");
}

TEST_F(GameAchievements, IdentifiersComeFromTheSettings) {
    useGamePackage();
    std::set<std::string> identifiers;
    for (int row = 0; row < kAchievementCount; ++row)
        identifiers.insert(achievementIdentifier(row));
    // A set drops duplicates, so the full size means that no two rows share an identifier.
    EXPECT_EQ(identifiers.size(), size_t{kAchievementCount});
    EXPECT_FALSE(identifiers.contains(""));
}

TEST_F(GameAchievements, TheStoreCountsFeatsAndKnowsTheIdentifiers) {
    useGamePackage();
    frw::file::manager::setResourceDirectory("iphone");
    MyAchievements::record(Feat::NitroPickup);  // no store yet: nothing happens
    make<MyAchievements>();
    MyAchievements* store = MyAchievements::getInstance();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->count(), kAchievementCount);
    EXPECT_EQ(store->identifier(0), "vexoria.achievement01");
    ASSERT_NE(store->label(), nullptr);
    EXPECT_FLOAT_EQ(store->label()->scale(), 1.6f);

    for (int pickup = 0; pickup < 10; ++pickup) MyAchievements::record(Feat::NitroPickup);
    // No step runs between the pickups, so the values are not yet cut to their targets: row 9 is
    // finished by a single pickup, as the table test shows, and still holds 10. Row 13 counts
    // another feat and stays at 0.
    EXPECT_EQ(store->progress(9), 10u);
    EXPECT_EQ(store->progress(10), 10u);
    EXPECT_EQ(store->progress(13), 0u);
    MyAchievements::finalize();
    EXPECT_EQ(MyAchievements::getInstance(), nullptr);
}

}  // namespace
}  // namespace test
