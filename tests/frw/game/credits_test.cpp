/*
 * Checks the credits roll, which turns an XML file into lines and pictures set below each other
 * and moves them up the screen. Tests make a roll through the fixture, which also ties it to the
 * director's frame callback, and then step frames and compare positions with the speed in the
 * file. The roll moves only between show() and hide(), and each show() starts it from the
 * beginning.
 */
#include <gmock/gmock.h>

#include "engine/pictures.h"
#include "frw/game/credits.h"
#include "frw/text/manager.h"
#include "stage.h"

namespace {

using frw::game::credits;

// Five entries that give three items. The first has both a code and a value, and the code wins;
// "Logo" names a picture; the empty value only adds a gap; and the last, with no value at all,
// adds nothing.
constexpr std::string_view kRoll = R"(<?xml version="1.0"?>
<roll>
  <properties speed="30"/>
  <text code="600" value="not shown" scale="0.6"/>
  <text value="Logo" scale="0.5"/>
  <text value=""/>
  <text value="100% fun, %s and %d%n" color="255,0,0" scale="0.5"/>
  <text scale="2"/>
</roll>
)";

class Credits : public test::SceneTest {
protected:
    // Both have to be in place before a roll is made: the sheet holds the picture, and the file is
    // read at construction.
    Credits() {
        frw::res::manager::addSpriteDataSheet(fixtureSheet());
        writeCacheFile("roll.xml", kRoll);
    }

    Ref<credits> roll(const char* path = "roll.xml") {
        Ref<credits> made = make<credits>(path, 4.0f);
        // The callback keeps a plain pointer, so the returned reference has to be held for as long
        // as the test steps. A later call replaces the callback, and only the newest roll is then
        // updated.
        director().everyFrame = [shown = made.get()](float dt) { shown->update(dt); };
        return made;
    }
};

TEST_F(Credits, ReadLinesPicturesAndGapsBelowEachOther) {
    const Ref<credits> shown = roll();
    ASSERT_EQ(shown->items().size(), 3u);
    EXPECT_EQ(shown->speed(), 30);
    const auto& [title, picture, line] =
        std::tie(*shown->items()[0], *shown->items()[1], *shown->items()[2]);

    // Stops the test here if an item is of the wrong kind, since the lines below use these
    // pointers.
    ASSERT_TRUE(title.line() && picture.picture() && line.line());
    EXPECT_EQ(title.line()->getString(), frw::text::manager::getInstance()->get(600));
    EXPECT_EQ(title.line()->getColor(), (Rgb8{255, 255, 255}));
    EXPECT_EQ(line.line()->getString(), "100% fun, %s and %d%n");
    EXPECT_EQ(line.line()->getColor(), (Rgb8{255, 0, 0}));
    // The 0.5 of the file times the 4 given to the constructor.
    EXPECT_FLOAT_EQ(line.line()->scale(), 2);
    EXPECT_FLOAT_EQ(picture.picture()->scale(), 2);

    const float titleHeight = title.line()->size().height;
    const float pictureHeight = picture.picture()->size().height;  // 10 units for 20 texels
    const float lineHeight = line.line()->size().height;
    // Positions are worked out from the heights. If the texts were 10 high, the title would start
    // at 480 + 10 * 4 * 0.6 = 504, just below the screen.
    EXPECT_FLOAT_EQ(title.start.y, 480 + titleHeight * 4 * 0.6f);
    // With those heights and a picture 10 high: 504 + 10 + 10 * 4 * 0.5 * 0.5 = 524.
    EXPECT_FLOAT_EQ(picture.start.y, title.start.y + titleHeight + pictureHeight * 4 * 0.5f * 0.5f);
    // The 20 comes from the empty entry, so the line would start at 524 + 20 + 10 + 20 = 574.
    EXPECT_FLOAT_EQ(line.start.y, picture.start.y + 20 + pictureHeight + lineHeight * 2);
    EXPECT_FLOAT_EQ(line.start.x, 160);
}

TEST_F(Credits, StartLowerOnTallerScreens) {
    for (auto [surface, first] : {std::pair{Size{320, 480}, 480.f}, {Size{480, 854}, 614.f}}) {
        // The sheet is added again after the restart, before the roll that needs its picture is
        // made.
        restart(surface);
        frw::res::manager::addSpriteDataSheet(fixtureSheet());
        const Ref<credits> shown = roll();
        const auto& title = *shown->items()[0];
        EXPECT_FLOAT_EQ(title.start.y, first + title.line()->size().height * 4 * 0.6f) << surface;
    }
}

TEST_F(Credits, RollWhileShownAndStartAgainAtEachShow) {
    const Ref<credits> shown = roll();
    const auto& title = *shown->items()[0];
    step(10);
    EXPECT_FLOAT_EQ(title.element().position().y, title.start.y);  // made hidden and still

    shown->show(1);
    step(30);
    // Thirty frames are one second, and the file's speed is 30 units a second.
    EXPECT_NEAR(title.element().position().y, title.start.y - 30, 1e-3);
    shown->show(1);
    // Showing it again puts the items back at once, before any frame has run.
    EXPECT_FLOAT_EQ(title.element().position().y, title.start.y);
    step(15);
    shown->hide(1);
    // These frames pass while the roll is hidden, so only the 15 before hide() count.
    step(15);
    EXPECT_NEAR(title.element().position().y, title.start.y - 15, 1e-3);
}

TEST_F(Credits, AreDoneWhenTheLastItemHasRolledOff) {
    const Ref<credits> shown = roll();
    shown->show(1);
    const auto& last = *shown->items().back();
    // The last item has left when its position is its scaled height above the top edge.
    const float gone = -last.line()->size().height * 4;
    ASSERT_GT(framesUntil([&] { return shown->done(); }), 0);
    EXPECT_LT(last.element().position().y, gone);
    // A frame moves the roll by 30 / 30 = 1 unit, so it cannot be much beyond that point when
    // done() first holds.
    EXPECT_GT(last.element().position().y, gone - 2);

    // Nothing to roll is done at once, and so is a file that is missing.
    writeCacheFile("empty.xml", "<roll><properties speed=\"5\"/></roll>");
    for (const char* path : {"empty.xml", "missing.xml"}) EXPECT_TRUE(roll(path)->done()) << path;
}

TEST_F(Credits, AreDrawnRollingUpTheScreen) {
    const Ref<credits> shown = roll("common/vx_credits.xml");
    stage().push(shown.get());
    shown->show(1);
    // 285 frames, time for a good part of the game's own credits to come into view.
    step(int(9.5f * 30));
    const engine::Image picture = snapshot("credits_game");
    const Rect inked = test::inkedArea(picture);
    EXPECT_GT(inked.size.height, 400);

    // Takes over the frame callback; the first roll stands still from here on and is popped so
    // that it is not in the next picture.
    const Ref<credits> ours = roll();
    stage().pop(shown.get());
    stage().push(ours.get());
    ours->show(1);
    // 120 frames, four seconds, bring the lines up by 120 units.
    step(int(12 * 30 / 3.f));
    // Its lines rise thirty units, sixty pixels, a second, the red one in its own colour.
    const engine::Image fixture = snapshot("credits_fixture");
    EXPECT_GT(test::count(fixture, test::kRedPixel), 100);
    step(30);
    EXPECT_NEAR(test::inkedArea(snapshot()).minY(), test::inkedArea(fixture).minY() - 60, 2);
    // Taken off the stage before the reference goes out of scope.
    stage().pop(ours.get());
}

}  // namespace
