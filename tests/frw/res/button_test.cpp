/*
 * Drives buttons with simulated touches and checks which hooks run, in which order, and what
 * happens to scale, label and icon. A probe button turns its hooks into letters, so a whole
 * history compares as one string, such as "sprd" for a tap. The fixture puts buttons on a layer
 * and wraps touches in frame steps. Time matters throughout: presses expire and gestures depend on
 * speed, so the step counts are part of the cases.
 */
#include "frw/res/button.h"
#include "frw/res/font.h"
#include "stage.h"

namespace test {
namespace {

using frw::res::button;

/// Writes down its hooks: s(ound), p(ress), c(ancel), r(elease), d(one).
class Probe : public button {
public:
    using button::button;
    std::string heard;

private:
    void sound() override { heard += 's'; }
    void onPress() override { heard += 'p'; }
    void onCancel() override { heard += 'c'; }
    void onRelease() override { heard += 'r'; }
    void onPressed() override { heard += 'd'; }
};

class Buttons : public StageTest {
protected:
    /// Framed buttons hear gestures too; named ones only touches.
    Probe& add(Point at, bool framed = true) {
        engine::SpriteFrame* frame = frw::res::manager::getFrameByName("Pause");
        const Ref<Probe> made = framed ? make<Probe>("PAUSE", frame) : make<Probe>("Pause");
        made->position(at);
        made->push(&layer_);
        // Keeps the button alive for the rest of the test, as callers hold a plain reference.
        keys_.push_back(made);
        return *made;
    }

    void press(Point design, int finger = 0) {
        touchDown(toView(design), finger);
        // The frame counts towards the time the press is held.
        step();
    }
    /// Long enough after a touch began that its end is no swipe.
    void linger() { step(13); }
    void release(Point design, int finger = 0) {
        touchUp(toView(design), finger);
        step();
    }

    static constexpr Point kHere{160, 240};
    static constexpr Point kFarAway{20, 20};
    frw::res::manager& layer_ = stage().addLayer();
    std::vector<Ref<Probe>> keys_;
};

TEST_F(Buttons, ATapInsideSoundsPressesThenReleasesAndRunsTheCallbackOnce) {
    Probe& key = add(kHere);
    int called = 0;
    key.attachFuncPressed(CallAction([&] { ++called; }));
    press(kHere);
    EXPECT_EQ(key.heard, "sp");
    EXPECT_FLOAT_EQ(key.scale(), 0.95f);
    step(25);  // 0.9 s with the press
    release(kHere);
    EXPECT_EQ(key.heard, "sprd");
    EXPECT_FLOAT_EQ(key.scale(), 1);
    tap(kHere);
    // Two taps run the hooks twice, while the attached callback has run once in all.
    EXPECT_EQ(key.heard, "sprdsprd");
    EXPECT_EQ(called, 1);
}

TEST_F(Buttons, SlidingInDoesNothingAndSlidingOutCancels) {
    Probe& key = add(kHere);
    press(kFarAway);
    touchMove(toView(kHere));
    linger();
    release(kHere);
    // The touch began outside, so neither its way in nor its end on the button counts.
    EXPECT_EQ(key.heard, "");

    press(kHere);
    touchMove(toView(kFarAway));
    linger();
    EXPECT_EQ(key.heard, "spc");
    EXPECT_FLOAT_EQ(key.scale(), 1);
    release(kFarAway);
    // The slide out has already cancelled the press; lifting the finger adds nothing.
    EXPECT_EQ(key.heard, "spc");
}

TEST_F(Buttons, APressHeldOverASecondIsCancelled) {
    Probe& key = add(kHere);
    press(kHere);
    // With the frame in press() that makes 33, a little over a second where 26 are 0.9 s.
    step(32);
    EXPECT_EQ(key.heard, "spc");
    release(kHere);
    EXPECT_EQ(key.heard, "spc");

    // Released outside, the press waits for the time-out.
    press(kHere);
    linger();
    // The finger is lifted elsewhere without a move before it, so no slide out is seen and the
    // button stays shrunk. The frames add up to 1 + 13 + 1 + 20 = 35, past the second.
    release(kFarAway);
    EXPECT_FLOAT_EQ(key.scale(), 0.95f);
    step(20);
    EXPECT_EQ(key.heard, "spcspc");
    EXPECT_FLOAT_EQ(key.scale(), 1);
}

TEST_F(Buttons, ASecondFingerCompletesOnlyThePressedButton) {
    constexpr Point kLeft{100, 240}, kRight{220, 240};
    Probe& left = add(kLeft);
    Probe& right = add(kRight);
    press(kLeft, 0);
    // Short moves, which are no swipes.
    constexpr Point kBelow{0, 60};
    // Lands 60 units below the right button and ends on it. That button was never pressed, so it
    // hears nothing, and the left one keeps its press.
    touchDown(toView(kRight + kBelow), 1);
    release(kRight, 1);
    EXPECT_EQ(right.heard, "");
    EXPECT_EQ(left.heard, "sp");
    touchDown(toView(kLeft + kBelow), 2);
    // The third finger ends on the pressed button and completes it, although the first finger is
    // still down.
    release(kLeft, 2);
    EXPECT_EQ(left.heard, "sprd");
}

TEST_F(Buttons, GesturesCancelOnlyButtonsMadeWithAFrame) {
    Probe& framed = add(kHere);
    Probe& named = add({160, 400}, false);
    // A swipe: far and fast.
    touchDown(toView({20, 100}));
    touchMove(toView({300, 100}));
    step();
    touchUp(toView({300, 100}));
    step();
    // A long press anywhere.
    touchDown(toView(kFarAway));
    step(61);
    touchUp(toView(kFarAway));
    step();
    // One cancel for the swipe and one for the long press. Neither touched the button, and no
    // press came before them.
    EXPECT_EQ(framed.heard, "cc");
    EXPECT_EQ(named.heard, "");
}

TEST_F(Buttons, HiddenOrTransparentOnesAreDeaf) {
    Probe& key = add(kHere);
    key.createLabel(kFont, -1, frw::res::FontAlign::Centre);
    key.text("OK");
    // Taken off and put back with its label, to see that the pair still works together afterwards.
    key.pop();
    key.push(&layer_);
    key.alpha(0.5f);
    // 0.5 x 255 is 127.5, cut to 127; the label follows its button.
    EXPECT_EQ(key.getOpacity(), 127);
    EXPECT_EQ(key.label()->getOpacity(), 127);
    // The plus turns each lambda into a plain function pointer, so that the three share one type
    // and can stand in one list.
    for (auto deafen : {+[](Probe& b) { b.alpha(0); }, +[](Probe& b) { b.visible(false); },
                        +[](Probe& b) { b.disable(); }}) {
        deafen(key);
        tap(kHere);
        EXPECT_EQ(key.heard, "");
        // Undoes all three ways, so that the next one is tested alone.
        key.enable();
        key.visible(true);
        key.alpha(1);
    }
}

TEST_F(Buttons, LabelsAndIconsShrinkWithThePress) {
    Probe& key = add(kHere);
    key.createLabel(kFont, -1, frw::res::FontAlign::Centre);
    key.labelScale(0.5f);
    key.attachIcon(frw::res::manager::createSpriteByFrame("Grip"));
    key.scale(4);
    step();
    // The label's own factor multiplies the button's: 4 x 0.5 = 2. Pressed, the button is at 4 x
    // 0.95 = 3.8 and the label at 1.9. The icon has no factor of its own here.
    EXPECT_FLOAT_EQ(key.label()->scale(), 2);
    EXPECT_FLOAT_EQ(key.icon()->scale(), 4);
    press(kHere);
    EXPECT_FLOAT_EQ(key.scale(), 3.8f);
    EXPECT_FLOAT_EQ(key.label()->scale(), 1.9f);
    EXPECT_FLOAT_EQ(key.icon()->scale(), 3.8f);
    release(kHere);
    EXPECT_FLOAT_EQ(key.label()->scale(), 2);
    EXPECT_GT(key.label()->priority(), key.priority());
}

TEST_F(Buttons, TextIsShownAsItStands) {
    Probe& key = add(kHere);
    key.createLabel(kFont, -1, frw::res::FontAlign::Centre);
    const std::string name = "100% %s %n";  // a player's name, say
    // A lone argument is no format, so its percent signs stay. Below, the name is an argument to a
    // format: it is inserted unread, and "%%" in the format becomes one sign.
    key.text(name);
    EXPECT_EQ(key.label()->getString(), name);
    key.text("%s: %d%%", name, 7);
    EXPECT_EQ(key.label()->getString(), "100% %s %n: 7%");
}

}  // namespace
}  // namespace test
