/*
 * Checks how a popup fades its background and elements in and out, when its buttons start to
 * listen, and when the end callback runs. The fixture puts two disabled buttons into a popup and
 * hides it, so a test begins with show(), steps through the fade and then looks at opacity,
 * visibility and counted presses. The last test does the same with a ready-made yes/no question.
 */
#include "frw/res/button.h"
#include "frw/res/manager_batch.h"
#include "frw/res/menu_exit.h"
#include "frw/res/menu_popup.h"
#include "stage.h"

namespace test {
namespace {

using frw::res::button;
using frw::res::menuPopup;

using Counter = PressCounter;

class Popups : public StageTest {
protected:
    Popups() {
        // The pairs hold pointers to the fixture's own references, so the loop fills first_ and
        // second_ themselves.
        for (auto [key, y] : {std::pair{&first_, 200.0f}, std::pair{&second_, 300.0f}}) {
            *key = make<Counter>("KEY", frw::res::manager::getFrameByName("Pause"));
            (*key)->position(160, y);
            (*key)->disable();
            (*key)->push(&popup_);
        }
        // A negative time hides at once, without a fade to step through.
        popup_.hide(-1);
    }

    int ends_ = 0;
    CallAction countEnd() {
        return CallAction([this] { ++ends_; });
    }

    menuPopup& popup_ = stage().add(menuPopup::create("POPUP"));
    Ref<Counter> first_, second_;
};

TEST_F(Popups, ShowFadesEverythingInAndThenEnablesTheButtons) {
    popup_.show(1);
    EXPECT_TRUE(popup_.isVisible());
    EXPECT_EQ(first_->getOpacity(), 0);
    EXPECT_EQ(popup_.background().getOpacity(), 0);
    // The fade has only begun, so the button is still disabled and misses this tap.
    tap({160, 200});
    EXPECT_EQ(first_->presses, 0);
    step(16);
    EXPECT_EQ(first_->getOpacity(), 255);
    // The background stops at 204, which is 0.8 * 255, while the elements go on to 255.
    EXPECT_EQ(popup_.background().getOpacity(), 204);
    EXPECT_TRUE(first_->isEnable());
    tap({160, 300});
    EXPECT_EQ(second_->presses, 1);
    EXPECT_EQ(first_->presses, 0);
}

TEST_F(Popups, HideAtOnceOrOverTime) {
    popup_.show(1);
    step(16);
    popup_.hide(0.5f);
    step(9);
    EXPECT_EQ(first_->getOpacity(), 0);
    EXPECT_FALSE(popup_.isVisible());
    EXPECT_FALSE(first_->isVisible());
    // Hidden and transparent, they are deaf, enabled as they still are.
    tap({160, 200});
    EXPECT_EQ(first_->presses, 0);

    popup_.show(1);
    step(16);
    // No step follows, since the checks below must hold as soon as the call returns.
    popup_.hide(-1);
    EXPECT_EQ(first_->getOpacity(), 0);
    EXPECT_FALSE(first_->isVisible());
    EXPECT_FALSE(popup_.background().isVisible());
}

TEST_F(Popups, NoTimeLeavesThemVisibleAndCallsNothing) {
    // With a time of zero no fade runs: the elements are made visible but stay at opacity 0, the
    // buttons stay disabled and the end is not called.
    popup_.show(0, countEnd());
    step(10);
    EXPECT_TRUE(first_->isVisible());
    EXPECT_EQ(first_->getOpacity(), 0);
    EXPECT_FALSE(first_->isEnable());
    EXPECT_EQ(ends_, 0);
}

TEST_F(Popups, WithoutABackgroundTheFirstElementCarriesTheEnds) {
    // Also takes the background out of its manager, so the end of the fade has to be carried by
    // something else.
    popup_.disableBackground();
    EXPECT_EQ(popup_.background().getManager(), nullptr);
    popup_.show(1, countEnd());
    step(16);
    EXPECT_EQ(ends_, 1);
    EXPECT_EQ(popup_.background().getOpacity(), 0);
    // A button comes first here, not a plain sprite, and still the hide ends.
    popup_.hide(0.5f);
    step(9);
    EXPECT_FALSE(first_->isVisible());
    EXPECT_FALSE(popup_.isVisible());
}

TEST_F(Popups, AlphaLeavesBatchesAlone) {
    const auto batch = make<frw::res::managerBatch>("vexoria_game.png");
    popup_.push(batch.get());
    const Ref<frw::res::sprite> inBatch = frw::res::manager::createSpriteByFrame("Car01");
    inBatch->push(&popup_);
    // The sprite still belongs to the popup but now sits in a batch too, and alpha() passes it
    // over: it stays at 255 while the button gets 0.5 * 255, cut to 127.
    batch->push(inBatch.get());
    popup_.alpha(0.5f);
    EXPECT_EQ(first_->getOpacity(), 127);
    EXPECT_EQ(inBatch->getOpacity(), 255);
}

TEST_F(Popups, TheYesNoQuestionWaitsHiddenUnderABobbingCaption) {
    const auto yes = make<Counter>("YES", frw::res::manager::getFrameByName("Pause"));
    const auto no = make<Counter>("NO", frw::res::manager::getFrameByName("Pause"));
    // The percent sign in the question must come through unchanged. The test gives the buttons no
    // position, so the tap at (160, 320) relies on where the menu puts the second one.
    auto& question = stage().add(make<frw::res::menuExit>("QUIT? 100%", kFont, yes, no));
    EXPECT_EQ(question.name(), "MENU EXIT");
    EXPECT_EQ(question.captionLabel()->getString(), "QUIT? 100%");
    EXPECT_FALSE(question.isVisible());
    question.show(1);
    step(16);
    EXPECT_TRUE(yes->isEnable());
    // The caption's scale path is still running after the fade.
    EXPECT_TRUE(question.captionLabel()->isPathScale());
    tap({160, 320});
    EXPECT_EQ(no->presses, 1);
}

}  // namespace
}  // namespace test
