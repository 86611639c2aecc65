/*
 * Draws the interface elements on screens of several sizes and checks single pixels of the result.
 * Before each test the fixture writes a small glyph font and restarts the stage on the size under
 * test. Tests place elements in design units, 320 across, step some frames, take a named snapshot
 * and look up colours at design points turned into pixels. The checks cover a full layer, a popup
 * over it, and a scene of backdrop, list and controls.
 */
#include <fmt/core.h>

#include <array>
#include <cstring>
#include <vector>

#include "frw/res/bmfont.h"
#include "frw/res/button.h"
#include "frw/res/gui/button.h"
#include "frw/res/gui/label.h"
#include "frw/res/gui/menu.h"
#include "frw/res/gui/quad.h"
#include "frw/res/manager_batch.h"
#include "frw/res/manager_scroll_view.h"
#include "frw/res/menu_exit.h"
#include "frw/res/parallax.h"
#include "frw/res/particle/emitterquad.h"
#include "frw/res/progress.h"
#include "frw/res/quad.h"
#include "frw/res/ttffont.h"
#include "stage.h"

namespace test {
namespace {

using namespace frw::res;

// This font must be installed on the machine; the full layer asserts that it loads.
constexpr std::string_view kTrueType = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

/// A glyph file of three blocks, 'A' red, 'B' green and 'C' blue, each 8 x 12 texels.
void writeGlyphFont(StageTest& test,
                    void (StageTest::*writeFile)(const std::string&, std::string_view),
                    void (StageTest::*writeImage)(const std::string&, const engine::Image&)) {
    engine::Image image = solidImage(32, 16, {0, 0, 0, 0});
    const engine::Rgba8 colours[] = {{255, 60, 60, 255}, {60, 255, 60, 255}, {60, 60, 255, 255}};
    std::string records;
    for (int glyph = 0; glyph < 3; ++glyph) {
        // Blocks start ten texels apart and are eight wide, so two clear columns lie between them.
        // The last texel of 'C' is at 11 x 32 + 20 + 7 = 379.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 8; ++x) image.pixels[y * 32 + glyph * 10 + x] = colours[glyph];
        // Appends the raw bytes of a value in the machine's own order and without padding, so the
        // types decide the layout: 1 + 5 x 4 = 21 bytes a glyph, 63 in all.
        const auto put = [&](auto value) {
            char bytes[sizeof value];
            std::memcpy(bytes, &value, sizeof value);
            records.append(bytes, sizeof value);
        };
        put(uint8_t('A' + glyph));
        put(int32_t{8});
        put(int32_t{12});
        put(int32_t{2});
        put(float(glyph * 10));
        put(0.0f);
    }
    (test.*writeFile)("iphone/fonts/blocks.font", records);
    (test.*writeImage)("iphone/fonts/blocks.font.png", image);
}

class Gallery : public StageTest, public testing::WithParamInterface<Size> {
protected:
    // The font is written before the restart, so that it is in place when the stage comes up.
    Gallery() {
        writeGlyphFont(*this, &Gallery::writePackageFile, &Gallery::writePackageImage);
        restartOn(GetParam());
    }

    // Puts the size into the name, as in "popup-320x480", so that snapshots of different screens
    // do not overwrite one another.
    std::string named(std::string_view what) const {
        return fmt::format("{}-{}x{}", what, GetParam().width, GetParam().height);
    }
    // On a screen 640 wide the factor is 2, so (120, 180) becomes (240, 360).
    Point toPixels(Point design) const { return design * (GetParam().width / 320); }

    // The returned reference outlives the Ref passed in, so it counts on the layer to keep the
    // element.
    template <class Element>
    Element& place(Ref<Element> made, manager& layer, Point at, float scale = 1) {
        made->scale(scale);
        made->position(at);
        made->push(&layer);
        return *made;
    }

    /// One of each kind of element, as the game's screens and races show them.
    void showEveryKind(manager& layer) {
        const auto title = font::create(kFont, FontAlign::Centre, 300);
        title->text("EVERY KIND - 100%");
        place(title, layer, {160, 24});

        for (int i = 0; i < 4; ++i)
            place(manager::createSpriteByFrame(fmt::format("Car0{}", i + 1)), layer,
                  {40 + i * 80.0f, 70}, 4);
        // The pickups below go to the layer and then to the batch, which is itself on the layer.
        const auto batch = make<managerBatch>("vexoria_game.png");
        layer.push(batch.get());
        for (int i = 0; i < 8; ++i) {
            auto& pickup = place(manager::createSpriteByFrame(i % 2 ? "NitroBonus" : "Grip"), layer,
                                 {20 + i * 40.0f, 120}, 4);
            batch->push(&pickup);
        }
        auto& chick = place(manager::createSpriteByFrame("Chick_Frame1"), layer, {40, 180}, 4);
        chick.addAnimationFromPlist("idle", "animations/chick_idle.plist");
        chick.playAnimation("idle", true);

        auto& red = place(quad::create("RED", {{}, {60, 30}}, engine::kRed), layer, {120, 180});
        red.centred = red.ratioPositioning = true;
        // Positioned again, as place() did it before the two flags were set.
        red.position(120, 180);

        auto& sweep = place(progress::create("SWEEP", "Pos1"), layer, {200, 180}, 4);
        sweep.percentage(0.6f);
        // A label is pushed with its bar, so it comes first.
        const auto made = progress::create("BAR", "LastLap");
        made->createLabel(kFont, 60, FontAlign::Centre);
        made->text("50%");
        made->label()->setColor(engine::kWhite);
        made->labelPosition(0, 16);
        auto& bar = place(made, layer, {280, 180}, 2);
        bar.type(progress::Type::BarFromLeft);
        bar.percentage(0.5f);

        const auto truetype = ttffont::create(std::string(kTrueType), FontAlign::Centre, 16, 300);
        // ASSERT returns from the function it stands in, which therefore has to return void.
        ASSERT_TRUE(truetype);
        truetype->text("TrueType, 100% literal %s");
        place(truetype, layer, {160, 240});

        // Named without the "iphone/" folder and the ".font" ending that the written file has.
        const auto blocks = bmfont::create("fonts/blocks");
        ASSERT_TRUE(blocks);
        // Uses all three glyphs, over two lines.
        blocks->text("ABC CBA\nBAC");
        blocks->scale(2);
        blocks->push(&layer);
        blocks->position(40, 270);

        particle::emitterquad::create(&layer, "particles/sparks.plist", {240, 320});

        const auto play = make<button>("PLAY", manager::getFrameByName("Arrow_Right"));
        play->createLabel(kFont, 120, FontAlign::Centre);
        play->text("PLAY");
        play->labelPosition(0, 40);
        play->attachIcon(manager::createSpriteByFrame("Points"));
        play->iconPosition(-50, 0);
        place(play, layer, {160, 400}, 4);
    }
};

TEST_P(Gallery, EveryKindOfElementTakesItsPlaceOnEveryScreen) {
    manager& layer = stage().addLayer();
    showEveryKind(layer);
    step(8);
    const engine::Image picture = snapshot(named("every-kind"));
    // The middle of the red quad, well inside its 60 x 30 units, so rounding to a pixel cannot
    // miss it.
    const Point redCentre = toPixels({120, 180});
    EXPECT_EQ(picture.at(int(redCentre.x), int(redCentre.y)), (engine::Rgba8{255, 0, 0, 255}));
    const Point corner = toPixels({1, 330});
    // A spot at the left edge where no element stands: nothing red may spill there.
    EXPECT_EQ(picture.at(int(corner.x), int(corner.y)).r, 0);
}

TEST_P(Gallery, APopupDarkensWhatIsBehindIt) {
    showEveryKind(stage().addLayer());
    // Makes the two answer buttons, which differ in their frame alone.
    const auto answer = [](const char* frame) {
        const auto made = make<button>("ANSWER", manager::getFrameByName(frame));
        made->scale(4);
        return made;
    };
    auto& question = stage().add(
        make<menuExit>("LEAVE THE RACE?", kFont, answer("Arrow_Up"), answer("Arrow_Dw")), 1);
    question.show(1);
    step(16);
    const engine::Image picture = snapshot(named("popup"));
    const Point redCentre = toPixels({120, 180});
    // Red drops from 255 to 51, one fifth: the popup's veil takes away four fifths of what lies
    // behind it.
    EXPECT_EQ(picture.at(int(redCentre.x), int(redCentre.y)), (engine::Rgba8{51, 0, 0, 255}));
}

TEST_P(Gallery, ControlsListsAndBackgroundsHaveTheirPlaces) {
    manager& back = stage().addLayer("BACK", -1);
    parallax backdrop(back, "BACKDROP");
    backdrop.insert("map", "TrackMap03", 0, 0, 60);
    // Holds the local backdrop by reference, so it must be taken off the stage before the test
    // ends.
    stage().everyFrame = [&](float dt) { backdrop.update(dt); };

    auto& list =
        stage().add(managerScrollView::create("LIST", managerScrollView::Vertical, {160, 60}));
    // Held here as well as in the list, so that their positions can be read after the steps.
    std::vector<Ref<button>> entries;
    for (int i = 0; i < 4; ++i) {
        const auto entry =
            make<button>("ENTRY", manager::getFrameByName(fmt::format("TrackMap0{}", i + 1)));
        entry->createLabel(kFont, 120, FontAlign::Left);
        entry->labelPosition(20, 0);
        entry->text(fmt::format("TRACK {}", i + 1));
        list.push(entry.get());
        entries.push_back(entry);
    }

    // The controls stand in a band along the bottom of the screen, however tall it is.
    const float bottom = float(GetParam().height) / (float(GetParam().width) / 320);
    const float row = bottom - 40;
    const auto controls = make<gui::menu>("CONTROLS");
    stage().push(controls.get());
    const auto veil = make<gui::quad>("VEIL", Rgb8{0, 0, 80}, Rect{{}, {640, 160}});
    veil->position(160, row);
    controls->push(veil.get());
    const std::array columns{50.0f, 130.0f, 270.0f};
    for (auto [frame, x] : {std::pair{"Arrow_Left", columns[0]},
                            {"Arrow_Right", columns[1]},
                            {"Arrow_Up", columns[2]}}) {
        const auto control = make<gui::button>("CONTROL", manager::getFrameByName(frame));
        control->scale(4);
        control->position(x, row);
        control->disableBilinearFilter();
        controls->push(control.get());
    }
    const auto words = make<gui::label>("STEER", std::string(kTrueType), 14, FontAlign::Centre);
    words->position(200, row - 40);
    controls->push(words.get());

    // About a second, in which the backdrop travels its sixty units.
    step(30);
    const engine::Image picture = snapshot(named("controls"));
    // Reads a pixel at a design point and drops its alpha, so that it compares with plain colours.
    const auto at = [&](Point design) {
        const Point pixel = toPixels(design);
        const engine::Rgba8 colour = picture.at(int(pixel.x), int(pixel.y));
        return Rgb8{colour.r, colour.g, colour.b};
    };
    constexpr Rgb8 kBlack{0, 0, 0}, kVeil{0, 0, 80};

    // The backdrop has moved down at sixty units a second from the middle of the screen.
    EXPECT_EQ(at({160, 240}), kBlack);
    // The backdrop has left the point at 240 and covers the one at 300.
    EXPECT_NE(at({160, 300}), kBlack);
    // The entries stand one below the other from the list's origin, each drawn where it is.
    EXPECT_EQ(entries.front()->position(), (Point{160, 60}));
    for (size_t i = 0; i < entries.size(); ++i) {
        const Point place = entries[i]->position();
        EXPECT_NE(at(place), kBlack) << i;
        if (i == 0) continue;
        EXPECT_EQ(place.x, 160) << i;
        // More than 16 units apart, and in different colours, since each entry shows a map of its
        // own: they do not lie on top of each other.
        EXPECT_GT(place.y, entries[i - 1]->position().y + 16) << i;
        EXPECT_NE(at(place), at(entries[i - 1]->position())) << i;
    }
    // The veil fills the band from its top edge, and each control stands on it.
    EXPECT_EQ(at({10, row - 44}), kBlack);
    // Eight units below the black point just checked, so the band's edge lies between them, around
    // 40 above the row.
    EXPECT_EQ(at({10, row - 36}), kVeil);
    // Halfway between the second and third control, at x = 200, and near the bottom of the screen,
    // where the veil is bare.
    EXPECT_EQ(at({(columns[1] + columns[2]) / 2, row + 36}), kVeil);
    // Neither veil nor black: the control itself is drawn there, over the veil.
    for (const float x : columns) {
        EXPECT_NE(at({x, row}), kVeil) << x;
        EXPECT_NE(at({x, row}), kBlack) << x;
    }
    stage().pop(controls.get());
    // Cleared while the backdrop still exists, as the stored function refers to it.
    stage().everyFrame = nullptr;
}

// The sizes cover three shapes, 2:3 twice at different scales, 9:16 and 3:4, so that both scaling
// and the extra or lacking height are tried.
INSTANTIATE_TEST_SUITE_P(Screens, Gallery,
                         testing::Values(Size{320, 480}, Size{640, 960}, Size{720, 1280},
                                         Size{768, 1024}),
                         [](const auto& screen) {
                             // Test names may hold letters, digits and underscores, so the sizes
                             // are joined with an "x".
                             return fmt::format("{}x{}", screen.param.width, screen.param.height);
                         });

}  // namespace
}  // namespace test
