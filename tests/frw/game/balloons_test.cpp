/*
 * Checks balloons from their fade in to their removal, and the texts and icons they carry. The
 * balloon manager owns them and hands out plain pointers, while their pictures belong to a batch
 * that lies on a layer. Each frame updates the layer and then the balloon manager, so balloons
 * live and fade even in the tests that put nothing on the stage; only drawing needs the layer
 * there.
 */
#include <gmock/gmock.h>

#include "engine/pictures.h"
#include "frw/game/baloonmanager.h"
#include "frw/res/scroll.h"
#include "stage.h"

namespace {

using frw::game::baloon;
using frw::game::baloonmanager;

class Balloons : public test::SceneTest {
protected:
    Balloons() {
        frw::res::manager::addSpriteDataSheet(fixtureSheet());
        // The batch draws from the fixture's picture, whose frames the sheet data above describes.
        // It has to exist before a test can add a balloon to it.
        batch_ =
            make<frw::res::managerBatch>((directory_.path() / "fixture" / "fixture.png").string());
        layer_->push(batch_.get());
        baloonmanager::initialize();
        director().everyFrame = [this](float dt) {
            layer_->update(dt);
            baloonmanager::getInstance()->update(dt);
        };
    }
    // The balloons go first, while the batch and layer that they use are still alive. The scroll
    // is shared state and is put back for later tests, and the layer is taken off the stage only
    // if a test pushed it.
    ~Balloons() override {
        baloonmanager::finalize();
        frw::res::scroll::reset();
        if (layer_->getScene()) stage().pop(layer_.get());
    }

    baloonmanager& balloons() { return *baloonmanager::getInstance(); }
    frw::res::managerBatch* batch() const { return batch_.get(); }

    // Declared before the batch, so this reference is released after the batch's.
    Ref<frw::res::manager> layer_ = make<frw::res::manager>("tips");
    Ref<frw::res::managerBatch> batch_;
};

TEST_F(Balloons, FadeInLiveTheirTimeAndGoWhenFadedOut) {
    // The last argument is the time to live in seconds.
    baloon* tip = balloons().addBaloon(batch(), "Tip", 0.5f, false, 2);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->balloon()->getBatch(), batch());
    EXPECT_TRUE(tip->balloon()->scrolled());
    // A fade given a second is over in half of one.
    EXPECT_NEAR(framesUntil([&] { return tip->balloon()->alpha() == 1; }), 15, 1);
    // Its time runs out below zero, a frame after two seconds, and the fade shows a frame later.
    EXPECT_NEAR(framesUntil([&] { return tip->balloon()->alpha() < 1; }), 60 + 2 - 15, 1);
    // The fade out takes about a quarter of a second, after which the manager drops the balloon
    // and the pointer must not be used.
    EXPECT_NEAR(framesUntil([&] { return balloons().count() == 0; }), 8, 1);
}

TEST_F(Balloons, WithoutATimeStayUntilHiddenOrDestroyed) {
    // A time of 0 means no limit, as the 300 frames, ten seconds, show.
    baloon* kept = balloons().addBaloon(batch(), "Tip", 0.5f, true, 0);
    baloon* hidden = balloons().addBaloon(batch(), "Tip", 0.5f, true, 0);
    step(300);
    ASSERT_EQ(balloons().count(), 2u);
    EXPECT_TRUE(kept->isHide());  // its fade in is over

    hidden->hide();
    // isHide() tells that no fade is running rather than that the balloon is out of sight: it was
    // true after the fade in and turns false as the fade out starts.
    EXPECT_FALSE(hidden->isHide());
    EXPECT_NEAR(framesUntil([&] { return balloons().count() == 1; }), 8, 1);
    // Unlike hide(), this skips the fade, and the balloon is gone at the next update.
    kept->destroy();
    step();
    EXPECT_EQ(balloons().count(), 0u);
}

TEST_F(Balloons, ShowTextsAsTheyStandOrThroughTheCheckedFormatter) {
    // The manager takes over the balloon made here and returns a pointer for further use.
    auto* tip = balloons().addBaloon(
        std::make_unique<baloon>(batch(), "Tip", 0.5f, false, 0, "fonts/menu.fnt"));
    // Without arguments the text is not treated as a format, so its percent signs stay.
    tip->text("100% %s %n");
    EXPECT_EQ(tip->label()->getString(), "100% %s %n");
    // The 3 fills %d, and %s stays as written because no argument is left for it.
    tip->text("%d laps %s", 3);
    EXPECT_EQ(tip->label()->getString(), "3 laps %s");
    // A text beyond the limit is cut to it.
    tip->text(std::string(5000, 'a'));
    EXPECT_EQ(tip->label()->getString().size(), baloon::kLongestText);
}

TEST_F(Balloons, TakeTheirIconFromTheSheetOrFromAFileOfTheWritableDirectory) {
    const baloon* ofSheet = balloons().addBaloon(batch(), "Tip", "Ach02.png", 0.5f, false, 0);
    ASSERT_NE(ofSheet->icon(), nullptr);
    EXPECT_EQ(ofSheet->icon()->getBatch(), batch());
    // One step above its balloon, so that the icon is drawn over it.
    EXPECT_EQ(ofSheet->icon()->priority(), ofSheet->balloon()->priority() + 1);

    // The file has to be there before the balloon that names it is added.
    writeCacheFile("badge.png", test::solidImage(8, 8, test::kGreenPixel).encodePng());
    const baloon* ofFile = balloons().addBaloon(batch(), "Tip", "badge.png", 0.5f, false, 0);
    ASSERT_NE(ofFile->icon(), nullptr);
    EXPECT_EQ(ofFile->icon()->getBatch(), nullptr);  // not of the batch's sheet
    EXPECT_EQ(ofFile->icon()->getManager(), layer_.get());

    const baloon* none = balloons().addBaloon(batch(), "Tip", "missing.png", 0.5f, false, 0);
    // The balloon itself is still made; it only lacks the icon.
    EXPECT_EQ(none->icon(), nullptr);
    EXPECT_THAT(log_, testing::HasSubstr("ERRORE, file non trovato"));
}

TEST_F(Balloons, AreDrawnWithWhatTheyCarry) {
    stage().push(layer_.get());
    auto* said = balloons().addBaloon(
        std::make_unique<baloon>(batch(), "Tip", 0.6f, true, 0, "fonts/menu.fnt"));
    said->scale(3);
    said->position(110, 150);
    said->text("Boost!");
    said->label()->setColor({40, 36, 44});
    // Six units above the balloon's centre at 150. The icon below sits likewise, at 294 for a
    // centre of 300.
    said->label()->position(110, 144);

    baloon* shown = balloons().addBaloon(batch(), "Tip", "Ach01.png", 0.6f, false, 0);
    shown->scale(3);
    shown->flip();
    shown->position(220, 300);
    shown->icon()->position(220, 294);
    // Enough frames for the fade in to end before the picture is taken.
    step(20);
    const engine::Image picture = snapshot("balloons");
    // Both balloons, 16 units high at scale 3, give or take the tenth that they swell by.
    const Rect inked = test::inkedArea(picture);
    // Half the height is 24 units, and the tolerance is 2 * 24 * 0.1 + 2 = 6.8 pixels.
    constexpr float kHalf = 3 * 16 / 2, kSwell = 2 * kHalf * 0.1f + 2;
    // At two pixels a unit the upper balloon's top is expected at 2 * (150 - 24) = 252, and the
    // lower one's bottom at 2 * (300 + 24) = 648.
    EXPECT_NEAR(inked.minY(), 2 * (150 - kHalf), kSwell);
    EXPECT_NEAR(inked.maxY(), 2 * (300 + kHalf), kSwell);
    // This point is 20 units above the first balloon's centre, inside its 24 and clear of the
    // text, so it shows the balloon's own colour.
    EXPECT_EQ(picture.at(2 * 110, 2 * 130), (engine::Rgba8{255, 250, 232, 255}));
}

}  // namespace
