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

    // The splash and the intro each cover the whole screen with a picture of their own, and the
    // intro's moves.
    const int pixels = logo.width * logo.height;
    const engine::Image black = solidImage(logo.width, logo.height, {0, 0, 0, 255});
    ASSERT_TRUE(secondsUntil("SceneLoading"));
    step(2 * 30);
    const engine::Image loading = snapshot(named("loading"));
    EXPECT_GT(differingPixels(loading, logo), pixels / 2);
    EXPECT_GT(differingPixels(loading, black), pixels * 9 / 10);

    ASSERT_TRUE(secondsUntil("SceneIntro"));
    step(6 * 30);
    const engine::Image intro = snapshot(named("intro"));
    EXPECT_GT(differingPixels(intro, loading), pixels / 4);
    EXPECT_GT(differingPixels(intro, black), pixels * 9 / 10);
    step(15);
    EXPECT_GT(differingPixels(snapshot(), intro), pixels / 100);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, StartUpPictures,
                         testing::Values(Size{640, 960}, Size{720, 1280}, Size{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace test
