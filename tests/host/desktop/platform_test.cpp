#include <gmock/gmock.h>

#include "common/temporary_directory.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/io/files.h"
#include "host/desktop/platform.h"

namespace desktop {
namespace {

TEST(Platform, GivesTheEngineThePackageThePlayersFilesAndTheSurface) {
    const tools::TemporaryDirectory directory;
    const std::filesystem::path home = directory.path() / "home";
    Platform platform({.surface = {320, 480},
                       .language = {"it", "it_IT"},
                       .locations = {.package = directory.path() / "package", .home = home}});

    const engine::Files& files = engine::files();
    EXPECT_EQ(files.getWritablePath(), home.string() + "/cache/");
    EXPECT_EQ(files.getStorePath(), home.string() + "/store/");
    EXPECT_TRUE(std::filesystem::is_directory(home / "cache"));
    EXPECT_TRUE(std::filesystem::is_directory(home / "store"));
    EXPECT_EQ(files.fullPathFromRelativePath("common/settings.xml"),
              (directory.path() / "package/common/settings.xml").string());
    EXPECT_EQ(engine::director().getWinSize(), (engine::Size{320, 480}));
    EXPECT_EQ(engine::languageCode(), "it");
    EXPECT_EQ(engine::localeDescription(), "it_IT");
}

}  // namespace
}  // namespace desktop
