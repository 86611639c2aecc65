/*
 * Drives menus and buttons with simulated touches and checks who hears what, where items land on
 * another screen shape, and how a rich menu fades. The button used here appends a letter per
 * callback to a string, so one literal describes a whole sequence of events. The fixture keeps a
 * reference to the menus and buttons it makes and pushes the menus into the current stage. Touches
 * are followed by step() before a result is read.
 */
#include "frw/res/gui/button.h"
#include "frw/res/gui/image.h"
#include "frw/res/gui/label.h"
#include "frw/res/gui/menu.h"
#include "frw/res/gui/menuext.h"
#include "frw/res/gui/quad.h"
#include "stage.h"

namespace test {
namespace {

namespace gui = frw::res::gui;

/// Writes down p(ress), d(one) and r(elease).
class Pedal : public gui::button {
public:
    using button::button;
    // Nothing clears this, so a test compares the whole history since the button was made.
    std::string heard;

private:
    void onPress() override { heard += 'p'; }
    void onPressed() override { heard += 'd'; }
    void onRelease() override { heard += 'r'; }
};

class MenuControls : public StageTest {
protected:
    gui::menu& addMenu() {
        menus_.push_back(make<gui::menu>("CONTROLS"));
        stage().push(menus_.back().get());
        return *menus_.back();
    }
    Pedal& addPedal(gui::menu& menu, Point at) {
        pedals_.push_back(make<Pedal>("PEDAL", frw::res::manager::getFrameByName("Arrow_Up")));
        pedals_.back()->position(at);
        menu.push(pedals_.back().get());
        return *pedals_.back();
    }
    // Runs before the members are destroyed, so the menus leave the stage while menus_ still holds
    // them.
    ~MenuControls() override {
        for (const Ref<gui::menu>& menu : menus_) stage().pop(menu.get());
    }

    static constexpr Point kLeft{80, 400}, kRight{240, 400};
    std::vector<Ref<gui::menu>> menus_;
    std::vector<Ref<Pedal>> pedals_;
};

TEST_F(MenuControls, AreHeldWhileAFingerIsOnThem) {
    gui::menu& menu = addMenu();
    Pedal& left = addPedal(menu, kLeft);
    Pedal& right = addPedal(menu, kRight);
    touchDown(toView(kLeft));
    step();
    EXPECT_EQ(left.heard, "p");
    touchMove(toView(kRight));
    step();
    // Sliding off ends the press just as lifting would: left hears done and release while the
    // finger is still down, and right is pressed in the same step.
    EXPECT_EQ(left.heard, "pdr");
    EXPECT_EQ(right.heard, "p");
    // The finger lifts away from both buttons, yet the one it held still hears its ending.
    touchUp(toView({160, 100}));
    step();
    EXPECT_EQ(right.heard, "pdr");
}

TEST_F(MenuControls, EachMenuFollowsOneFinger) {
    gui::menu& steering = addMenu();
    gui::menu& pedals = addMenu();
    Pedal& left = addPedal(steering, kLeft);
    Pedal& alsoSteering = addPedal(steering, {80, 300});
    Pedal& gas = addPedal(pedals, kRight);
    touchDown(toView(kLeft), 0);
    touchDown(toView(kRight), 1);
    // The steering menu already follows finger 0, so finger 2 on its second button is ignored,
    // while finger 1 works in the other menu.
    touchDown(toView({80, 300}), 2);
    step();
    EXPECT_EQ(left.heard, "p");
    EXPECT_EQ(gas.heard, "p");
    EXPECT_EQ(alsoSteering.heard, "");
}

TEST_F(MenuControls, DisabledHiddenOrPictureOnesAreNeverPressed) {
    gui::menu& menu = addMenu();
    Pedal& off = addPedal(menu, kLeft);
    Pedal& hidden = addPedal(menu, kRight);
    off.disable();
    hidden.visible(false);
    const auto picture = make<gui::image>("PICTURE", "common/bianco.png");
    picture->position(160, 240);
    // Has no effect on a picture, as the last check of this test shows.
    picture->enable();
    menu.push(picture.get());
    for (Point at : {kLeft, kRight, Point{160, 240}}) tap(at);
    EXPECT_EQ(off.heard + hidden.heard, "");
    EXPECT_FALSE(picture->isEnabled());
}

TEST_F(MenuControls, ABlackBandFlagChoosesRatioOrStretch) {
    restartOn({768, 1024});
    gui::menu& menu = addMenu();
    Pedal& banded = addPedal(menu, {160, 240});
    Pedal& stretched = addPedal(menu, {160, 240});
    stretched.disableBlackBand();
    // addPedal set the position while the flag was still on, so it is set again now.
    stretched.position(160, 240);
    // The width ratio is 768 / 320 = 2.4 and the height ratio 1024 / 480 = 2.133. With the flag, y
    // uses the width ratio too: 240 * 2.4 = 576. Without it, y uses its own: 240 * 2.133 = 512. x
    // is 160 * 2.4 = 384 in both cases.
    EXPECT_EQ(banded.rect().centre(), (Point{384, 240 * 2.4f}));
    EXPECT_EQ(stretched.rect().centre(), (Point{384, 512}));
}

TEST_F(MenuControls, AMenuLeftInItsSceneComplainsWhenDestroyed) {
    {
        gui::menu& menu = addMenu();
        // From here the stage's hold keeps the menu alive until the pop, which is the orderly way
        // out and logs nothing.
        menus_.clear();
        stage().pop(&menu);
    }
    EXPECT_EQ(log_.find("Eliminare menu dalla scena"), std::string::npos);
    auto left = make<gui::menu>("LEFT");
    stage().push(left.get());
    // Takes the menu out of the node tree without going through pop(), which is what the menu
    // complains about when it is destroyed.
    stage().removeChild(*left);
    left.reset();
    EXPECT_NE(log_.find("Eliminare menu dalla scena"), std::string::npos);
}

TEST_F(MenuControls, ARichMenuFadesAsAWholeThenEnablesItsButtons) {
    const auto rich = make<gui::menuext>("RICH", 0.5f);
    stage().push(rich.get());
    // The rich menu is advanced by hand from the stage's frame callback. The lambda refers to a
    // local variable, so it has to be cleared before the test returns.
    stage().everyFrame = [&](float dt) { rich->update(dt); };
    Pedal& pedal = addPedal(*rich, kLeft);
    const auto caption = frw::res::font::create(kFont, frw::res::FontAlign::Centre, 320);
    rich->push(caption.get());
    caption->text("%d%% READY", 100);
    caption->position(160, 100);
    rich->show();
    EXPECT_FALSE(pedal.isEnabled());
    step(9);
    EXPECT_TRUE(pedal.isEnabled());
    EXPECT_TRUE(rich->isShow());
    // The background settles at half alpha, while the caption pushed into the same menu becomes
    // fully opaque.
    EXPECT_NEAR(rich->background().alpha(), 0.5f, 0.01f);
    EXPECT_EQ(caption->getOpacity(), 255);
    rich->hide();
    step(9);
    EXPECT_FALSE(rich->isShow());
    EXPECT_FALSE(pedal.isVisible());
    stage().everyFrame = nullptr;
    stage().pop(rich.get());
}

TEST_F(MenuControls, QuadsAndLabelsAreOnlyShown) {
    gui::menu& menu = addMenu();
    const auto veil = make<gui::quad>("VEIL", engine::kBlack);
    const auto words = make<gui::label>("", "fonts/none.ttf", 12, frw::res::FontAlign::Left);
    // The casts give both items one common type, which the braced list needs.
    for (gui::item* shown :
         {static_cast<gui::item*>(veil.get()), static_cast<gui::item*>(words.get())})
        menu.push(shown);
    words->text("50% off");
    EXPECT_EQ(words->text(), "50% off");
    EXPECT_FALSE(veil->isEnabled());
    EXPECT_FLOAT_EQ(veil->getScaleX() * 32 / engine::director().getContentScaleFactor(), 642);
}

}  // namespace
}  // namespace test
