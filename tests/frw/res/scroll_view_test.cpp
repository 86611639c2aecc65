/*
 * Checks a vertical list of buttons that is moved by dragging and by swipes. The fixture pushes
 * three entries into the view, which places them below one another, and the tests compare the
 * entries' heights after simulated touches. Drags go through the ordinary touch path, while swipes
 * are raised directly on their callback channel. Presses are counted to tell a tap from a drag.
 */
#include "frw/res/button.h"
#include "frw/res/manager_scroll_view.h"
#include "stage.h"

namespace test {
namespace {

using frw::res::button;
using frw::res::managerScrollView;

using Entry = PressCounter;

/// A column of three entries 60 design units high, from (160, 100) down.
class ScrollViews : public StageTest {
protected:
    ScrollViews() {
        for (int i = 0; i < 3; ++i) {
            entries_.push_back(
                make<Entry>("ENTRY", frw::res::manager::getFrameByName("TrackMap01")));
            // Content size is in pixels, two for each design unit here: 80 x 60 becomes 160 x 120.
            entries_.back()->setContentSize(Size{80, 60} * (640.0f / 320));
            entries_.back()->createLabel(kFont, -1, frw::res::FontAlign::Centre);
            view_.push(entries_.back().get());
        }
    }

    std::vector<float> heights() const {
        std::vector<float> found;
        for (const Ref<Entry>& entry : entries_) found.push_back(entry->position().y);
        return found;
    }
    // Moves in ten equal parts with a frame after each, so a drag of 50 units arrives as steps of
    // 5. The finger then rests for 15 frames before it lifts.
    void drag(Point from, Point to) {
        touchDown(toView(from));
        step();
        for (int i = 1; i <= 10; ++i) {
            touchMove(toView(from + (to - from) * (float(i) / 10)));
            step();
        }
        step(15);
        touchUp(toView(to));
        step();
    }

    managerScrollView& view_ =
        stage().add(managerScrollView::create("LIST", managerScrollView::Vertical, {160, 100}));
    std::vector<Ref<Entry>> entries_;
};

TEST_F(ScrollViews, LayButtonsOutOneAfterAnother) {
    // Their labels come along, and take no room.
    EXPECT_THAT(heights(), testing::ElementsAre(100, 160, 220));
    EXPECT_EQ(entries_[2]->label()->getManager(), &view_);
    // Three entries of 60; a label adds nothing.
    EXPECT_FLOAT_EQ(view_.contentSize().height, 180);
}

TEST_F(ScrollViews, ADragStopsAtEitherEndAndPressesNothing) {
    drag({160, 230}, {160, 180});
    EXPECT_THAT(heights(), testing::ElementsAre(50, 110, 170));
    // A step that would take the last past the origin is not made at all.
    drag({160, 200}, {160, 0});
    // The drag comes in steps of 20. The last entry goes 170, 150, 130, 110, and the next step
    // would put it at 90, above the origin at 100, so it stays at 110.
    EXPECT_THAT(heights(), testing::ElementsAre(-10, 50, 110));
    drag({160, 10}, {160, 300});
    // Now the steps are 29, and the first entry is the limit: -10, 19, 48, 77. Another step would
    // reach 106, past 100.
    EXPECT_THAT(heights(), testing::ElementsAre(77, 137, 197));
    for (const Ref<Entry>& entry : entries_) EXPECT_EQ(entry->presses, 0);

    tap({160, 160});
    EXPECT_EQ(entries_[1]->presses, 1);
}

TEST_F(ScrollViews, IgnoreTouchesOutsideTheirBandOrWhileDisabled) {
    // x = 20 lies beside the list, so the touch is not taken. The second drag is in the right
    // place but finds the view disabled.
    drag({20, 230}, {20, 180});
    view_.enabled = false;
    drag({160, 230}, {160, 180});
    EXPECT_THAT(heights(), testing::ElementsAre(100, 160, 220));
}

TEST_F(ScrollViews, ADragThatEndsOutsideTheBandLeavesTheButtonsWorking) {
    // The finger leaves the list sideways and lifts there. The height does not change, so the
    // entry at 160 is still the one tapped below.
    drag({160, 230}, {20, 230});
    EXPECT_FALSE(view_.isDragging());
    for (const Ref<Entry>& entry : entries_) EXPECT_TRUE(entry->isEnable());
    tap({160, 160});
    EXPECT_EQ(entries_[1]->presses, 1);
}

TEST_F(ScrollViews, AButtonsLabelAndIconComeAndGoWithItAndAreNoItems) {
    // An icon attached to a button already in the view follows the button, and only it.
    Entry& first = *entries_[0];
    first.attachIcon(
        frw::res::sprite::create("Icon", frw::res::manager::getFrameByName("TrackMap01")));
    ASSERT_EQ(first.icon()->getManager(), &view_);
    EXPECT_EQ(view_.lastPositionItem(), entries_[2]->position()) << "the last item is a button";
    // Moves the list once before the offset is measured, and the second drag must then preserve
    // it. Together they shift the entries by 10 + 20, from 100 to 70.
    drag({160, 230}, {160, 220});
    const Point offset = first.icon()->position() - first.position();
    drag({160, 230}, {160, 210});
    EXPECT_THAT(heights(), testing::ElementsAre(70, 130, 190));
    EXPECT_EQ(first.icon()->position() - first.position(), offset);

    // Popping the button is enough: its label and icon leave the view with it.
    view_.pop(&first);
    EXPECT_EQ(first.getManager(), nullptr);
    EXPECT_EQ(first.label()->getManager(), nullptr);
    EXPECT_EQ(first.icon()->getManager(), nullptr);
}

TEST_F(ScrollViews, AStrongSwipeCoastsAndAWeakOneStops) {
    // Brings the last entry from 220 to 140, which leaves the list room to coast downwards.
    drag({160, 230}, {160, 150});
    frw::callback::manager& swipe = *frw::callback::manager::TouchSwipeV();
    // The strength comes from where the swipe ends, in pixels across.
    const auto raise = [&](float x, int direction) {
        // The first float is the x at which the swipe ends, and 320 counts as strong here while
        // 260 does not.
        swipe.floats = {x, 480, 0, 2};
        swipe.ints[1] = direction;
        swipe.run();
    };
    raise(320, 3);  // downwards
    const float before = entries_[2]->position().y;
    step(3);
    EXPECT_GT(entries_[2]->position().y, before);
    // The weak swipe arrives while the list is still coasting and brings it to rest at once.
    raise(260, 3);
    const float stopped = entries_[2]->position().y;
    step(3);
    EXPECT_FLOAT_EQ(entries_[2]->position().y, stopped);
}

}  // namespace
}  // namespace test
