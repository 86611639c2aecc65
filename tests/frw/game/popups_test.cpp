/*
 * Checks the numbers and icons that float up and fade away. The popup manager is a layer as well
 * as a singleton: it owns the popups, returns plain pointers to them, and is updated here from the
 * director's frame callback, whether or not a scene holds it. That is why most tests never touch
 * the stage, and why popups can outlive a scene. A popup's life depends only on its fade, which
 * runs for about thirty frames.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/pictures.h"
#include "frw/game/popupmanager.h"
#include "frw/res/scroll.h"
#include "stage.h"

namespace {

using frw::game::popupmanager;

class FloatingPopups : public test::SceneTest {
protected:
    FloatingPopups() {
        popupmanager::initialize();
        // Looks the manager up each frame instead of keeping a pointer to it.
        director().everyFrame = [](float dt) { popupmanager::getInstance()->update(dt); };
    }
    ~FloatingPopups() override {
        // The scroll is shared by all layers, and one test moves it.
        frw::res::scroll::reset();
        popupmanager::finalize();
    }

    popupmanager& popups() { return *popupmanager::getInstance(); }
};

TEST_F(FloatingPopups, ANumberIsShownWithSeparatorsAndANegativeOneInRed) {
    // The arguments are the number, the place and the speed in units a second.
    const auto* won = popups().addPopupText("fonts/menu.fnt", 1500, 160, 200, 60);
    const auto* lost = popups().addPopupText("fonts/menu.fnt", -1500, 160, 260, 60);
    const auto* tinted = popups().addPopupText("fonts/menu.fnt", 25, 160, 300, {0, 255, 0}, 60);
    EXPECT_EQ(won->label()->getString(), "1.500");
    EXPECT_EQ(won->label()->getColor(), (Rgb8{255, 255, 255}));
    // Only the positive number is grouped with dots; the negative one stays plain and is told
    // apart by its colour.
    EXPECT_EQ(lost->label()->getString(), "-1500");
    EXPECT_EQ(lost->label()->getColor(), (Rgb8{255, 0, 0}));
    // A colour that is given takes the place of the default white.
    EXPECT_EQ(tinted->label()->getColor(), (Rgb8{0, 255, 0}));
}

TEST_F(FloatingPopups, RiseByTheirSpeedFadeAndGoWhenTheFadeEnds) {
    const auto* risen = popups().addPopupText("fonts/menu.fnt", 10, 160, 200, 60);
    step();
    // At 60 units a second, a frame of a thirtieth lifts the popup by 2, from 200 to 198.
    EXPECT_FLOAT_EQ(risen->label()->position().y, 198);
    step(10);
    // Eleven frames in all: 200 - 11 * 2 = 178. About a third of the fade is over, so the alpha
    // lies between a half and one.
    EXPECT_NEAR(risen->label()->position().y, 178, 1e-3);
    EXPECT_LT(risen->label()->alpha(), 1);
    EXPECT_GT(risen->label()->alpha(), 0.5f);

    // A fade given two seconds is over in one: the popup goes with it, held by a scene or not.
    step(18);
    // After 29 frames the popup is still there, and after 31 it is gone. The pointer from above
    // must not be used from then on.
    EXPECT_EQ(popups().count(), 1u);
    step(2);
    EXPECT_EQ(popups().count(), 0u);
}

TEST_F(FloatingPopups, OutliveTheSceneThatHeldThem) {
    stage().push(&popups());
    popups().addPopupText("fonts/menu.fnt", 10, 160, 200, 60);
    step(5);
    // The new scene does not hold the popups, yet their updates go on.
    director().setNextScene("Stage", frw::core::director::TransitionType::None);
    step(5);  // the old scene lets go of the layer
    EXPECT_EQ(popups().getScene(), nullptr);
    EXPECT_EQ(popups().count(), 1u);
    // Makes 35 frames since the popup was added, more than its fade needs.
    step(25);
    EXPECT_EQ(popups().count(), 0u);
}

TEST_F(FloatingPopups, FollowTheScroll) {
    // A speed of 0 keeps the popup in place, so that only the scroll can move it.
    const auto* shown = popups().addPopupText("fonts/menu.fnt", 10, 160, 200, 0);
    const Point before = shown->label()->screenPosition();
    frw::res::scroll::set(-40, 0);
    step();
    EXPECT_FLOAT_EQ(shown->label()->screenPosition().x, before.x - 40);
}

TEST_F(FloatingPopups, AreDrawnOverTheScene) {
    frw::res::manager::addSpriteDataSheet(fixtureSheet());
    // Icons need a batch with the sheet's picture, and the batch needs a layer on the stage. The
    // texts are drawn by the popup manager itself.
    Ref<frw::res::manager> layer = make<frw::res::manager>("icons");
    Ref<frw::res::managerBatch> batch =
        make<frw::res::managerBatch>((directory_.path() / "fixture" / "fixture.png").string());
    layer->push(batch.get());
    stage().push(layer.get());
    stage().push(&popups());

    popups().addPopupText("fonts/menu.fnt", 50000, 160, 140, 60)->label()->scale(3);
    popups().addPopupText("fonts/menu.fnt", -250, 160, 220, 60)->label()->scale(2);
    popups().addPopupText("fonts/menu.fnt", 1000, 100, 300, {120, 230, 255}, 60)->label()->scale(2);
    auto* icon = popups().addPopupIcon(batch.get(), "Ach01", 230, 300, 60);
    // The icon is used right below, so a null has to end the test here.
    ASSERT_NE(icon, nullptr);
    icon->icon()->scale(4);
    // Five frames lift everything by 10 units and leave the fade near its start, so the popups are
    // still clearly visible.
    step(5);
    const engine::Image picture = snapshot("popups");
    // Counts by range instead of exact colour, as the fade and the edges of the letters blend the
    // red. The white and light blue texts fail on their green and blue.
    const auto reddish = std::ranges::count_if(picture.pixels, [](engine::Rgba8 pixel) {
        return pixel.r > 150 && pixel.g < 40 && pixel.b < 40;
    });
    EXPECT_GT(reddish, 100);
    // The icon has risen by two units a frame, to 290; its trophy ends 14 units below that.
    const auto iconRows = [&](int y) {
        // These columns are 200 to 260 units, around the icon at 230.
        for (int x = 400; x < 520; ++x)
            if (picture.at(x, y) != test::kNothing) return true;
        return false;
    };
    // The trophy ends at 290 + 14 = 304 units, so the row at 302 has ink and the one at 306 has
    // none.
    EXPECT_TRUE(iconRows(2 * 302));
    EXPECT_FALSE(iconRows(2 * 306));

    // Both are popped before the local layer and batch are released.
    stage().pop(layer.get());
    stage().pop(&popups());
}

}  // namespace
