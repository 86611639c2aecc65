#include <gmock/gmock.h>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/director.h"
#include "frw/dsp/screen.h"
#include "frw/file/manager.h"
#include "frw/snd/manager.h"
#include "game/data/sounds.h"
#include "game/screens/startup/fake_scenes.h"
#include "game/screens/startup/my_screen.h"
#include "game/screens/startup/scene_intro.h"
#include "game/screens/startup/scene_loading.h"
#include "game_fixture.h"
#include "support/framework_test.h"

namespace test {
namespace {

constexpr float kFrameTolerance = 4.0f / 30;
/// A scene is made in the fourth update after it is asked for, and a state takes a frame or two.
constexpr float kSwitch = 7.0f / 30;

bool inWritableDirectory(const char* file) {
    return std::filesystem::exists(frw::file::manager::getWriteablePath() + file);
}

class StartUpScenes : public GameTest {
protected:
    StartUpScenes() : GameTest(kTablet) {}

    static constexpr Size kTablet{768, 1024};
};

TEST_F(StartUpScenes, RunFromTheLogoToTheMenuOnAFirstRun) {
    launch();
    ASSERT_EQ(scene(), "SceneLogo");
    EXPECT_TRUE(inWritableDirectory("logo.bin"));
    // On a first run a touch does not skip the logo.
    step(30);
    tap({320, 480});
    EXPECT_THAT(secondsUntil("SceneLoading"), testing::Optional(testing::FloatNear(8, 0.2f)));

    // The splash of a tablet, in its own metrics for as long as it shows.
    EXPECT_EQ(SceneLoading::loadingImageFolder, "ipad/");
    EXPECT_EQ(frw::dsp::screen::getInstance()->getRatioPosition(), (Point{2.4f, 1024.0f / 480}));
    // Half a second of fading in, two seconds shown.
    EXPECT_THAT(secondsUntil("SceneFakeToIntro"),
                testing::Optional(testing::FloatNear(2.5f + kSwitch, kFrameTolerance)));
    EXPECT_EQ(frw::dsp::screen::getInstance()->getRatioPosition(), (Point{2.4f, 2.4f}));
    EXPECT_FLOAT_EQ(engine::director().getContentScaleFactor(), 640.0f / 768);
    EXPECT_TRUE(runningScene()->getChildren().empty()) << "it shows nothing of its own";

    // The intro leaves when its entry fade has finished.
    EXPECT_THAT(secondsUntil("SceneIntro"),
                testing::Optional(testing::FloatNear(1 + kSwitch, kFrameTolerance)));
    EXPECT_FALSE(inWritableDirectory("intro"));
    EXPECT_TRUE(frw::snd::manager::getInstance()->isPlay(soundId(Sound::IntroMusic)));
    tap({320, 480});
    // The pan of 26 seconds, which starts as the intro fades in.
    EXPECT_THAT(secondsUntil("SceneFakeToMenu"),
                testing::Optional(testing::FloatNear(26 + kSwitch, kFrameTolerance)));
    EXPECT_TRUE(inWritableDirectory("intro"));
    EXPECT_FALSE(frw::snd::manager::getInstance()->isPlay(soundId(Sound::IntroMusic)));

    // The menu is asked for once: the black screen leads to it, and it stays.
    EXPECT_TRUE(secondsUntil("SceneMenu", 5));
    const frw::core::scene* menu = runningScene();
    step(90);
    EXPECT_EQ(runningScene(), menu);
    EXPECT_EQ(scene(), "SceneMenu");
}

TEST_F(StartUpScenes, LetAReturningPlayerSkipTheLogoAndTheIntro) {
    launch();
    ASSERT_TRUE(secondsUntil("SceneFakeToMenu", 45));
    relaunch(kTablet);

    // A touch during the logo's start delay leaves it a tenth of a second later.
    step(15);
    touchDown({384, 512});
    step();
    touchUp({384, 512});
    EXPECT_THAT(secondsUntil("SceneLoading"), testing::Optional(testing::Lt(0.3f)));
    ASSERT_TRUE(secondsUntil("SceneIntro"));
    step(45);
    const auto* intro = dynamic_cast<SceneIntro*>(runningScene());
    ASSERT_NE(intro, nullptr);
    EXPECT_TRUE(intro->skipArmed());
    EXPECT_GT(intro->liveCars() + intro->liveLines(), 0u) << "cars and lines cross it";
    tap({384, 512});
    EXPECT_THAT(secondsUntil("SceneFakeToMenu"), testing::Optional(testing::Lt(0.3f)));
}

TEST_F(StartUpScenes, ATouchAfterTheLogoHasAskedToLeaveChangesNothing) {
    launch();
    ASSERT_TRUE(secondsUntil("SceneFakeToMenu", 45));
    relaunch(kTablet);
    const auto signIns = [this] { return host_.callsTo("SocialSystem_Connect").size(); };
    const size_t atStart = signIns();  // the director's own

    // A finger that comes down a few frames after the logo's nine seconds.
    for (int frame = 0; frame < 400 && signIns() == atStart; ++frame) step();
    ASSERT_EQ(signIns(), atStart + 1);
    step(2);
    tap({384, 512});

    std::set<const frw::core::scene*> loadings;
    for (int frame = 0; frame < 150; ++frame, step())
        if (scene() == "SceneLoading") loadings.insert(runningScene());
    EXPECT_EQ(loadings.size(), 1u);
    EXPECT_EQ(signIns(), atStart + 1);
}

// The transition scenes, each leading to a scene that remembers what it was given.
template <const char* Name>
class Target : public frw::core::scene {
public:
    Target() : scene(Name) {}
    static Ref<frw::core::scene> createit_() { return make<Target>(); }
    void transitionFinish() override { received = getUserData(); }
    static inline void* received = nullptr;
};

constexpr char kStart[] = "Start";
constexpr frw::core::SceneDefinition kFakeTable[] = {
    {kStart, &Target<kStart>::createit_},
    {SceneFakeToGame::kName, &SceneFakeToGame::createit_},
    {SceneFakeToMenu::kName, &SceneFakeToMenu::createit_},
    {SceneFakeToBonus::kName, &SceneFakeToBonus::createit_},
    {SceneFakeToIntro::kName, &SceneFakeToIntro::createit_},
    {SceneFakeToButtonsEdit::kName, &SceneFakeToButtonsEdit::createit_},
    {scene_names::kGame, &Target<scene_names::kGame>::createit_},
    {scene_names::kMenu, &Target<scene_names::kMenu>::createit_},
    {scene_names::kBonus, &Target<scene_names::kBonus>::createit_},
    {scene_names::kIntro, &Target<scene_names::kIntro>::createit_},
    {scene_names::kCustomControl, &Target<scene_names::kCustomControl>::createit_},
    {},
};

class TransitionScenes : public FrameworkTest {
protected:
    TransitionScenes() : FrameworkTest({640, 960}, kFakeTable) {
        director().setNextScene(kStart, frw::core::director::TransitionType::None);
    }

    std::string_view scene() { return director().runningSceneName(); }
};

TEST_F(TransitionScenes, ShowBlackThenLeadOnWithOrWithoutTheData) {
    struct Case {
        const char* fake;
        const char* target;
        void** received;
        bool black;
        bool handsOnData;
    };
    int returnedFromRace = 1, stale = 0;
    for (const auto& [fake, target, received, black, handsOnData] : {
             Case{SceneFakeToGame::kName, scene_names::kGame, &Target<scene_names::kGame>::received,
                  true, false},
             Case{SceneFakeToMenu::kName, scene_names::kMenu, &Target<scene_names::kMenu>::received,
                  true, true},
             Case{SceneFakeToBonus::kName, scene_names::kBonus,
                  &Target<scene_names::kBonus>::received, true, true},
             Case{SceneFakeToIntro::kName, scene_names::kIntro,
                  &Target<scene_names::kIntro>::received, false, false},
             Case{SceneFakeToButtonsEdit::kName, scene_names::kCustomControl,
                  &Target<scene_names::kCustomControl>::received, true, true},
         }) {
        *received = &stale;
        director().setNextScene(fake, frw::core::director::TransitionType::Fade, 1,
                                &returnedFromRace);
        step(4);
        ASSERT_EQ(scene(), fake);
        EXPECT_EQ(director().runningScene()->getChildren().empty(), !black) << fake;
        // Its own fade in, four frames, then the fade out to the target.
        step(30 + 4);
        EXPECT_EQ(scene(), target) << fake;
        step(31);
        EXPECT_EQ(*received, handsOnData ? &returnedFromRace : nullptr) << fake;
    }
}

TEST(GameScreen, OneDesignUnitIsAThreeHundredAndTwentiethOfTheWidth) {
    struct Case {
        Size surface;
        float ratio;
        float contentScale;
    };
    for (const auto& [surface, ratio, contentScale] :
         {Case{{320, 480}, 1, 2}, Case{{480, 800}, 1.5f, 4.0f / 3},
          Case{{768, 1024}, 2.4f, 640.0f / 768}, Case{{720, 1280}, 2.25f, 640.0f / 720}}) {
        FakeHost host;
        engine::Engine engine(host);
        engine::director().setFrameSize(surface);
        const MyScreen screen;
        EXPECT_EQ(screen.getRatioPosition(), (Point{ratio, ratio})) << surface.width;
        EXPECT_EQ(screen.getRatioContent(), (Point{ratio, ratio})) << surface.width;
        EXPECT_FLOAT_EQ(engine::director().getContentScaleFactor(), contentScale) << surface.width;
        EXPECT_EQ(screen.getWorksResolution(), (Size{320, 480}));
        EXPECT_FALSE(screen.isGfxBlackBand());
    }
}

/// A sheet of the intro's frames: the backdrop 400 texels across.
void writeIntroSheet(const std::function<void(const std::string&, std::string_view)>& write) {
    std::string frames;
    const auto frame = [&](const char* name, int y, int width, int height) {
        frames += fmt::format(
            "<key>{}</key><dict><key>x</key><integer>0</integer><key>y</key><integer>{}</integer>"
            "<key>width</key><integer>{}</integer><key>height</key><integer>{}</integer></dict>",
            name, y, width, height);
    };
    frame("Bkg", 0, 400, 100);
    for (const char* name : {"Line1", "Line2", "Line3"}) frame(name, 100, 40, 2);
    for (const char* name : {"Car1", "Car2", "Car3"}) frame(name, 110, 60, 20);
    write("vexoria_intro.plist",
          fmt::format("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                      "<key>frames</key><dict>{}</dict><key>texture</key>"
                      "<string>vexoria_intro.png</string></dict></plist>",
                      frames));
}

constexpr frw::core::SceneDefinition kIntroTable[] = {
    {SceneIntro::kName, &SceneIntro::createit_},
    {SceneFakeToMenu::kName, &SceneFakeToMenu::createit_},
    {},
};

class IntroPan : public FrameworkTest {
protected:
    IntroPan() : FrameworkTest({640, 960}, kIntroTable) {}

    /// The intro on a screen of that size, one frame in; null when it did not start.
    const SceneIntro* startIntro(Size surface) {
        restartFramework(surface);
        writeIntroSheet([&](const std::string& path, std::string_view bytes) {
            writePackageFile(path, bytes);
        });
        writePackageImage("vexoria_intro.png", solidImage(400, 130, {90, 60, 120, 255}));
        director().setNextScene(SceneIntro::kName, frw::core::director::TransitionType::None);
        step();
        return dynamic_cast<SceneIntro*>(director().runningScene());
    }
};

TEST_F(IntroPan, FillsTheScreenFromEdgeToEdgeOnEverySurface) {
    for (const Size surface : {Size{640, 960}, Size{720, 1280}, Size{768, 1024}}) {
        const SceneIntro* intro = startIntro(surface);
        ASSERT_NE(intro, nullptr);
        const Rect start = intro->backdrop()->rect();
        // A frame into the pan, which moves a five hundredth of the screen a frame.
        EXPECT_NEAR(start.origin.x, 0, surface.width / 500)
            << surface.width << ": its near edge on the left";
        EXPECT_NEAR(start.size.width, surface.width * 2.5f, 1) << surface.width;

        step(int(SceneIntro::kPanSeconds * 30) + 3);
        ASSERT_EQ(director().runningSceneName(), SceneIntro::kName);
        const Rect end = intro->backdrop()->rect();
        // Its far edge on the right, or at most a design unit beyond, where the truncated half
        // width falls short.
        const float right = end.origin.x + end.size.width;
        EXPECT_GE(right, surface.width - 0.5f) << surface.width;
        EXPECT_LE(right, surface.width * (1 + 1.0f / 320) + 0.5f) << surface.width;
    }
}

// The backdrop keeps its shape about the middle of the screen, and the cars cross on its road: as
// far below its middle, in design units, on every screen as on a 2:3 one.
TEST_F(IntroPan, CarsKeepToTheRoadOnEverySurface) {
    // The band of the cars' middles on a 2:3 screen, below the backdrop's middle.
    constexpr float kHighest = 315 - 240, kLowest = 340 - 240, kRounding = 0.5f;
    for (const Size surface :
         {Size{640, 960}, Size{720, 1280}, Size{1080, 2400}, Size{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << surface);
        const SceneIntro* intro = startIntro(surface);
        ASSERT_NE(intro, nullptr);
        const float unit = surface.width / 320;
        float highest = kLowest, lowest = kHighest;
        int seen = 0;
        for (int frame = 0; frame < 5 * 30; ++frame) {
            step();
            const float middle = intro->backdrop()->rect().centre().y;
            for (const Ref<Car>& car : intro->cars()) {
                const float below = (car->sprite().rect().centre().y - middle) / unit;
                highest = std::min(highest, below);
                lowest = std::max(lowest, below);
                ++seen;
            }
        }
        ASSERT_GT(seen, 0) << "no car crossed";
        EXPECT_GE(highest, kHighest - kRounding);
        EXPECT_LE(lowest, kLowest + kRounding);
    }
}

}  // namespace
}  // namespace test
