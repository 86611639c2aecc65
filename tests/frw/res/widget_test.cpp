/*
 * Checks progress bars, scrolling backgrounds, glyph labels and particle emitters inside the
 * layers of a running stage. Elements are pushed into a manager, moved on by step or by direct
 * updates, and then read back in design units or screen pixels. The glyph tests write their own
 * font files as raw bytes, so that record boundaries, duplicates and cut-off data can be tried.
 */
#include <cstring>

#include "frw/res/bmfont.h"
#include "frw/res/parallax.h"
#include "frw/res/particle/emitterquad.h"
#include "frw/res/progress.h"
#include "stage.h"

namespace test {
namespace {

using namespace frw::res;

class Widgets : public StageTest {
protected:
    // Belongs to the scene that runs when the fixture is built. A test that calls restartOn has to
    // add layers of its own afterwards, as the emitter test does.
    manager& layer_ = stage().addLayer();
};

TEST_F(Widgets, ABarHoldsItsFillBetweenEmptyAndFull) {
    const Ref<progress> bar = progress::create("BAR", "LastLap");
    bar->push(&layer_);
    // Full comes first, so the next value also shows that a finished bar can become unfinished
    // again.
    for (auto [fraction, percent] : {std::pair{1.5f, 100.0f}, {-0.2f, 0.0f}, {0.25f, 25.0f}}) {
        bar->percentage(fraction);
        EXPECT_FLOAT_EQ(bar->getPercentage(), percent);
        EXPECT_EQ(bar->isFinished(), percent == 100);
    }
    bar->type(progress::Type::BarFromLeft);
    bar->type(static_cast<progress::Type>(3));
    EXPECT_EQ(bar->getType(), engine::ProgressTimer::Type::Bar);
}

TEST_F(Widgets, ABarFillsByItselfInHalfTheTimeGiven) {
    const Ref<progress> bar = progress::create("BAR", "LastLap");
    bar->push(&layer_);
    bar->autoprogress(2);
    // Ten steps are 0.5 second and half the bar, so a full run takes 1 second for the argument 2.
    // The eleven steps after it pass that end, and the value stays at 100.
    step(10, 0.05f);
    EXPECT_NEAR(bar->getPercentage(), 50, 0.5f);
    step(11, 0.05f);
    EXPECT_FLOAT_EQ(bar->getPercentage(), 100);
}

TEST_F(Widgets, ABarsLabelFollowsItInDesignUnits) {
    const Ref<progress> bar = progress::create("BAR", "LastLap");
    bar->createLabel(kFont, -1, FontAlign::Centre);
    bar->labelPosition(0, 10);
    bar->push(&layer_);
    bar->position(100, 200);
    bar->text("%d%%", 40);
    step();
    EXPECT_EQ(bar->label()->position(), (Point{100, 210}));
    EXPECT_EQ(bar->label()->getString(), "40%");
    EXPECT_EQ(bar->label()->getManager(), &layer_);
}

TEST_F(Widgets, AVerticalBackgroundLeapfrogsAndAHorizontalOneGoesOn) {
    parallax backdrop(layer_, "BACKDROP");
    parallaxnode& falling = *backdrop.insert("falling", "TrackMap01", 0, 0, 60);
    parallaxnode& sliding = *backdrop.insert("sliding", "TrackMap02", 0, -40, 0);
    // A name already in use returns the existing node, which keeps its speed of 60.
    EXPECT_EQ(backdrop.insert("falling", "TrackMap03", 0, 1, 0), &falling);
    // Four seconds at 60 move the first copy from 240 to 480 and the second from -240 to 0, one
    // height of 480 apart.
    for (int i = 0; i < 40; ++i) backdrop.update(0.1f);
    EXPECT_NEAR(falling.first()->position().y, 480, 0.01f);
    EXPECT_NEAR(falling.second()->position().y, 0, 0.01f);
    sprite* wasFirst = falling.first();
    // The first copy would reach 480 + 246 = 726. Past 720 it is wholly below the screen, so it
    // goes above the other copy and the two swap roles.
    for (int i = 0; i < 41; ++i) backdrop.update(0.1f);  // past 720
    EXPECT_EQ(falling.second(), wasFirst);
    EXPECT_LT(falling.second()->position().y, falling.first()->position().y);

    backdrop.pause();
    const Point held = sliding.first()->position();
    backdrop.update(1);
    EXPECT_EQ(sliding.first()->position(), held);
    backdrop.resume();
    // Ten seconds at -40 give -400 with no jump back, unlike the vertical node.
    for (int i = 0; i < 100; ++i) backdrop.update(0.1f);
    EXPECT_NEAR(sliding.first()->position().x, held.x - 400, 0.01f);
    EXPECT_TRUE(host_.alerts().empty());

    // A node with no speed on either axis raises an alert.
    backdrop.insert("still", "TrackMap03", 0, 0, 0);
    EXPECT_THAT(host_.alerts(), testing::ElementsAre(testing::HasSubstr("function:parallaxnode")));
}

/// Glyph records of 21 bytes: code, width, height, advance, then the corner.
std::string glyphs(std::initializer_list<std::tuple<char, int, int, int>> records) {
    std::string bytes;
    for (auto [code, width, height, advance] : records) {
        // Values are appended one by one because a struct would bring padding: 1 + 5 * 4 bytes
        // make the 21 of a record. They keep the byte order of the machine.
        const auto put = [&](auto value) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        put(uint8_t(code));
        put(int32_t(width));
        put(int32_t(height));
        put(int32_t(advance));
        put(float(width));
        put(0.0f);
    }
    return bytes;
}

TEST_F(Widgets, GlyphFilesAreRunsOfWholeRecords) {
    writePackageImage("iphone/fonts/g.font.png", solidImage(32, 32, {255, 255, 255, 255}));
    const std::string two = glyphs({{'A', 4, 6, 1}, {'B', 10, 12, 2}});
    // The inputs hold 42, 50 and 20 bytes, thus two records, two with 8 spare bytes that are
    // ignored, and none. Even without a record a label is made, with an empty cell.
    for (auto [bytes, cell] :
         {std::pair{two, Size{10, 12}}, std::pair{two + "12345678", Size{10, 12}},
          std::pair{two.substr(0, 20), Size{}}}) {
        writePackageFile("iphone/fonts/g.font", bytes);
        const Ref<bmfont> label = bmfont::create("fonts/g");
        ASSERT_TRUE(label);
        EXPECT_EQ(label->cell(), cell);
        EXPECT_EQ(label->imageName(), "fonts/g.font.png");
    }
    // The later record of a code wins. The corner's x repeats the width, so the rectangle tells
    // which record was used.
    writePackageFile("iphone/fonts/g.font", glyphs({{'A', 4, 6, 1}, {'A', 10, 12, 2}}));
    EXPECT_EQ(bmfont::create("fonts/g.font")->getRectCh('A'), (Rect{{10, 0}, {10, 12}}));
    EXPECT_FALSE(bmfont::create("fonts/none"));
    EXPECT_NE(log_.find("Error load bmfont fonts/none"), std::string::npos);
}

TEST_F(Widgets, AGlyphLabelReusesItsLettersAndLaysThemOutByCells) {
    writePackageImage("iphone/fonts/g.font.png", solidImage(32, 32, {255, 255, 255, 255}));
    writePackageFile("iphone/fonts/g.font", glyphs({{'A', 10, 12, 2}}));
    const Ref<bmfont> label = bmfont::create("fonts/g");
    label->push(&layer_);
    label->text("AB");
    // The shorter text hides the second letter and keeps it for reuse.
    label->text("A");
    ASSERT_EQ(label->letters().size(), 2u);
    EXPECT_TRUE(label->letters()[0]->isVisible());
    EXPECT_FALSE(label->letters()[1]->isVisible());

    label->text("A A\nA");
    label->position(0, 0);
    // Indices count the blank and the line break too, so the letters A are at 0, 2 and 4.
    const auto at = [&](int i) { return label->letters()[i]->getNodePosition(); };
    const float ratio = 640.0f / 320;
    // A letter takes its width 10 plus its advance 2, and the blank takes the cell width 10. A
    // line is 24 high, twice the cell height of 12.
    EXPECT_FLOAT_EQ(at(2).x - at(0).x, (12 + 10) * ratio);  // the advance, then a blank
    EXPECT_FLOAT_EQ(at(0).y - at(4).y, 24 * ratio);
    label->pop();
    EXPECT_EQ(label->getParent(), nullptr);
}

TEST_F(Widgets, AnEmitterIsScaledToTheScreenAndBelongsToOneManager) {
    for (auto [width, scale] : {std::pair{480.0f, 1.5f}, std::pair{320.0f, 1.0f}}) {
        restartOn({width, width * 1.5f});
        manager& first = stage().addLayer();
        manager& second = stage().addLayer();
        // The emitter comes back as a weak reference, so it is locked here to stay alive while it
        // moves between managers.
        const Ref<particle::emitterquad> burst =
            particle::emitterquad::create(&first, "particles/sparks.plist", {160, 240}).lock();
        EXPECT_FLOAT_EQ(burst->scale(), scale);
        EXPECT_EQ(burst->screenPosition(), (Point{width / 2, width * 0.75f}));
        burst->push(&second);
        EXPECT_TRUE(first.getChildren().empty());
        EXPECT_EQ(burst->getParent(), &second);
    }
}

}  // namespace
}  // namespace test
