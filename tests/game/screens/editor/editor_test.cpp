#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "game/race/controls/player.h"
#include "game/screens/editor/scene_custom_control.h"
#include "game/screens/editor/scene_test_touch.h"
#include "game/screens/screens_test.h"

namespace {

constexpr size_t kFileSize = 1344;
constexpr size_t kLayoutSize = 84;
constexpr size_t kPointSize = 28;

/// The layouts as "controller.bin" keeps them: 20 bytes unused, then x and y, for each point.
std::string layoutFile(const std::vector<ControlLayout>& layouts) {
    std::string bytes(kFileSize, '\0');
    for (size_t index = 0; index < 16; ++index) {
        const ControlLayout& layout = layouts[std::min(index, layouts.size() - 1)];
        const Point points[] = {layout.left, layout.right, layout.pedal};
        for (size_t point = 0; point < 3; ++point) {
            char* at = bytes.data() + index * kLayoutSize + point * kPointSize + 20;
            std::memcpy(at, &points[point].x, 4);
            std::memcpy(at + 4, &points[point].y, 4);
        }
    }
    return bytes;
}

Point pointIn(const std::string& file, int layout, int point) {
    Point read;
    const char* at = file.data() + layout * kLayoutSize + point * kPointSize + 20;
    std::memcpy(&read.x, at, 4);
    std::memcpy(&read.y, at + 4, 4);
    return read;
}

class Editor : public test::ScreensTest {
protected:
    explicit Editor(Size surface = {640, 960}) : ScreensTest(surface) {}

    void open() {
        enter("SceneCustomControl");
        stepSeconds(0.5f);
    }
    SceneCustomControl& editor() { return static_cast<SceneCustomControl&>(running()); }
    ControlLayout shown() {
        return {editor().arrow(0).position(), editor().arrow(1).position(),
                editor().arrow(2).position()};
    }
    ControlLayout standard() {
        return ControlLayout::standard(editor().arrow(0).size(), editor().arrow(2).size());
    }
    void leave() {
        press<buttonEditExit>(0);
        ASSERT_TRUE(stepUntilScene("SceneFakeToMenu"));
        stepSeconds(1.2f);  // the fade out of the editor
    }
    /// A finger down at `grab`, in view coordinates, moved to `to` and lifted.
    void drag(Point grab, Point to) {
        touchDown(grab);
        step();
        touchMove(to);
        step();
        touchUp(to);
        step();
    }
};

TEST_F(Editor, AFirstUseShowsAndSavesTheStandardLayout) {
    open();
    const ControlLayout standard = this->standard();
    EXPECT_EQ(shown(), standard);
    EXPECT_GT(standard.left.x, 0);
    leave();
    const std::string file = writtenFile("controller.bin");
    ASSERT_EQ(file.size(), kFileSize);
    for (int layout = 0; layout < 16; ++layout)
        EXPECT_EQ(pointIn(file, layout, 1), standard.right) << layout;
}

TEST_F(Editor, AShortOrDamagedFileGivesTheStandardLayout) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ControlLayout damaged{{nan, 1}, {2, 3}, {4, 5}};
    for (const std::string& bytes :
         {std::string(100, '\x7f'), layoutFile({damaged}), std::string(kFileSize - 1, '\0')}) {
        writeFile("controller.bin", bytes);
        open();
        EXPECT_EQ(shown(), standard()) << bytes.size();
        enter("First");
    }
}

class EditorOnEachScreen : public Editor, public testing::WithParamInterface<Size> {
protected:
    EditorOnEachScreen() : Editor(GetParam()) {}

    /// Grabs the arrow a texel in from its edge away from the corner (`edge` is 0 or 1 on each
    /// axis), drags it into the corner and lets go. Gives its rectangle while the finger was
    /// there.
    Rect dragIntoCorner(int arrow, Point edge, Point corner) {
        const Rect rect = editor().arrow(arrow).rect();
        const Point grab{rect.minX() + edge.x * (rect.size.width - 2) + 1,
                         rect.minY() + edge.y * (rect.size.height - 2) + 1};
        touchDown(grab);
        step();
        touchMove(corner);
        step();
        const Rect held = editor().arrow(arrow).rect();
        touchUp(corner);
        step();
        return held;
    }
};

/// Whether the rectangle, in view coordinates, lies wholly on a screen of that size.
testing::AssertionResult whollyOn(Size screen, const Rect& rect) {
    constexpr float kRounding = 0.01f;
    if (rect.minX() > -kRounding && rect.minY() > -kRounding &&
        rect.maxX() < screen.width + kRounding && rect.maxY() < screen.height + kRounding)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << rect << " runs off " << screen;
}

/// What a control covers on the screen, in view coordinates.
Rect drawnRect(const ControlButton& control) {
    return Rect::around(control.rect().centre(), control.rect().size * control.getScaleX());
}

// An arrow held by its edge and dragged into a corner stays wholly on the screen, where the next
// editor shows it and so does the race.
TEST_P(EditorOnEachScreen, AnArrowDraggedIntoACornerStaysWhollyOnTheScreen) {
    const Size screen = GetParam();
    open();
    // Into a corner, and again once it is there.
    for (int again = 0; again < 2; ++again) {
        EXPECT_TRUE(whollyOn(screen, dragIntoCorner(2, {0, 0}, {screen.width, screen.height})));
        EXPECT_TRUE(whollyOn(screen, dragIntoCorner(0, {1, 1}, {0, 0})));
        EXPECT_TRUE(whollyOn(screen, dragIntoCorner(1, {1, 0}, {0, screen.height})));
    }
    // Each is as far into its corner as the screen lets it go.
    const Rect pedal = editor().arrow(2).rect(), left = editor().arrow(0).rect();
    const Rect right = editor().arrow(1).rect();
    EXPECT_NEAR(pedal.maxX(), screen.width, 0.1f);
    EXPECT_NEAR(pedal.maxY(), screen.height, 0.1f);
    EXPECT_NEAR(left.minX(), 0, 0.1f);
    EXPECT_NEAR(left.minY(), 0, 0.1f);
    EXPECT_NEAR(right.minX(), 0, 0.1f);
    EXPECT_NEAR(right.maxY(), screen.height, 0.1f);
    const ControlLayout dragged = shown();
    leave();
    EXPECT_EQ(pointIn(writtenFile("controller.bin"), int(data().controlScheme), 2), dragged.pedal);

    open();
    EXPECT_EQ(shown(), dragged);
    const auto player = make<Player>(&running(), nullptr, nullptr);
    EXPECT_EQ(player->leftButton()->position(), dragged.left);
    EXPECT_EQ(player->pedalButton()->position(), dragged.pedal);
}

// The frame is drawn round the whole screen, wherever the arrows can go, as near its edges on
// every screen as on a 2:3 one: eight design units in from the sides, four from the top and the
// bottom.
TEST_P(EditorOnEachScreen, TheFrameOutlinesWhereTheArrowsGo) {
    const Size screen = GetParam();
    open();
    const Rect topLeft = dragIntoCorner(0, {1, 1}, {0, 0});
    const Rect bottomRight = dragIntoCorner(2, {0, 0}, {screen.width, screen.height});
    const Rect frame = editor().frame();
    const float unit = screen.width / 320;
    EXPECT_NEAR(frame.minX() - topLeft.minX(), 8 * unit, 0.5f);
    EXPECT_NEAR(frame.minY() - topLeft.minY(), 4 * unit, 0.5f);
    EXPECT_NEAR(bottomRight.maxX() - frame.maxX(), 8 * unit, 0.5f);
    EXPECT_NEAR(bottomRight.maxY() - frame.maxY(), 4 * unit, 0.5f);
}

// Earlier editors let an arrow held by its edge run half off the screen, and players keep layouts
// saved that way: the editor and the race draw each arrow pulled back wholly onto the screen.
TEST_P(EditorOnEachScreen, AnArrowSavedOffTheScreenIsDrawnOnIt) {
    const Size screen = GetParam();
    open();
    // As far off as the file is still read, on a side or in a corner.
    const Rect reach = ControlLayouts::reach(holdingEach(
        {editor().arrow(0).size(), editor().arrow(1).size(), editor().arrow(2).size()}));
    constexpr float kInside = 1;
    const ControlLayout offTheScreen{.left = reach.origin + Point{kInside, kInside},
                                     .right = {reach.minX() + kInside, 300},
                                     .pedal = {reach.maxX() - kInside, reach.maxY() - kInside}};
    writeFile("controller.bin", layoutFile({offTheScreen}));
    enter("First");
    open();
    for (int arrow = 0; arrow < 3; ++arrow)
        EXPECT_TRUE(whollyOn(screen, editor().arrow(arrow).rect())) << "editor, arrow " << arrow;
    // Pulled back no further than onto the screen.
    EXPECT_NEAR(editor().arrow(0).rect().minY(), 0, 0.1f);
    EXPECT_NEAR(editor().arrow(1).rect().minX(), 0, 0.1f);
    EXPECT_NEAR(editor().arrow(2).rect().maxX(), screen.width, 0.1f);

    const auto player = make<Player>(&running(), nullptr, nullptr);
    const std::array<const ControlButton*, 3> controls{player->leftButton(), player->rightButton(),
                                                       player->pedalButton()};
    for (size_t control = 0; control < controls.size(); ++control)
        EXPECT_TRUE(whollyOn(screen, drawnRect(*controls[control]))) << "race, arrow " << control;
    EXPECT_NEAR(drawnRect(*player->pedalButton()).maxY(), screen.height, 0.1f);

    // What the editor shows is what it keeps.
    const ControlLayout drawn = shown();
    leave();
    EXPECT_EQ(pointIn(writtenFile("controller.bin"), int(data().controlScheme), 0), drawn.left);
}

// Whatever the scheme, the race's controls stand wholly on the screen: the joystick's pedal too,
// which keeps to the joystick's row.
TEST_P(EditorOnEachScreen, EveryControlOfEverySchemeStandsOnTheScreen) {
    const Size screen = GetParam();
    open();
    for (const ControlScheme scheme : {ControlScheme::Buttons, ControlScheme::ButtonsAutoGas,
                                       ControlScheme::Joystick, ControlScheme::JoystickAutoGas}) {
        data().controlScheme = scheme;
        const auto player = make<Player>(&running(), nullptr, nullptr);
        for (const ControlButton* control :
             {player->leftButton(), player->rightButton(), player->pedalButton()})
            if (control) {
                EXPECT_TRUE(whollyOn(screen, drawnRect(*control))) << "scheme " << int(scheme);
            }
    }
}

// The arrows are drawn with the design space stretched over the screen, and a drag keeps the one it
// holds under the finger on a screen of any shape.
TEST_P(EditorOnEachScreen, ADraggedArrowMovesAsFarAsTheFinger) {
    open();
    const Rect before = editor().arrow(1).rect();
    const Point grab = before.centre(), travel{30, -45};
    touchDown(grab);
    step();
    touchMove(grab + travel * 0.5f);
    step();
    touchMove(grab + travel);
    step();
    touchUp(grab + travel);
    step();
    const Point moved = editor().arrow(1).rect().origin - before.origin;
    EXPECT_NEAR(moved.x, travel.x, 0.5f);
    EXPECT_NEAR(moved.y, travel.y, 0.5f);
}

// Points that no drag could reach are a damaged file, on every screen.
TEST_P(EditorOnEachScreen, APointFarOffTheScreenIsRefused) {
    const ControlLayout kept{{40, 400}, {90, 400}, {280, 400}};
    for (const Point farOff :
         {Point{-400, 400}, Point{700, 400}, Point{160, -1200}, Point{160, 1500}}) {
        writeFile("controller.bin", layoutFile({{kept.left, kept.right, farOff}}));
        open();
        EXPECT_EQ(shown(), standard()) << farOff;
        enter("First");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorOnEachScreen,
                         testing::Values(Size{640, 960}, Size{720, 1280}, Size{1080, 2400},
                                         Size{768, 1024}),
                         [](const auto& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

/// Where the node comes among its parent's children, which are kept in drawing order.
size_t drawingIndex(const engine::Node& node) {
    const auto children = node.getParent()->getChildren();
    return std::ranges::find(children, &node) - children.begin();
}

// Arrows dropped on one another: the finger takes the one it sees, drawn over the others.
TEST_F(Editor, ATouchTakesTheArrowDrawnOnTop) {
    const Point shared{160, 300}, apart{40, 420};
    struct Case {
        const char* what;
        ControlLayout layout;
        int onTop;
    };
    for (const auto& [what, layout, onTop] : {Case{"left and right", {shared, shared, apart}, 1},
                                              Case{"left and pedal", {shared, apart, shared}, 2},
                                              Case{"right and pedal", {apart, shared, shared}, 2},
                                              Case{"all three", {shared, shared, shared}, 2}}) {
        SCOPED_TRACE(what);
        writeFile("controller.bin", layoutFile({layout}));
        open();
        const Point grab = editor().arrow(onTop).rect().centre();
        drag(grab, grab + Point{0, -60});
        const std::array<Point, 3> before{layout.left, layout.right, layout.pedal};
        for (int index = 0; index < 3; ++index) {
            if (index == onTop) {
                EXPECT_LT(editor().arrow(index).position().y, shared.y - 20);
                continue;
            }
            EXPECT_EQ(editor().arrow(index).position(), before[index]) << index;
            if (before[index] == shared) {
                EXPECT_GT(drawingIndex(editor().arrow(onTop).node()),
                          drawingIndex(editor().arrow(index).node()))
                    << index;
            }
        }
        enter("First");
    }
}

// The keys are drawn over every arrow, label and all, so that no arrow can hide the way out: where
// a key covers an arrow the key takes the touch, and the arrow only where it shows.
TEST_F(Editor, TheKeysAreDrawnOverTheArrowsAndTakeTheTouchesThere) {
    open();
    const frw::res::button& back = *inScene<buttonEditExit>();
    const frw::res::button& reset = *inScene<buttonEditReset>();
    const Point onBack = back.position() + Point{0, 10}, onReset = reset.position() + Point{0, 15};
    writeFile("controller.bin", layoutFile({{onReset, {90, 400}, onBack}}));
    enter("First");
    open();
    const frw::res::sprite& left = editor().arrow(0);
    const frw::res::sprite& pedal = editor().arrow(2);
    const std::array<const frw::res::button*, 2> keys{inScene<buttonEditExit>(),
                                                      inScene<buttonEditReset>()};
    for (const frw::res::button* key : keys) {
        for (const frw::res::sprite* arrow : {&left, &pedal}) {
            ASSERT_EQ(key->node().getParent(), arrow->node().getParent());
            EXPECT_GT(drawingIndex(key->node()), drawingIndex(arrow->node()));
        }
    }
    const frw::res::font& caption = *inScene<buttonEditReset>()->label();
    EXPECT_GT(drawingIndex(caption.node()), drawingIndex(left.node()));

    // A finger that slides from a key over an arrow takes no arrow along.
    const ControlLayout kept = shown();
    for (const frw::res::button* key : keys) {
        const Point from = key->rect().centre();
        drag(from, from + Point{0, 120});
        EXPECT_EQ(shown(), kept);
    }
    // Below the key the arrow shows, and is taken there.
    const Point below{left.rect().centre().x, left.rect().maxY() - 4};
    ASSERT_FALSE(inScene<buttonEditReset>()->rect().containsPoint(below));
    drag(below, below + Point{0, 100});
    EXPECT_GT(editor().arrow(0).position().y, kept.left.y + 40);
    // A tap on the key over the arrow resets the layout.
    tapOn(*inScene<buttonEditReset>());
    stepSeconds(0.3f);
    EXPECT_EQ(shown(), standard());
}

class EditorOnASmallScreen : public Editor {
protected:
    EditorOnASmallScreen() : Editor({480, 720}) {}
};

TEST_F(EditorOnASmallScreen, ADragMovesByDesignUnitsAndResetTouchesOneSchemeOnly) {
    const ControlLayout kept{{40, 400}, {90, 400}, {280, 400}};
    writeFile("controller.bin", layoutFile({kept}));
    data().controlScheme = ControlScheme::ButtonsAutoGas;
    open();
    ASSERT_EQ(shown(), kept);

    // The position ratio is 1.5 here.
    const Point from = toView(kept.right);
    touchDown(from);
    step();
    touchMove(from + Point{15, -10});
    step();
    touchMove(from + Point{30, -20});
    step();
    touchUp(from + Point{30, -20});
    step();
    const Point moved = editor().arrow(1).position();
    EXPECT_NEAR(moved.x, 110, 0.01);
    EXPECT_NEAR(moved.y, 400 - 13.333f, 0.01);
    EXPECT_EQ(editor().arrow(0).position(), kept.left);
    leave();
    std::string file = writtenFile("controller.bin");
    EXPECT_EQ(pointIn(file, 1, 1), moved);
    EXPECT_EQ(pointIn(file, 0, 1), kept.right);

    // A touch away from the arrows drags nothing; a reset puts back the standard layout.
    open();
    tap({160, 240});
    EXPECT_EQ(editor().arrow(1).position(), moved);
    press<buttonEditReset>(0.3f);
    const ControlLayout standard = this->standard();
    EXPECT_EQ(shown(), standard);
    leave();
    file = writtenFile("controller.bin");
    EXPECT_EQ(pointIn(file, 1, 0), standard.left);
    EXPECT_EQ(pointIn(file, 0, 0), kept.left);
}

TEST_F(Editor, AResetOrASecondFingerLetsGoOfAHeldArrow) {
    const ControlLayout kept{{40, 60}, {90, 400}, {280, 400}};
    writeFile("controller.bin", layoutFile({kept}));
    open();
    // The reset key's message comes as a finger takes an arrow; the finger then slides down.
    const Point from = toView(kept.left);
    touchDown(from);
    send(EditMessage::Reset);
    step();
    for (const float down : {40.0f, 80.0f}) {
        touchMove(from + Point{0, down});
        step();
    }
    touchUp(from + Point{0, 80});
    step();
    const ControlLayout standard = this->standard();
    EXPECT_EQ(shown(), standard);
    // Nor does an arrow let go of by a second finger keep the tint of a held one.
    touchDown(toView(standard.left));
    step();
    tap({160, 240});
    touchUp(toView(standard.left));
    step();
    const Rgb8 untinted{255, 255, 255};
    EXPECT_EQ(editor().arrow(0).node().getColor(), untinted);
    leave();
    EXPECT_EQ(pointIn(writtenFile("controller.bin"), 1, 0), standard.left);
}

TEST_F(Editor, TheTouchTestRunsWithoutACar) {
    enter("SceneTestTouch");
    ASSERT_NE(SceneTestTouch::player(), nullptr);
    EXPECT_EQ(SceneTestTouch::player()->car(), nullptr);
    stepSeconds(1);
    enter("First");
    EXPECT_EQ(SceneTestTouch::player(), nullptr);
}

}  // namespace
