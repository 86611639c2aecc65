/*
 * Exercises the file manager's streams: written data is held in memory and goes to the disk at
 * close, which reports whether it arrived, and reading searches several places and can decipher on
 * the way. The fixture's store and contentOf go through the manager, while onDisk looks at the
 * stored bytes directly. Two tests fork a writer and kill it or limit its file size, to show that
 * the old file is not damaged by a write that does not complete.
 */
#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/io/files.h"
#include "frw/file/crc.h"
#include "frw/file/manager.h"
#include "support/framework_test.h"

namespace test {
namespace {

using frw::file::manager;
using frw::file::Stream;
using testing::HasSubstr;
using testing::Not;

class Files : public FrameworkTest {
protected:
    std::string writable(const std::string& name) const {
        return engine::files().getWritablePath() + name;
    }
    std::optional<std::string> onDisk(const std::string& name) const {
        return engine::readFile(writable(name));
    }
    static void store(const std::string& name, std::string_view bytes,
                      std::string_view passphrase = {}) {
        Stream stream = manager::open(name, "wb", passphrase, static_cast<int>(bytes.size()));
        stream->write_buffer(bytes.data(), static_cast<int>(bytes.size()));
        ASSERT_TRUE(manager::close(std::move(stream)));
    }
    static std::string contentOf(const std::string& name, std::string_view passphrase = {}) {
        const Stream stream = manager::open(name, "rb", passphrase);
        // An empty file opens as null just as a missing one does, so both read as "(none)".
        return stream ? std::string(stream->bytes()) : "(none)";
    }
};

TEST_F(Files, AWrittenFileReachesTheDiskOnlyWhenClosed) {
    Stream stream = manager::open("three.bin", "wb", {}, 100);
    // The 100 bytes asked for become 104, the next multiple of eight.
    EXPECT_EQ(stream->capacity(), 104);
    EXPECT_EQ(stream->path(), engine::files().getWritablePath() + "/three.bin");
    for (int value : {1, 2, 3}) stream->write_int(value);
    EXPECT_FALSE(onDisk("three.bin"));
    EXPECT_TRUE(manager::close(std::move(stream)));
    EXPECT_EQ(onDisk("three.bin")->size(), 12u);

    const Stream read = manager::open("three.bin", "rb");
    EXPECT_EQ(read->capacity(), 0);
    EXPECT_EQ(read->length(), 12);
    // The order in which the three reads are evaluated is not fixed; their sum is 6 in any order.
    EXPECT_EQ(read->read_int() + read->read_int() + read->read_int(), 6);
    EXPECT_FALSE(manager::close(nullptr));
}

TEST_F(Files, AnOverflowedStreamLeavesTheStoredFileAlone) {
    store("save.bin", "old save");
    Stream stream = manager::open("save.bin", "wb", {}, 8);
    stream->write_buffer("too long by far", 15);
    EXPECT_THAT(log_,
                HasSubstr("OVERFLOW file " + stream->path() + " in write, change write cache!"));
    EXPECT_THAT(log_, HasSubstr("NATIVE ERROR"));
    // An overflow spoils the whole stream: close returns false and stores nothing, not even the 8
    // bytes that would fit.
    EXPECT_FALSE(manager::close(std::move(stream)));
    EXPECT_EQ(onDisk("save.bin"), "old save");
}

TEST_F(Files, AFileThatCannotBeWrittenIsReported) {
    // Opening and writing succeed even though the folder is missing; the failure is returned by
    // close.
    Stream stream = manager::open("no/such/folder/save.bin", "wb");
    stream->write_int(1);
    EXPECT_FALSE(manager::close(std::move(stream)));
    EXPECT_THAT(log_, HasSubstr("CANNOT WRITE " + writable("/no/such/folder/save.bin")));
}

TEST_F(Files, TheSearchGoesFromPackageToWritableDirectoryToResources) {
    manager::setResourceDirectory("iphone");
    writePackageFile("both.txt", "package");
    store("both.txt", "writable");
    store("empty.txt", "writable");
    writePackageFile("empty.txt", "");
    store("writable.txt", "writable");
    writePackageFile("Resources/iphone/writable.txt", "resources");
    writePackageFile("Resources/iphone/resources.txt", "resources");
    writePackageFile("iphone/sheet.txt", "resource directory");

    // An empty file is passed over: empty.txt in the package gives way to the one in the writable
    // directory. Files in Resources/iphone/ and in iphone/ are found by their bare name because of
    // the resource directory set above.
    for (const auto& [name, found] : {std::pair{"both.txt", "package"},
                                      {"empty.txt", "writable"},
                                      {"writable.txt", "writable"},
                                      {"resources.txt", "resources"},
                                      {"sheet.txt", "resource directory"},
                                      {"missing.txt", "(none)"}}) {
        EXPECT_EQ(contentOf(name), found) << name;
    }
    EXPECT_EQ(manager::open("resources.txt", "rb")->path(), "Resources/iphone/resources.txt");
    writePackageFile("nothing.txt", "");
    EXPECT_EQ(manager::open("nothing.txt", "rb"), nullptr);
}

TEST_F(Files, AMemberOfAnArchiveIsReadFromIt) {
    const std::string archivePath = writable("common.zip");
    zip_t* archive = zip_open(archivePath.c_str(), ZIP_CREATE, nullptr);
    // libzip does not copy the four bytes, so they must live until zip_close, which is what writes
    // the archive; a literal does.
    zip_file_add(archive, "track.vxpath", zip_source_buffer(archive, "laps", 4, 0), 0);
    ASSERT_EQ(zip_close(archive), 0);
    // With the same name in the package, reading "laps" shows that the archive goes first.
    writePackageFile("track.vxpath", "package");

    EXPECT_EQ(manager::open("track.vxpath", "rb", {}, 0, archivePath)->bytes(), "laps");
    // A member that the archive lacks is looked for in the writable directory and "Resources/".
    store("other.vxpath", "writable");
    EXPECT_EQ(manager::open("other.vxpath", "rb", {}, 0, archivePath)->bytes(), "writable");
}

TEST_F(Files, AnEncipheredFileIsWholeBlocksOfUnreadableBytes) {
    const std::string plain = "thirteen byte";
    store("secret.bin", plain, "passphrase");
    const std::string stored = *onDisk("secret.bin");
    EXPECT_EQ(stored.size(), 16u);
    EXPECT_THAT(stored, Not(HasSubstr("thirteen")));

    // The three zeros of padding stay in the content. Opened without a passphrase, the file gives
    // its stored bytes as they are.
    EXPECT_EQ(contentOf("secret.bin", "passphrase"), plain + std::string(3, '\0'));
    EXPECT_EQ(manager::open("secret.bin", "rb", "passphrase")->length(), 16);
    EXPECT_EQ(contentOf("secret.bin"), stored);
    EXPECT_NE(contentOf("secret.bin", "Passphrase").substr(0, 13), plain);
}

TEST_F(Files, EqualBlocksAtEqualPlacesAreEncipheredAlike) {
    store("a.bin", "samesame--first-", "key");
    store("b.bin", "samesame--other-", "key");
    const std::string a = *onDisk("a.bin"), b = *onDisk("b.bin");
    // Neither the name of the file nor the content that follows changes how the first block comes
    // out.
    EXPECT_EQ(a.substr(0, 8), b.substr(0, 8));
    EXPECT_NE(a.substr(8), b.substr(8));
    EXPECT_NE(a.substr(0, 8), a.substr(8, 8));
}

TEST_F(Files, AStoredLengthThatIsNoWholeBlockIsPaddedToDecipher) {
    const std::string blocks = manager::cryptData("0123456789", "key");
    EXPECT_EQ(blocks.size(), 16u);
    // Only 12 of the 16 bytes are stored, so the second block cannot be recovered; the first eight
    // characters still come back, and the length stays 12.
    store("odd.bin", blocks.substr(0, 12));
    const Stream stream = manager::open("odd.bin", "rb", "key");
    EXPECT_EQ(stream->length(), 12);
    EXPECT_EQ(std::string(stream->bytes().substr(0, 8)), "01234567");
}

TEST_F(Files, SameChecksumCountsAsNoDifference) {
    store("a.txt", "abc");
    store("b.txt", "abc");
    store("c.txt", "abd");
    // True means that the checksums match. A different checksum gives false, and so does a missing
    // file on either side, even against 0.
    EXPECT_TRUE(frw::file::isDifference("a.txt", 0x352441C2u));
    EXPECT_FALSE(frw::file::isDifference("a.txt", 0x352441C3u));
    EXPECT_FALSE(frw::file::isDifference("missing.txt", 0));
    EXPECT_TRUE(frw::file::isDifference("a.txt", "b.txt"));
    EXPECT_FALSE(frw::file::isDifference("a.txt", "c.txt"));
    EXPECT_FALSE(frw::file::isDifference("a.txt", "missing.txt"));
    EXPECT_FALSE(frw::file::isDifference("missing.txt", "a.txt"));
}

TEST_F(Files, AFileSurvivesItsWriterBeingKilledMidWrite) {
    const std::string old(1 << 20, 'o');
    store("save.bin", old);
    constexpr int kBig = 48 << 20;

    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // Writes a big new save again and again, until it is killed.
        const std::string big(kBig, 'n');
        for (bool told = false;;) {
            Stream stream = manager::open("save.bin", "wb", {}, kBig);
            stream->write_buffer(big.data(), kBig);
            // One byte tells the parent that the first stream is filled and about to be closed;
            // later rounds write nothing to the pipe.
            if (!std::exchange(told, true)) (void)!write(ready[1], "!", 1);
            manager::close(std::move(stream));
        }
    }
    char signal = 0;
    // Blocks until the child has filled its first stream, so the kill 3 ms later comes while files
    // are being stored or refilled. Where exactly it strikes is left to chance, which is why two
    // outcomes are accepted.
    ASSERT_EQ(read(ready[0], &signal, 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    kill(writer, SIGKILL);
    int status = 0;
    // Waits until the writer is gone, so that it cannot change the file while it is examined.
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(ready[0]);
    close(ready[1]);

    // Either the old save or a whole new one; never a part.
    const std::string survivor = onDisk("save.bin").value_or("");
    EXPECT_TRUE(survivor == old || survivor == std::string(kBig, 'n')) << survivor.size();
    EXPECT_EQ(contentOf("save.bin").size(), survivor.size());
}

TEST_F(Files, AFullDiskLeavesTheOldFileAndSaysSo) {
    const std::string old(1000, 'o');
    store("save.bin", old);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        // The writer may not make files larger than 64 KiB, as if the disk were that full.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{64 << 10, 64 << 10};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string big(1 << 20, 'n');
        Stream stream = manager::open("save.bin", "wb", {}, 1 << 20);
        stream->write_buffer(big.data(), static_cast<int>(big.size()));
        // _exit ends the child without running the exit handlers it shares with the test program.
        // The code is reversed: 0 says that close returned false, the outcome wanted here.
        _exit(manager::close(std::move(stream)) ? 1 : 0);
    }
    int status = 0;
    waitpid(writer, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the writer was told its file was stored";
    EXPECT_EQ(onDisk("save.bin"), old);
    // And nothing else is left behind.
    int files = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator(engine::files().getWritablePath()))
        ++files;
    // The one file is save.bin itself, so a failed close must also remove whatever it had begun to
    // write.
    EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace test
