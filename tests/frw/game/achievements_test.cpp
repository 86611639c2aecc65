/*
 * Runs the achievement banner frame by frame and checks what it announces, when it moves and where
 * it is drawn. A test raises progress, puts the store on the stage with hold() and steps the
 * director, whose frame callback updates the store. Submissions are read back from the calls that
 * the host recorded, and the banner's state from the skin, label and icon. The store is a
 * singleton made at its first use, so a progress file has to be written before that.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/pictures.h"
#include "frw/game/achievements.h"
#include "stage.h"

namespace {

using frw::game::achievements;

// The achievements need a progress of 1, 5 and 3, and an entry of -1 with a null identifier closes
// the table.
constexpr frw::game::AchievementInfo kTable[] = {
    {1, "ach.fan"}, {5, "ach.site"}, {3, "ach.games"}, {-1, nullptr}};
constexpr int kTextIds[] = {10000, 10001, 10002};
const char* kFrames[] = {"Ach01", "Ach02", "Ach01", "Skin_Ach_InGame"};
constexpr float kScale = 4;

/// Lays the banner out as a game would: the icon at the left, the text beside it.
class GameStore : public achievements {
public:
    // The label can be replaced only in the body, since its width depends on the skin that the
    // base class has made. With a skin 74 wide the banner spans 74 * 4 = 296 units, and the text
    // gets 296 - 90 = 206 of them.
    explicit GameStore(const std::string& sheet)
        : achievements("fonts/menu.fnt", sheet.c_str(), kFrames, kTable, kTextIds, 3, kScale) {
        const float width = skin()->size().width * kScale;
        Ref<frw::res::font> text =
            frw::res::font::create("fonts/menu.fnt", frw::res::FontAlign::Left, width - 90);
        text->priority(int(kPriorityHigh) + 201);
        // Starts unseen; the label has reached full alpha when the banner has slid in.
        text->alpha(0);
        replaceLabel(text);
    }

    int jingles = 0;
    int musicPauses = 0;
    int musicResumes = 0;
    int hidden = 0;

protected:
    void onShowedAchievement() override {
        label()->scale(1.5f);
        labelOffset = {-88, 0};
        // Offsets count from the skin's centre. Half the skin's width to the left is its edge, and
        // half the icon's width plus 15 leaves a margin of 15 units: for an icon 10 wide, -148 +
        // 20 + 15 = -113.
        iconOffset = {-skin()->size().width * kScale / 2 + icon()->size().width * kScale / 2 + 15,
                      -2};
    }
    void onSoundUnlock() override { ++jingles; }
    void pauseMusic() override { ++musicPauses; }
    void resumeMusic() override { ++musicResumes; }
    void onHiddenAchievement() override { ++hidden; }
};

class Banner : public test::SceneTest {
protected:
    explicit Banner(Size surface = {640, 960}) : SceneTest(surface) {}
    // Drops the singleton, so that the next test starts with a store of its own.
    ~Banner() override { achievements::finalize(); }

    // Makes the store on the first call and finds it through getInstance() afterwards. The cast
    // holds because the instance is made here, as a GameStore.
    GameStore& store() {
        if (!achievements::getInstance()) {
            make<GameStore>(fixtureSheet());
            director().everyFrame = [](float dt) { achievements::getInstance()->update(dt); };
        }
        return static_cast<GameStore&>(*achievements::getInstance());
    }
    void hold() { stage().push(&store()); }

    std::vector<std::string> submitted() const {
        std::vector<std::string> ids;
        for (const auto& call : host_.callsTo("SocialSystem_AchievementsSubmit"))
            ids.push_back(std::get<std::string>(call.arguments[0]));
        return ids;
    }
    /// The banner's design y, of the skin's centre.
    float bannerY() { return store().skin()->position().y; }
};

TEST_F(Banner, NothingIsAnnouncedWhileNoSceneHoldsTheStore) {
    // This reaches the threshold of 1, so only the missing scene keeps the announcement back.
    store().progress(0) = 1;
    step(10);
    EXPECT_TRUE(submitted().empty());
    EXPECT_FALSE(store().isShown(0));
}

TEST_F(Banner, SlidesInHoldsAndSlidesOutThenAnnouncesTheNext) {
    store().progress(0) = 1;
    store().progress(1) = 9;  // beyond its threshold
    hold();
    step();
    EXPECT_THAT(submitted(), testing::ElementsAre("ach.fan"));
    EXPECT_EQ(store().jingles, 1);
    EXPECT_EQ(store().musicPauses, 1);
    EXPECT_EQ(store().label()->getString(), "You joined\nthe fan club!");
    EXPECT_EQ(store().skin()->alpha(), 0);

    // Two keys over a second take half of it; the banner then rests with its top at the edge,
    // holds for three seconds and takes half a second to slide away.
    const int slidIn = framesUntil([&] { return store().skin()->alpha() == 1; });
    // Half a second is 15 frames at thirty a second.
    EXPECT_NEAR(slidIn, 15, 1);
    // The skin is 12 high before scaling, so its centre rests at 24 units when its top is at 0.
    EXPECT_FLOAT_EQ(bannerY(), 12 * 0.5f * kScale);
    EXPECT_EQ(store().label()->alpha(), 1);
    EXPECT_EQ(store().icon()->alpha(), 1);
    const int held = framesUntil([&] { return bannerY() < 24; });
    EXPECT_NEAR(held, 90 + 2, 1);  // the hold ends below zero, and the slide moves a frame later
    const int slidOut = framesUntil([&] { return store().isBannerIdle(); });
    EXPECT_NEAR(slidOut, 15, 1);
    // The banner ends well above the screen, where it waits for its next turn.
    EXPECT_FLOAT_EQ(bannerY(), -100);
    // The second achievement is complete too, but waits until the banner is idle.
    EXPECT_EQ(submitted().size(), 1u);
    EXPECT_EQ(store().hidden, 1);
    EXPECT_EQ(store().musicResumes, 1);
    EXPECT_EQ(store().skin()->alpha(), 0);

    step();
    EXPECT_THAT(submitted(), testing::ElementsAre("ach.fan", "ach.site"));
    // The 9 has been cut to the threshold of 5.
    EXPECT_EQ(store().progress(1), 5u);
    EXPECT_EQ(store().label()->getString(), "You paid\nWyndmoor a visit!");
}

TEST_F(Banner, StopsWhenTheSceneThatHeldItGoesAndGoesOnInTheNext) {
    store().progress(0) = 1;
    hold();
    step(5);
    // Changing the scene takes the store off the stage, although it goes on being updated every
    // frame.
    director().setNextScene("Stage", frw::core::director::TransitionType::None);
    step(5);
    EXPECT_EQ(store().getScene(), nullptr);
    const float stoppedAt = bannerY();
    // A whole announcement takes about 15 + 90 + 15 = 120 frames, so a banner that still ran would
    // have finished by now.
    step(200);
    EXPECT_EQ(bannerY(), stoppedAt);

    store().progress(2) = 3;
    hold();
    // Long enough for the rest of the first banner and the start of the second. The first is not
    // submitted again.
    step(200);
    EXPECT_THAT(submitted(), testing::ElementsAre("ach.fan", "ach.games"));
}

TEST_F(Banner, AnAchievementAlreadyShownIsNotAnnouncedAgain) {
    // The explicit length keeps the zero inside the six header bytes.
    std::string file("QZT \0\3", 6);
    file += test::int32s({1});
    // Fills the block of shown flags to 256 bytes, so that the progress values start at offset
    // 262. The whole file is 6 + 2 * 256 = 518 bytes.
    file.resize(6 + 256, '\0');
    file += test::int32s({1});
    file.resize(518, '\0');
    writeCacheFile("achievements", file);
    // Makes the store, which reads the file just written.
    hold();
    step(5);
    EXPECT_TRUE(submitted().empty());
    EXPECT_TRUE(store().isComplete(0));

    // An identifier that is not in the table starts no banner.
    store().ShowAchievement("no.such.id", 100, true);
    EXPECT_TRUE(store().isBannerIdle());
}

class BannerOnScreen : public Banner, public testing::WithParamInterface<Size> {
protected:
    BannerOnScreen() : Banner(GetParam()) {}
};

TEST_P(BannerOnScreen, IsDrawnAgainstTheTopEdge) {
    store().progress(2) = 3;
    hold();
    // Past the 15 frames of sliding in and well within the hold, so the banner is at rest.
    step(20);
    EXPECT_THAT(submitted(), testing::ElementsAre("ach.games"));
    const Size surface = GetParam();
    const engine::Image picture =
        snapshot(fmt::format("achievement_banner_{}x{}", surface.width, surface.height));
    // The skin spans 296 of the 320 units across, and is 48 high.
    const float unit = surface.width / 320;
    // The margins are (320 - 296) / 2 = 12 units on both sides. On a surface 720 wide a unit is
    // 2.25 pixels, and the banner has to span 27 to 693 across and 0 to 108 down.
    const Rect inked = test::inkedArea(picture);
    EXPECT_NEAR(inked.minX(), 12 * unit, 2);
    EXPECT_NEAR(inked.maxX(), 308 * unit, 2);
    EXPECT_NEAR(inked.minY(), 0, 2);
    EXPECT_NEAR(inked.maxY(), 48 * unit, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, BannerOnScreen,
                         testing::Values(Size{320, 480}, Size{640, 960}, Size{720, 1280},
                                         Size{768, 1024}));

}  // namespace
