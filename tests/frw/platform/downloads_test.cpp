/*
 * Checks the download of files named in an XML list, from the queue to the stored files and their
 * versions. Preparing a list fills a queue; each file then arrives or fails through a callback
 * channel, and the listener stores it and asks for the next one until the finish is announced. The
 * versions on the device are kept in downloaded.bin, which the helpers write and read in its
 * binary form. One test fetches from a loopback server, while others use a closed port, because
 * they look only at the queue or store the data themselves.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/io/files.h"
#include "frw/callback/subscription.h"
#include "frw/file/shortcuts.h"
#include "frw/file/stream_file.h"
#include "frw/platform/platform.h"
#include "loopback_server.h"
#include "support/framework_test.h"

namespace {

using Channel = frw::callback::manager;
using frw::platform;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

/// "downloaded.bin" as bytes: a count, then for each file a 256-byte name and a version.
std::string versionFile(const std::vector<std::pair<std::string, int32_t>>& entries,
                        int32_t count) {
    frw::file::StreamFile stream("downloaded.bin", 0x4000, "");
    // The count is written as given and not taken from the entries, so that a test can promise
    // more than the file holds.
    stream.write_int(count);
    for (const auto& [name, version] : entries) {
        stream.write_field(name, 256);
        stream.write_int(version);
    }
    return std::string(stream.bytes());
}

std::map<std::string, int32_t> readVersionFile(const std::string& bytes) {
    frw::file::StreamFile stream("downloaded.bin", bytes);
    // Sorted by name, so the expectations are in alphabetical order whatever the order in the
    // file; a repeated name would keep its last version.
    std::map<std::string, int32_t> versions;
    for (int i = stream.read_int(); i > 0; --i) {
        // Read in a statement of its own because the name precedes the version in the file. In a
        // single assignment the right side, the version, would be evaluated first.
        const std::string name = stream.read_field(256);
        versions[name] = stream.read_int();
    }
    return versions;
}

/// Fetches a list's files as the game would: store each as it arrives, then ask for the next.
struct Downloader : frw::callback::listener {
    Downloader()
        : subscription(*this, {Channel::HttpRequestGET(), Channel::HttpRequestGETError(),
                               Channel::AssetManager_DownloadFinished()}) {}

    void onCallback(Channel* channel) override {
        if (channel == Channel::AssetManager_DownloadFinished()) {
            finished = true;
            return;
        }
        // The first string is the key of the file; an event without strings counts as one with an
        // empty key.
        const std::string key = channel->strings.empty() ? "" : channel->strings[0];
        if (channel == Channel::HttpRequestGET())
            stored.push_back(platform::saveCurrentFileDownloaded(key, channel->data.data(),
                                                                 int(channel->data.size())));
        else
            failed.push_back(key);
        // Asked after a failure as well as after a success, so that one lost file does not hold up
        // the rest. The finish has returned above, as nothing is left to ask for.
        platform::nextRemoteFilesToDownload();
    }

    bool finished = false;
    std::vector<bool> stored;
    std::vector<std::string> failed;
    // Declared last, so that the lists above exist before an event can arrive and the subscription
    // ends before they are destroyed.
    frw::callback::Subscription subscription;
};

class Downloads : public test::FrameworkTest {
protected:
    std::filesystem::path cache() const { return directory_.path() / "cache"; }

    // The flag is a reference because a callback changes it while the loop runs; a copy would stay
    // false. The assertion leaves only this function: after a timeout the calling test goes on,
    // with the failure recorded.
    void stepUntil(const bool& done) {
        // Only a hang takes this long.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (!done && std::chrono::steady_clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(done);
    }

    /// Where nobody listens, so that a download from it is refused.
    test::ClosedPort closed_;
};

TEST_F(Downloads, AListIsFetchedFileByFileAndItsVersionsKept) {
    LoopbackServer server({{"/a.txt", {.body = "alpha"}}, {"/b.bin", {.body = "beta"}}});
    const std::filesystem::path absolute = directory_.path() / "absolute.txt";
    // The device claims version 4 of old.txt and the list offers 2. The file is fetched all the
    // same and ends up as version 1 below.
    ASSERT_TRUE(frw::file::writeAll("downloaded.bin", versionFile({{"old.txt", 4}}, 1)));
    // The entries up and root have an address that works, so only the check of their local names
    // keeps those files from being written. The server does not know /lost, and old.txt receives
    // the body of a.txt.
    ASSERT_TRUE(
        frw::file::writeAll("remote.xml", fmt::format(R"(<files>
  <file key="a.txt" url="{0}" local="a.txt" version="3"/>
  <file key="b.bin" url="{1}" local="b.bin"/>
  <file key="up" url="{0}" local="../outside.txt" version="2"/>
  <file key="root" url="{0}" local="{3}"/>
  <file key="lost.txt" url="{2}" local="lost.txt" version="1"/>
  <file key="old.txt" url="{0}" local="old.txt" version="2"/>
</files>)",
                                                      server.url("/a.txt"), server.url("/b.bin"),
                                                      server.url("/lost"), absolute.string())));

    Downloader downloader;
    // Six entries less the two whose names are refused. An empty set of keys selects every entry.
    EXPECT_EQ(platform::prepareRemoteFilesToDownload("remote.xml", {}), 4);
    EXPECT_EQ(platform::countRemoteFilesToDownload(), 4);
    // The file under way already counts: the first of four gives 0.25 before anything has arrived.
    EXPECT_EQ(platform::progressRemoteFilesToDownload(), 0.25f);
    stepUntil(downloader.finished);

    // These are a.txt, b.bin and old.txt. The failure of lost.txt came before the last of them and
    // did not stop it.
    EXPECT_THAT(downloader.stored, ElementsAre(true, true, true));
    EXPECT_THAT(downloader.failed, ElementsAre("lost.txt"));
    EXPECT_EQ(engine::readFile(cache() / "a.txt"), "alpha");
    EXPECT_EQ(engine::readFile(cache() / "b.bin"), "beta");
    EXPECT_EQ(engine::readFile(cache() / "old.txt"), "alpha");
    EXPECT_FALSE(std::filesystem::exists(cache() / "lost.txt"));
    EXPECT_FALSE(std::filesystem::exists(directory_.path() / "outside.txt"));
    EXPECT_FALSE(std::filesystem::exists(absolute));
    EXPECT_THAT(log_, HasSubstr("\"../outside.txt\" is not a plain file name"));
    EXPECT_THAT(log_, HasSubstr(fmt::format("\"{}\" is not a plain file name", absolute.string())));
    // A version that the list announces above the device's is kept; any other download counts as
    // version 1.
    EXPECT_THAT(readVersionFile(engine::readFile(cache() / "downloaded.bin").value()),
                ElementsAre(Pair("a.txt", 3), Pair("b.bin", 1), Pair("old.txt", 1)));
    EXPECT_EQ(platform::progressRemoteFilesToDownload(), 1.0f);
}

TEST_F(Downloads, OnlyTheListedKeysAreQueued) {
    ASSERT_TRUE(frw::file::writeAll("downloaded.bin", versionFile({}, 0)));
    ASSERT_TRUE(frw::file::writeAll("remote.xml", fmt::format(R"(<files>
  <file key="a" url="{0}/a" local="a.txt"/>
  <file key="b" url="{0}/b" local="b.txt"/>
  <file url="{0}/c" local="c.txt"/>
</files>)",
                                                              closed_.url(""))));
    // The entry b is not among the keys, and the third entry has no key that could match.
    EXPECT_EQ(platform::prepareRemoteFilesToDownload("remote.xml", {"a"}), 1);
    EXPECT_EQ(platform::currentFileToDownload().key, "a");
}

TEST_F(Downloads, AMissingListIsSaidAndABrokenOneFinishesAtOnce) {
    struct Heard : frw::callback::listener {
        void onCallback(Channel* channel) override {
            // Only two channels are subscribed, so whatever is not the error is the finish.
            events.push_back(channel == Channel::HttpRequestGETError() ? "error" : "finished");
            EXPECT_TRUE(channel->strings.empty());
        }
        std::vector<std::string> events;
    } heard;
    const frw::callback::Subscription subscription(
        heard, {Channel::HttpRequestGETError(), Channel::AssetManager_DownloadFinished()});

    // A missing list gives -1 and no event, whereas the broken one below gives 0 and announces the
    // finish.
    EXPECT_EQ(platform::prepareRemoteFilesToDownload("remote.xml", {}), -1);
    EXPECT_TRUE(heard.events.empty());

    ASSERT_TRUE(frw::file::writeAll("remote.xml", "<files><file key="));
    EXPECT_EQ(platform::prepareRemoteFilesToDownload("remote.xml", {}), 0);
    // No step() has run, so the event comes from within the preparation itself. A listener must be
    // ready for it before that call returns.
    EXPECT_THAT(heard.events, ElementsAre("finished"));
    EXPECT_TRUE(platform::nextRemoteFilesToDownload());
}

TEST_F(Downloads, TheFirstDownloadOfADeviceStartsTheVersionFile) {
    ASSERT_TRUE(frw::file::writeAll("remote.xml", fmt::format(R"(<files>
  <file key="a.txt" url="{0}/a" local="a.txt" version="5"/>
</files>)",
                                                              closed_.url(""))));
    EXPECT_EQ(platform::prepareRemoteFilesToDownload("remote.xml", {}), 1);
    // Nothing has been downloaded here: confirming the key is enough to create the version file,
    // with the version 5 taken from the list.
    platform::confirmDownloadedFile("a.txt");
    EXPECT_THAT(readVersionFile(engine::readFile(cache() / "downloaded.bin").value()),
                ElementsAre(Pair("a.txt", 5)));
}

TEST_F(Downloads, AVersionFileThatPromisesMoreThanItHoldsCountsAsEmpty) {
    ASSERT_TRUE(frw::file::writeAll("downloaded.bin", versionFile({{"a.txt", 2}}, 1000)));
    ASSERT_TRUE(frw::file::writeAll("remote.xml", fmt::format(R"(<files>
  <file key="a.txt" url="{0}/a" local="a.txt" version="2"/>
</files>)",
                                                              closed_.url(""))));
    // The count promises 1000 entries and one follows. Even that complete one is disregarded, so
    // a.txt is queued although the device and the list both say version 2.
    EXPECT_EQ(platform::prepareRemoteFilesToDownload("remote.xml", {}), 1);
    EXPECT_THAT(log_, HasSubstr("downloaded.bin is damaged"));
    // Replaces the damaged file with one that can be read again and holds this entry alone.
    platform::confirmDownloadedFile("a.txt");
    EXPECT_THAT(readVersionFile(engine::readFile(cache() / "downloaded.bin").value()),
                ElementsAre(Pair("a.txt", 2)));
}

TEST_F(Downloads, OnlyTheCurrentFileIsStoredAndFailureIsSaid) {
    ASSERT_TRUE(frw::file::writeAll("downloaded.bin", versionFile({}, 0)));
    ASSERT_TRUE(frw::file::writeAll("remote.xml", fmt::format(R"(<files>
  <file key="map" url="{0}/map" local="map.bin"/>
</files>)",
                                                              closed_.url(""))));
    ASSERT_EQ(platform::prepareRemoteFilesToDownload("remote.xml", {}), 1);
    // The key must be that of the current file, and a negative size is refused as well; neither
    // attempt may leave a file behind.
    EXPECT_FALSE(platform::saveCurrentFileDownloaded("other", "data", 4));
    EXPECT_FALSE(platform::saveCurrentFileDownloaded("map", "data", -1));
    EXPECT_FALSE(std::filesystem::exists(cache() / "map.bin"));

    // A directory in the file's place: nothing can be stored.
    std::filesystem::create_directories(cache() / "map.bin");
    EXPECT_FALSE(platform::saveCurrentFileDownloaded("map", "data", 4));
    std::filesystem::remove(cache() / "map.bin");
    // The failed attempts have not moved the queue on: map is still the current file and can be
    // stored once its place is free.
    EXPECT_TRUE(platform::saveCurrentFileDownloaded("map", "data", 4));
    EXPECT_EQ(engine::readFile(cache() / "map.bin"), "data");
}

}  // namespace
