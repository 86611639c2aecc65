/*
 * Builds the desktop's whole Platform and looks at it from the game's side, through the engine's
 * global functions and the frw classes. Each test makes its own Platform over a temporary
 * directory, and time passes only when step() is called.
 */
#include <gmock/gmock.h>

#include "common/temporary_directory.h"
#include "engine/device.h"
#include "engine/director.h"
#include "engine/io/files.h"
#include "frw/callback/subscription.h"
#include "frw/core/director.h"
#include "frw/platform/platform.h"
#include "host/desktop/platform.h"

namespace desktop {
namespace {

TEST(Platform, GivesTheEngineThePackageThePlayersFilesAndTheSurface) {
    // Declared before the platform and so destroyed after it: the directory is removed only when
    // the platform no longer uses it.
    const tools::TemporaryDirectory directory;
    const std::filesystem::path home = directory.path() / "home";
    Platform platform({.surface = {320, 480},
                       .language = {"it", "it_IT"},
                       .locations = {.package = directory.path() / "package", .home = home}});

    const engine::Files& files = engine::files();
    EXPECT_EQ(files.getWritablePath(), home.string() + "/cache/");
    EXPECT_EQ(files.getStorePath(), home.string() + "/store/");
    // Nothing in this test makes the home directory; the platform has to create it together with
    // both directories inside.
    EXPECT_TRUE(std::filesystem::is_directory(home / "cache"));
    EXPECT_TRUE(std::filesystem::is_directory(home / "store"));
    // The package directory does not exist here, so this checks only how the path is put together.
    EXPECT_EQ(files.fullPathFromRelativePath("common/settings.xml"),
              (directory.path() / "package/common/settings.xml").string());
    EXPECT_EQ(engine::director().getWinSize(), (engine::Size{320, 480}));
    EXPECT_EQ(engine::languageCode(), "it");
    EXPECT_EQ(engine::localeDescription(), "it_IT");
}

TEST(Platform, RunsTheGameFromItsLogo) {
    const tools::TemporaryDirectory directory;
    const std::filesystem::path home = directory.path() / "home";
    Platform platform({.surface = {640, 960},
                       .language = {"de", "de_DE"},
                       .locations = {.package = VEXORIA_PACKAGE_DIR, .home = home}});
    // Stops the test on failure, since there would be no running game to step.
    ASSERT_TRUE(platform.runGame(soundkit::Output::ByHand));
    for (int frame = 0; frame < 30; ++frame) platform.step();

    EXPECT_EQ(frw::core::director::getInstance()->runningSceneName(), "SceneLogo");
    // The run has written to the cache under the temporary home, so the path given above reaches
    // the game's own files.
    EXPECT_TRUE(std::filesystem::exists(home / "cache/logo.bin"));
}

TEST(Platform, AnswersTheGameFromTheOnlineServicesOnTheNextStep) {
    const tools::TemporaryDirectory directory;
    Platform platform({.surface = {320, 480},
                       .language = {"en", "en_GB"},
                       .locations = {.package = directory.path(), .home = directory.path()}});
    struct SignIn : frw::callback::listener {
        int answers = 0;
        void onCallback(frw::callback::manager*) override { ++answers; }
    } signIn;
    // Declared after signIn, so it ends first and the manager is not left with a listener that is
    // already gone.
    const frw::callback::Subscription listening(signIn,
                                                {frw::callback::manager::SocialConnected()});

    frw::platform::SocialSystem_Connect();
    // The answer waits for the next step, so code that calls Connect is not called back before
    // Connect has returned.
    EXPECT_EQ(signIn.answers, 0) << "never inside the call that asked";
    platform.step();
    EXPECT_EQ(signIn.answers, 1);
    EXPECT_TRUE(frw::platform::SocialSystem_IsConnectedAndLogged());
    // The desktop's own answers stay.
    EXPECT_EQ(engine::languageCode(), "en");
}

}  // namespace
}  // namespace desktop
