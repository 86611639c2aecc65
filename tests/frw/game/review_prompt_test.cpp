/*
 * Checks where a prompt with two keys and a label puts them on a portrait and a landscape surface,
 * and that a tap on one key runs its action. prompt() builds the object in the same way for each
 * test, pushes it on the stage, hidden, and has the director update it every frame.
 */
#include <gmock/gmock.h>

#include "engine/pictures.h"
#include "frw/game/requestreview.h"
#include "frw/text/manager.h"
#include "stage.h"

namespace {

using frw::game::requestreview;

class ReviewPrompt : public test::SceneTest {
protected:
    explicit ReviewPrompt(Size surface = {640, 960}) : SceneTest(surface) {
        frw::res::manager::addSpriteDataSheet(fixtureSheet());
    }
    ~ReviewPrompt() override {
        // This body runs before prompt_ is released and before the base class is torn down, so the
        // scene is still there to pop from. A test that never called prompt() has nothing to
        // remove.
        if (prompt_) stage().pop(prompt_.get());
    }

    /// As the menu makes it: keys of its own, the text of the prompt, and hidden.
    requestreview& prompt() {
        frw::core::scene& shown = stage();  // before the keys: a switch of scenes deafens them
        Ref<frw::res::button> yes = frw::res::button::create("Confirm");
        Ref<frw::res::button> no = frw::res::button::create("Exit_and_No");
        for (auto* key : {yes.get(), no.get()}) key->scale(4);
        prompt_ = make<requestreview>(yes.get(), no.get(), "fonts/menu.fnt", 100000);
        prompt_->label()->scale(2.4f);
        prompt_->hideAtOnce();
        shown.push(prompt_.get(), 89);
        // The hook keeps a bare pointer; prompt_ holds the reference that keeps it valid while the
        // fixture lives.
        director().everyFrame = [asked = prompt_.get()](float dt) { asked->update(dt); };
        return *prompt_;
    }

    Ref<requestreview> prompt_;
};

TEST_F(ReviewPrompt, IsLaidOutForAPortraitScreenAndAnswersTouches) {
    requestreview& asked = prompt();
    EXPECT_EQ(asked.label()->getString(), frw::text::manager::getInstance()->get(100000));
    EXPECT_EQ(asked.no()->position(), (Point{80, 330}));
    EXPECT_EQ(asked.yes()->position(), (Point{240, 330}));
    EXPECT_EQ(asked.label()->position(), (Point{160, 170}));

    bool rated = false;
    asked.yes()->attachFuncPressed(CallAction([&] { rated = true; }));
    asked.show(1);
    step(20);
    const engine::Image picture = snapshot("review_prompt");
    // Positions are in points and the picture is in pixels: 640 pixels across make 320 points, so
    // the key at (240, 330) is looked for at (480, 660).
    EXPECT_NE(picture.at(2 * 240, 2 * 330), test::kNothing);
    EXPECT_NE(picture.at(2 * 80, 2 * 330), test::kNothing);

    tap({240, 330});
    step();
    EXPECT_TRUE(rated);
}

class LandscapeReviewPrompt : public ReviewPrompt {
protected:
    LandscapeReviewPrompt() : ReviewPrompt({960, 640}) {}
};

TEST_F(LandscapeReviewPrompt, IsLaidOutForALandscapeScreen) {
    requestreview& asked = prompt();
    EXPECT_EQ(asked.no()->position(), (Point{160, 200}));
    EXPECT_EQ(asked.yes()->position(), (Point{320, 200}));
    EXPECT_EQ(asked.label()->position(), (Point{240, 100}));
    EXPECT_EQ(asked.background().position(), (Point{240, 160}));
}

}  // namespace
