#include <gmock/gmock.h>

#include <fmt/core.h>

#include "game_fixture.h"

namespace test {
namespace {

class StartUpPictures : public GameTest, public testing::WithParamInterface<Size> {
protected:
    StartUpPictures() : GameTest(GetParam()) {}

    std::string named(const char* screen) const {
        return fmt::format("startup-{}-{}x{}", screen, GetParam().width, GetParam().height);
    }
};

// Each screen when all of it shows; with VEXORIA_SNAPSHOTS naming a folder they are saved there.
TEST_P(StartUpPictures, DrawTheLogoTheSplashAndTheIntro) {
    launch();
    step(7 * 30);
    const engine::Image logo = snapshot(named("logo"));
    EXPECT_EQ(logo.at(2, 2), (engine::Rgba8{255, 255, 255, 255})) << "the logo's white screen";

    ASSERT_TRUE(secondsUntil("SceneLoading"));
    step(2 * 30);
    snapshot(named("loading"));

    ASSERT_TRUE(secondsUntil("SceneIntro"));
    step(6 * 30);
    snapshot(named("intro"));
}

INSTANTIATE_TEST_SUITE_P(Surfaces, StartUpPictures,
                         testing::Values(Size{640, 960}, Size{720, 1280}, Size{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace test
