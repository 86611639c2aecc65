/*
 * Checks random ranges, unique slots, weighted choice and CRC-32 checksums. The random cases start
 * from a seed that the fixture sets anew for each test, and many of them compare how often a value
 * came up with its expected share, within a tolerance. For unique slots the caller owns an array
 * of flags, which the draws read and mark. The checksum cases compare several entry points with
 * known values, in memory and on disk.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "common/seeded_random.h"
#include "common/temporary_directory.h"
#include "frw/file/crc.h"
#include "frw/math/crc.h"
#include "frw/math/random.h"
#include "frw/math/random_with_weights.h"
#include "frw/math/unic_random.h"

namespace {

using frw::math::random;
using frw::math::UnicRandom;
using testing::Each;

class Randomness : public testing::Test {
protected:
    // With a fixed seed each run draws the same numbers, so a count that is within its tolerance
    // once stays there.
    Randomness() { tools::seedRandom(7); }

    /// How often each value came up.
    template <class Draw>
    static std::map<decltype(std::declval<Draw>()()), int> tally(Draw draw, int times = 6000) {
        // Only values that came up get an entry, so the size of the map is the number of distinct
        // results.
        std::map<decltype(draw()), int> counts;
        for (int i = 0; i < times; ++i) ++counts[draw()];
        return counts;
    }
};

TEST_F(Randomness, AnIntegerRangeHoldsBothEnds) {
    EXPECT_EQ(random::Range(3, 3), 3);
    // When the ends are the wrong way round, the first argument comes back.
    EXPECT_EQ(random::Range(5, 4), 5);
    const auto counts = tally([] { return random::Range(-2, 2); }, 5000);
    ASSERT_EQ(counts.size(), 5u);
    EXPECT_EQ(counts.begin()->first, -2);
    EXPECT_EQ(counts.rbegin()->first, 2);
    for (const auto& [value, count] : counts) EXPECT_NEAR(count, 1000, 150) << value;

    // The whole of the integers fits too.
    EXPECT_NO_THROW(random::Range(INT32_MIN, INT32_MAX));
}

TEST_F(Randomness, AFloatRangeGoesInThousandths) {
    std::set<int> thousandths;
    for (int i = 0; i < 5000; ++i) {
        const float value = random::Range(0.5f, 1.5f);
        ASSERT_GE(value, 0.5f);
        ASSERT_LE(value, 1.5f);
        const double scaled = double{value} * 1000;
        ASSERT_NEAR(scaled, std::round(scaled), 1e-3) << value;
        thousandths.insert(static_cast<int>(std::lround(scaled)));
    }
    // From 0.5 to 1.5 there are 1001 thousandths, and 5000 draws should meet more than 900 of
    // them.
    EXPECT_GT(thousandths.size(), 900u);
    EXPECT_EQ(random::Range(2.5f, 2.5f), 2.5f);
    // Ends that truncate to the same thousandth give it, even outside the range.
    EXPECT_EQ(random::Range(0.0002f, 0.0009f), 0);
    for (int i = 0; i < 100; ++i) {
        const float negative = random::Range(-1.5f, -0.5f);
        ASSERT_TRUE(negative >= -1.5f && negative <= -0.5f) << negative;
    }
}

TEST_F(Randomness, AFuzzyNumberFlipsItsSignAboutHalfOfTheTime) {
    const auto counts = tally([] { return random::Fuzzy(1, 1); }, 10100);
    EXPECT_EQ(counts.size(), 2u);
    // The expected split is 51 to 50, not exactly half: 10100 draws are a hundred times 101, so
    // about 5100 keep the sign and 5000 flip it.
    EXPECT_NEAR(counts.at(1), 5100, 300);
    EXPECT_NEAR(counts.at(-1), 5000, 300);
    const float fuzzy = random::Fuzzy(2.0f, 2.0f);
    EXPECT_TRUE(fuzzy == 2 || fuzzy == -2);
}

TEST_F(Randomness, PlainDrawsCoverTheirRanges) {
    // Each starts at the opposite end of the range, so that the draws can only pull it towards its
    // own.
    float lowest = 1, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        const float value = random::Float();
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const double big = random::Double();
        // Double() gives whole numbers up to 2^32 - 1, not fractions between 0 and 1.
        ASSERT_TRUE(big >= 0 && big <= 4294967295.0 && big == std::floor(big)) << big;
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LE(highest, 1);
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);

    tools::seedRandom(3);
    const int32_t first = random::Int();
    tools::seedRandom(3);
    // Seek() must neither reseed nor use up a draw: the number after it is still the first one of
    // seed 3.
    random::Seek();
    EXPECT_EQ(random::Int(), first);
}

TEST_F(Randomness, UniqueDrawsTakeSlotsOnceUntilATenthIsLeft) {
    std::array<bool, 10> used{};
    std::set<int> taken;
    // Two slots are still free before the ninth draw, which is enough to go on without freeing the
    // others.
    for (int i = 0; i < 9; ++i) taken.insert(UnicRandom::random(used.data(), 10));
    EXPECT_EQ(taken.size(), 9u);

    // One free slot of ten is too few: all are freed, and one is taken afresh.
    const int fresh = UnicRandom::random(used.data(), 10);
    ASSERT_TRUE(fresh >= 0 && fresh < 10);
    EXPECT_EQ(std::ranges::count(used, true), 1);
    EXPECT_TRUE(used[fresh]);
    // repeat() takes no arguments and yet marks a second slot in this array: it works on the one
    // from the last random() call, which must therefore still exist.
    EXPECT_NE(UnicRandom::repeat(), fresh);
    EXPECT_EQ(std::ranges::count(used, true), 2);

    // Unless the last ones are to be used up first.
    used.fill(false);
    taken.clear();
    for (int i = 0; i < 10; ++i) taken.insert(UnicRandom::random(used.data(), 10, true));
    EXPECT_EQ(taken.size(), 10u);
    EXPECT_THAT(used, Each(true));
}

TEST_F(Randomness, TheLastFewSlotsAreUsedUpFirstWhenAsked) {
    struct Case {
        // The third and fourth arguments of random(). The first uses up the last free slots before
        // any are freed; the second returns -1 instead of freeing them once none is left. While a
        // slot is free the second changes nothing, as the rows with slot 6 show.
        bool keepUntilEmpty, failWhenEmpty;
        int freeSlot;  // -1 for none
        int result;    // -2 for any slot
        // Taken slots after the draw: 1 means that all were freed and one was taken afresh.
        int takenAfter;
    };
    for (const auto& [keep, fail, freeSlot, result, takenAfter] : {
             Case{true, true, -1, -1, 10},  // all taken: nothing, and nothing changes
             Case{true, false, -1, -2, 1},  // all taken: all freed again
             Case{true, true, 6, 6, 10},    // one left: that one
             Case{true, false, 6, 6, 10},
             Case{false, false, 6, -2, 1},  // one left is too few: all freed again
             Case{false, true, 6, -2, 1},
         }) {
        SCOPED_TRACE(testing::Message() << keep << fail << freeSlot);
        std::array<bool, 10> used;
        used.fill(true);
        if (freeSlot >= 0) used[freeSlot] = false;
        const int slot = UnicRandom::random(used.data(), 10, keep, fail);
        if (result == -2)
            EXPECT_TRUE(slot >= 0 && slot < 10 && used[slot]);
        else
            EXPECT_EQ(slot, result);
        EXPECT_EQ(std::ranges::count(used, true), takenAfter);
    }
}

TEST_F(Randomness, UniqueDrawsAreFairWhileMostSlotsAreFree) {
    const auto counts = tally(
        [] {
            // Built anew for each draw, because a draw marks the slot it takes.
            std::array<bool, 4> used{true, false, false, false};
            return UnicRandom::random(used.data(), 4);
        },
        6000);
    EXPECT_EQ(counts.count(0), 0u);
    // Three free slots share 6000 draws evenly. If a draw of the taken slot 0 moved on to its
    // neighbour, slot 1 would get about 3000.
    for (int slot : {1, 2, 3}) EXPECT_NEAR(counts.at(slot), 2000, 200) << slot;

    // Once half are taken, the slot after a taken one is likelier.
    const auto late = tally(
        [] {
            std::array<bool, 4> used{true, true, false, false};
            return UnicRandom::random(used.data(), 4);
        },
        8000);
    // All four starting points are equally likely, and a taken one moves on to the next free slot.
    // So 0, 1 and 2 lead to slot 2, three quarters of 8000, and only 3 leads to slot 3.
    EXPECT_NEAR(late.at(2), 6000, 300);
    EXPECT_NEAR(late.at(3), 2000, 300);
}

TEST_F(Randomness, WeightsMakeItemsLikelierAndTheFirstGetsTheTopDraw) {
    using Weighted = frw::math::randomWithWeights<int>;
    const Weighted weighted({{.data = 10, .weight = 0}, {.data = 20, .weight = 5}});
    const auto counts = tally([&] { return weighted.getRandomData().data; }, 6000);
    // The weights add up to 5, and the draw has six outcomes, 0 to 5. Five belong to the item of
    // weight 5; the top one falls to the first item, which so comes up once in six in spite of its
    // weight of 0.
    EXPECT_NEAR(counts.at(10), 1000, 150);
    EXPECT_NEAR(counts.at(20), 5000, 150);

    const Weighted none(std::vector<Weighted::Item>{});
    const Weighted::Item nothing = none.getRandomData();
    // An empty list still gives a result, recognisable by its weight of -1.
    EXPECT_EQ(nothing.data, 0);
    EXPECT_EQ(nothing.weight, -1);
}

TEST(Checksums, AreTheStandardCrc32) {
    struct Case {
        // A view with its own length, since one row consists of four zero bytes and a plain C
        // string would end at the first.
        std::string_view bytes;
        uint32_t crc;
    };
    for (const auto& [bytes, crc] :
         {Case{"", 0}, Case{"abc", 0x352441C2}, Case{"123456789", 0xCBF43926},
          Case{"The quick brown fox jumps over the lazy dog", 0x414FA339},
          Case{std::string_view("\0\0\0\0", 4), 0x2144DF1C}}) {
        EXPECT_EQ(frw::file::crc(bytes), crc) << bytes;
        EXPECT_EQ(frw::file::crc(bytes.data(), static_cast<int>(bytes.size())), crc);
        EXPECT_EQ(frw::math::crc::buffer(bytes.data(), static_cast<unsigned>(bytes.size())), crc);
    }
}

TEST(Checksums, OfAFileOnDisk) {
    const tools::TemporaryDirectory directory;
    const std::string path = directory.path() / "checksum.txt";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs("123456789", file);
    // Closing writes out the buffered bytes, so it has to happen before the checksum is read from
    // the disk.
    std::fclose(file);
    uint32_t crc = 0;
    long length = 0;
    EXPECT_TRUE(frw::math::crc::file(path.c_str(), &crc, &length));
    EXPECT_EQ(crc, 0xCBF43926u);
    EXPECT_EQ(length, 9);
    std::remove(path.c_str());
    // The capture must begin before the call, whose message about the removed file goes to stderr.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(frw::math::crc::file(path.c_str(), &crc, &length));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("checksum.txt"));
}

}  // namespace
