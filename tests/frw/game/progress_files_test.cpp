/*
 * Checks the files in which the game keeps progress, refused submissions and the count for the
 * rating prompt, byte by byte. A test writes a file or raises an event on a callback channel, then
 * compares the file that results and the calls recorded by the host. The stores are singletons
 * that read their state when made and listen to the channels, so they have to exist before an
 * event is raised. Counts in a file are checked against the bytes that follow them, and a damaged
 * file costs no more than its unusable part or is replaced.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "frw/callback/manager.h"
#include "frw/file/manager.h"
#include "frw/game/achievements.h"
#include "frw/game/leaderboardsafe.h"
#include "frw/game/requestreview.h"
#include "stage.h"

namespace {

using Channel = frw::callback::manager;
using frw::game::achievements;
using test::field;
using test::int32s;

// Thresholds of 1, 5 and 3, closed by the entry of -1. Stored progress above a threshold is cut to
// it.
constexpr frw::game::AchievementInfo kTable[] = {
    {1, "ach.first"}, {5, "ach.five"}, {3, "ach.three"}, {-1, nullptr}};
constexpr int kTextIds[] = {10000, 10001, 10002};
// Has to match the one that the store uses, since the tests encipher their own files and compare
// the results byte for byte.
constexpr std::string_view kLeaderboardPassphrase = "TulaxBrenomiqUvesk";

/// The header of the progress file, then its 64 shown flags and 64 progress values.
std::string progressFile(std::initializer_list<int32_t> shown,
                         std::initializer_list<int32_t> progress) {
    // The length is given because the header has a zero inside.
    std::string bytes("QZT \0\3", 6);
    for (auto values : {shown, progress}) {
        std::string block = int32s(values);
        // Pads the values to 64 ints with zeros, so a test lists only the ones it cares about. The
        // result is 6 + 2 * 256 = 518 bytes.
        block.resize(256, '\0');
        bytes += block;
    }
    return bytes;
}

class ProgressFiles : public test::SceneTest {
protected:
    // Runs after every test, also those that never made one of the two. The next test then reads
    // its files afresh.
    ~ProgressFiles() override {
        achievements::finalize();
        frw::game::leaderboardsafe::finalize();
    }

    // The store reads its file on the first call, so a test that wants stored progress writes the
    // file before it. No sheet or frames are given, as nothing is drawn here.
    achievements& store() {
        if (!achievements::getInstance())
            make<achievements>("fonts/menu.fnt", nullptr, nullptr, kTable, kTextIds, 3, 4.0f);
        return *achievements::getInstance();
    }

    // Fills in what the event carries and then runs the channel's listeners. The defaults matter
    // too: they clear the strings and the number of an earlier event on the same channel.
    static void raise(Channel* channel, std::vector<std::string> strings = {}, int number = 0) {
        channel->strings = std::move(strings);
        channel->ints[0] = number;
        channel->run();
    }

    // Gives one string for each recorded call, in order: the identifier alone, or "lb.a=12000"
    // when a number came with it.
    std::vector<std::string> submitted(std::string_view method) const {
        std::vector<std::string> found;
        for (const auto& call : host_.callsTo(method)) {
            std::string shown = std::get<std::string>(call.arguments[0]);
            if (call.arguments.size() > 1)
                shown += "=" + std::to_string(std::get<int>(call.arguments[1]));
            found.push_back(shown);
        }
        return found;
    }
};

TEST_F(ProgressFiles, AFreshStoreWritesAnEmptyProgressFile) {
    store();
    EXPECT_EQ(cacheFile("achievements"), progressFile({}, {}));
    EXPECT_EQ(cacheFile("achievements").size(), 518u);
}

TEST_F(ProgressFiles, ProgressRaisedDirectlyIsSavedAndKeptAtExit) {
    // progress() returns a reference, so the assignment changes the store in memory only; the file
    // follows with Save().
    store().progress(1) = 4;
    ASSERT_TRUE(store().Save());
    EXPECT_EQ(cacheFile("achievements"), progressFile({}, {0, 4}));

    store().progress(2) = 2;
    // Finalizing writes what has changed since the last save.
    achievements::finalize();  // without a save of its own
    EXPECT_EQ(cacheFile("achievements"), progressFile({}, {0, 4, 2}));
}

TEST_F(ProgressFiles, AStoredFileIsReadBackAndClampedToTheThresholds) {
    writeCacheFile("achievements", progressFile({1, 0, 0}, {1, 9, 2}));
    achievements& read = store();
    EXPECT_TRUE(read.isShown(0));
    // Complete, since its 9 is beyond the threshold, but not yet shown: the two are kept apart.
    EXPECT_FALSE(read.isShown(1));
    EXPECT_EQ(read.progress(1), 5u);
    EXPECT_TRUE(read.isComplete(1));
    EXPECT_FALSE(read.isComplete(2));
    EXPECT_EQ(read.identifier(2), "ach.three");
    ASSERT_TRUE(read.Save());
    // The file now holds the 5 instead of the 9, and the flags are as they were.
    EXPECT_EQ(cacheFile("achievements"), progressFile({1, 0, 0}, {1, 5, 2}));
}

TEST_F(ProgressFiles, CompleteAchievementsCanBeSubmittedOnceAndShownAllAtOnce) {
    writeCacheFile("achievements", progressFile({0, 1, 0}, {1, 5, 3}));
    store().ApplyChanges();
    // The second call submits nothing more. The first included "ach.five", whose shown flag was
    // already set, so the flag does not stop a submission.
    store().ApplyChanges();
    EXPECT_THAT(submitted("SocialSystem_AchievementsSubmit"),
                testing::ElementsAre("ach.first", "ach.five", "ach.three"));

    // Sets the shown flags of the complete achievements and saves them.
    store().ForceShowAchievements();
    EXPECT_EQ(cacheFile("achievements"), progressFile({1, 1, 1}, {1, 5, 3}));
}

TEST_F(ProgressFiles, AForeignOrShortProgressFileIsReplacedByAnEmptyOne) {
    const std::string good = progressFile({1}, {1, 2});
    std::string otherMagic = good, otherVersion = good;
    // The copies differ from a good file in one header byte each. The list below adds a file one
    // byte short, one with the header alone and one that ends inside the header.
    otherMagic[1] = 'X';
    otherVersion[5] = 2;
    for (const std::string& foreign :
         {otherMagic, otherVersion, good.substr(0, 517), good.substr(0, 6), std::string("QZ")}) {
        writeCacheFile("achievements", foreign);
        EXPECT_EQ(store().progress(1), 0u) << foreign.size();
        EXPECT_EQ(cacheFile("achievements"), progressFile({}, {})) << foreign.size();
        // Without this the next round would get the same store back and never read its file.
        achievements::finalize();
    }
}

TEST_F(ProgressFiles, RefusedAchievementsAreKeptOnceAndHandedInAtSignIn) {
    // Makes the store, which then listens for refusals.
    store();
    for (const char* id : {"ach.five", "ach.first", "ach.five"})
        raise(Channel::SocialAchievementError(), {id});
    // The file is a count followed by fields of 256 bytes, here 4 + 2 * 256 = 516 bytes. The
    // repeated identifier was not added a second time.
    EXPECT_EQ(cacheFile("achievemetssafe"),
              int32s({2}) + field("ach.five", 256) + field("ach.first", 256));

    raise(Channel::SocialConnected());
    // Signing in hands the list over in its stored order and leaves a count of 0 behind.
    EXPECT_EQ(cacheFile("achievemetssafe"), int32s({0}));
    EXPECT_THAT(submitted("SocialSystem_AchievementsSubmit"),
                testing::ElementsAre("ach.five", "ach.first"));
}

TEST_F(ProgressFiles, TheListOfRefusedAchievementsTrustsOnlyWhatTheFileHolds) {
    store();
    // A count far beyond the one field that follows it, and one below zero.
    for (int32_t count : {1000000, -3}) {
        // For the count of 1000000 only the one field that is there is kept, and the new one makes
        // two. For -3 nothing is kept, and the new one stands alone.
        writeCacheFile("achievemetssafe", int32s({count}) + field("ach.five", 256));
        raise(Channel::SocialAchievementError(), {"ach.three"});
        const std::string kept = count > 0 ? field("ach.five", 256) : "";
        EXPECT_EQ(cacheFile("achievemetssafe"),
                  int32s({count > 0 ? 2 : 1}) + kept + field("ach.three", 256));
    }
}

TEST_F(ProgressFiles, AFullListOfRefusedAchievementsKeepsWhatItHolds) {
    store();
    // 256 characters leave no room for the terminator in a field of that size. This one and the
    // empty identifier are turned away before a file is even written.
    const std::string tooLong(256, 'x');
    raise(Channel::SocialAchievementError(), {tooLong});
    raise(Channel::SocialAchievementError(), {""});
    EXPECT_FALSE(hasCacheFile("achievemetssafe"));

    // 63 entries are a full list. One more is dropped, and those that are held stay in place.
    std::string full = int32s({63});
    for (int i = 0; i < 63; ++i) full += field(fmt::format("ach.{:02}", i), 256);
    writeCacheFile("achievemetssafe", full);
    raise(Channel::SocialAchievementError(), {"ach.one.more"});
    EXPECT_EQ(cacheFile("achievemetssafe"), full);
}

TEST_F(ProgressFiles, RefusedScoresKeepTheBestOfEachLeaderboardEnciphered) {
    frw::game::leaderboardsafe::initialize();
    // The lower value counts as the better: 25 replaces 30 for "lb.b", while 20 does not replace
    // 12 for "lb.a".
    for (auto [id, value] : {std::pair{"lb.b", 30}, {"lb.a", 12}, {"lb.b", 25}, {"lb.a", 20}})
        raise(Channel::SocialLeaderboardReportError(), {id}, value);
    raise(Channel::SocialLeaderboardReportError());  // the service's own report has no score

    // An entry is a field of 256 bytes and an int, 260 bytes in all. "lb.a" comes first although
    // "lb.b" was refused before it.
    const std::string plain =
        int32s({2}) + field("lb.a", 256) + int32s({12}) + field("lb.b", 256) + int32s({25});
    const std::string stored = cacheFile("leaderboards.bin");
    EXPECT_EQ(stored, frw::file::manager::cryptData(plain, kLeaderboardPassphrase));
    EXPECT_NE(stored.substr(0, plain.size()), plain);

    raise(Channel::SocialConnected());
    raise(Channel::SocialConnected());
    // Scores go out multiplied by 1000, so 12 becomes 12000. Unlike the achievements, they stay in
    // the file after a sign in and are sent again at the next.
    EXPECT_THAT(submitted("SocialSystem_LeaderboardReportScore"),
                testing::ElementsAre("lb.a=12000", "lb.b=25000", "lb.a=12000", "lb.b=25000"));
    EXPECT_EQ(cacheFile("leaderboards.bin"), stored);
}

TEST_F(ProgressFiles, TheListOfRefusedScoresTrustsOnlyWhatTheFileHoldsAndKeepsItsFill) {
    frw::game::leaderboardsafe::initialize();
    // Enciphers the plain bytes as the store does, so that it can read them back.
    const auto write = [&](const std::string& plain) {
        writeCacheFile("leaderboards.bin",
                       frw::file::manager::cryptData(plain, kLeaderboardPassphrase));
    };
    // The count claims 70000 entries where one follows, and only that one is submitted.
    write(int32s({70000}) + field("lb.a", 256) + int32s({12}));
    raise(Channel::SocialConnected());
    EXPECT_THAT(submitted("SocialSystem_LeaderboardReportScore"),
                testing::ElementsAre("lb.a=12000"));

    std::string full = int32s({25});
    // Entry i holds the value i + 1, so "lb.07" starts with 8.
    for (int i = 0; i < 25; ++i) full += field(fmt::format("lb.{:02}", i), 256) + int32s({i + 1});
    write(full);
    // The list is full with 25 entries, so a new leaderboard is dropped. One that is already in it
    // can still improve, here from 8 to 2.
    raise(Channel::SocialLeaderboardReportError(), {"lb.new"}, 3);
    raise(Channel::SocialLeaderboardReportError(), {"lb.07"}, 2);
    // The value of entry 7 lies behind the count, seven whole entries and its own name: 4 + 7 *
    // 260 + 256 = 2080.
    full.replace(4 + 7 * 260 + 256, 4, int32s({2}));
    EXPECT_EQ(cacheFile("leaderboards.bin"),
              frw::file::manager::cryptData(full, kLeaderboardPassphrase));
}

TEST_F(ProgressFiles, TheRatingPromptComesEveryFourthTimeUntilThePlayerHasRated) {
    using frw::game::requestreview;
    std::vector<std::pair<bool, std::string>> seen;
    for (int i = 0; i < 5; ++i) {
        // The call comes before the file is read, so each pair holds the answer and the counter
        // that it left behind.
        const bool ask = requestreview::checkReview(4);
        seen.emplace_back(ask, cacheFile("reviewcounter"));
    }
    EXPECT_THAT(seen,
                testing::ElementsAre(std::pair{false, int32s({1})}, std::pair{false, int32s({2})},
                                     std::pair{false, int32s({3})}, std::pair{true, int32s({0})},
                                     std::pair{false, int32s({1})}));
    // With a period of 1 the prompt is due at each call, and the counter goes back to 0.
    EXPECT_TRUE(requestreview::checkReview(1));
    EXPECT_EQ(cacheFile("reviewcounter"), int32s({0}));

    // Leaves a file of its own behind, which from then on answers no before the counter is
    // touched.
    requestreview::done();
    EXPECT_EQ(cacheFile("reviewdone"), int32s({16777215}));
    EXPECT_FALSE(requestreview::checkReview(1));
    EXPECT_EQ(cacheFile("reviewcounter"), int32s({0}));
}

}  // namespace
