/*
 * Checks where the engine looks for data files, how it reads archives and property lists, and how
 * its loaders refuse missing or damaged input. The tests write small files into the package or the
 * writable directory and load them through files() or through the caches and nodes. They then look
 * at the value returned, the alerts on the host and the log.
 */
#include "engine/io/files.h"

#include <gmock/gmock.h>
#include <zip.h>

#include "engine/io/plist.h"
#include "engine/render/bitmap_font.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/truetype_label.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace engine;
using testing::HasSubstr;
using FileAccess = EngineTest;

TEST_F(FileAccess, LooksUnderTheResourceDirectoryThenInThePackage) {
    writePackageFile("art/both", "resource");
    writePackageFile("both", "package");
    writePackageFile("common/only", "only");
    EXPECT_EQ(files().getFileData("both"), "package");
    files().setResourceDirectory("art");
    EXPECT_EQ(files().getFileData("both"), "resource");
    EXPECT_EQ(files().getFileData("common//only"), "only");
    // A leading slash makes the path absolute, so the package is not searched. A directory does
    // not count as a file.
    EXPECT_EQ(files().getFileData("/both"), std::nullopt);
    EXPECT_EQ(files().getFileData("common"), std::nullopt);

    ASSERT_TRUE(replaceFile(files().getWritablePath() + "mine", "saved"));
    EXPECT_EQ(files().getFileData(files().getWritablePath() + "/mine"), "saved");
    // Missing directories are not created; the write reports failure.
    EXPECT_FALSE(replaceFile(files().getWritablePath() + "nowhere/mine", "lost"));

    // The failed lookups above raised no alert, as alerts have to be switched on first.
    EXPECT_THAT(host_.alerts(), testing::IsEmpty());
    files().setPopupNotify(true);
    files().getFileData("absent");
    EXPECT_THAT(host_.alerts(), testing::ElementsAre(HasSubstr("absent")));
}

TEST_F(FileAccess, ReadsAMemberOfAnArchiveAndChecksIt) {
    const std::string path = files().getWritablePath() + "a.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    // The final 0 of the source tells libzip not to free the buffer, which is a literal. The
    // buffer must stay valid until zip_close, which does the writing.
    zip_file_add(archive, "in/side", zip_source_buffer(archive, "racing", 6, 0), 0);
    // Stored without compression, the word stands in the archive as it is and can be found and
    // changed below.
    zip_set_file_compression(archive, 0, ZIP_CM_STORE, 0);
    ASSERT_EQ(zip_close(archive), 0);
    EXPECT_EQ(files().getFileDataFromZip(path, "in/side"), "racing");
    EXPECT_EQ(files().getFileDataFromZip(path, "other"), std::nullopt);

    std::string bytes = *readFile(path);
    // The content is now "facing" while the stored checksum is still that of "racing", so reading
    // the member has to fail.
    bytes[bytes.find("racing")] = 'f';
    replaceFile(path, bytes);
    EXPECT_EQ(files().getFileDataFromZip(path, "in/side"), std::nullopt);
    EXPECT_THAT(log_, HasSubstr("a.zip"));
}

TEST_F(FileAccess, ReadsAPropertyList) {
    writePackageFile("a.plist", R"(<?xml version="1.0"?><!DOCTYPE plist><plist><dict>
        <key>on</key><true/><key>off</key><false/>
        <key>list</key><array><real>1.5</real><dict><key>é</key><string>a &amp; b</string></dict></array>
        </dict></plist>)");
    const PlistValue root = PlistValue::load("a.plist").value();
    EXPECT_TRUE(root["on"].asBool());
    EXPECT_FALSE(root["off"].asBool());
    EXPECT_EQ(root["list"].items().at(0).asFloat(), 1.5f);
    EXPECT_EQ(root["list"].items().at(1)["é"].asString(), "a & b");
    // A missing key gives a null value that can itself be indexed, so a chain of lookups needs no
    // check in between.
    EXPECT_TRUE(root["no"]["such"].isNull());
}

TEST_F(FileAccess, RefusesWhatIsMissingOrDamagedByName) {
    // Each loader gets each path, including files meant for another format. It has to return false
    // and name the path in the log, which is emptied before every call.
    const std::vector<std::function<bool(const std::string&)>> loaders = {
        [](auto& path) { return bool(textureCache().addImage(path)); },
        [](auto& path) { return spriteFrameCache().addSheet(path); },
        [](auto& path) { return bool(bitmapFontCache().get(path)); },
        [](auto& path) { return make<TrueTypeLabel>()->initWithString("a", path, 10); },
        [](auto& path) { return make<ParticleSystem>()->initWithFile(path); },
        [](auto& path) { return files().getFileDataFromZip(path, "a").has_value(); }};
    writePackageFile("empty", "");
    // The first 33 bytes are the PNG signature and header, so the cut comes after a header that is
    // still intact.
    writePackageFile("cut-image", solidImage(9, 9, {}).encodePng().substr(0, 50));
    // Breaks off inside open elements, on a byte that only begins a UTF-8 sequence.
    writePackageFile("cut-list", "<plist><dict><key>frames</key><dict>\xF0");
    writePackageFile("hollow-list", "<plist><dict></dict></plist>");
    for (const auto& load : loaders) {
        for (const char* path : {"absent", "empty", "cut-image", "cut-list", "hollow-list"}) {
            log_.clear();
            EXPECT_FALSE(load(path)) << path;
            EXPECT_THAT(log_, HasSubstr(path));
        }
    }
}

}  // namespace
}  // namespace test
