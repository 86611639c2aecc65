/*
 * Checks how text is split into lines, decoded and read as numbers, and then how labels draw it.
 * The first tests call plain functions; the others put one label at the middle of a 100 x 100
 * surface and read the picture's pixels. The bitmap fonts are written by the tests, so the
 * expected pixels follow from the numbers in them, while the TrueType test needs a font installed
 * on the machine.
 */
#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "engine/scene/bitmap_label.h"
#include "engine/scene/truetype_label.h"
#include "pictures.h"

namespace test {
namespace {

using namespace engine;
using Labels = StageTest;

TEST(Text, BreaksAtLineFeedsBlanksAndBetweenChineseCharacters) {
    struct Case {
        std::u32string text;
        std::vector<std::u32string> lines;
    };
    // With every character 1 wide and a limit of 5, "ab cd" would fit, but "!" would then start a
    // line, so "cd" moves down with it; "五。" moves for the same reason. A word longer than a line
    // is cut, and a final line feed adds no empty line.
    for (const Case& c :
         {Case{U"", {U""}}, Case{U"ab cd ef", {U"ab cd", U"ef"}},
          Case{U"abcde   f", {U"abcde", U"f"}}, Case{U"a\n\nb\n", {U"a", U"", U"b"}},
          Case{U"a bcdefgh", {U"a", U"bcdef", U"gh"}}, Case{U"ab cd !", {U"ab", U"cd !"}},
          Case{U"一二三四五六七", {U"一二三四五", U"六七"}},
          Case{U"一二三四五。", {U"一二三四", U"五。"}}}) {
        std::vector<std::u32string> lines;
        for (const TextLine& line : breakIntoLines(c.text, 5, [](char32_t) { return 1.0f; }))
            lines.emplace_back(line.text);
        EXPECT_EQ(lines, c.lines);
    }
}

TEST(Text, DecodesUtf8AndReadsLeadingNumbers) {
    EXPECT_EQ(decodeUtf8("aé中😀"), U"aé中😀");
    // Each byte that belongs to no whole character becomes one U+FFFD of its own, so the cut-off
    // pair E4 B8 gives two.
    EXPECT_EQ(decodeUtf8("\x80z\xC0\x80\xE4\xB8"), U"\uFFFDz\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(toInt(" -12.9x"), -12);
    // A number too large for an int reads as 0, not as the nearest limit.
    EXPECT_EQ(toInt("99999999999"), 0);
    EXPECT_EQ(toFloat("+2.5;3"), 2.5f);
    EXPECT_EQ(toFloat("nan"), 0);
}

TEST_F(Labels, BitmapTextWrapsAsDrawnAndIsAligned) {
    // Each letter is one texel of the four, drawn 1 x 1 in a cell of 2 x 2.
    writePackageImage("fonts/tiny.png", quarters());
    writePackageFile("fonts/tiny.fnt",
                     "common lineHeight=2\npage file=\"tiny.png\"\nchar id=32 xadvance=2\n"
                     "char id=97 x=0 y=0 width=1 height=1 xoffset=0 yoffset=0 xadvance=2\n"
                     "char id=233 x=1 y=0 width=1 height=1 xoffset=1 yoffset=1 xadvance=2\n"
                     "char id=63 x=0 y=1 width=1 height=1 xoffset=0 yoffset=0 xadvance=2\n");
    const auto label = add<BitmapLabel>();
    ASSERT_TRUE(label->initWithString("aaz é", "fonts/tiny.fnt", 80, TextAlign::Right));
    EXPECT_EQ(label->getContentSize(), (Size{10, 2}));

    label->setScale(10);
    // The wrap width of 80 counts as drawn, so at scale 10 it holds 80 / 10 = 8 units. The text
    // needs 5 x 2 = 10 and breaks into "aaz", 6 wide, and "é".
    EXPECT_EQ(label->getContentSize(), (Size{6, 4}));
    const Image image = snapshot("bitmap-label");
    EXPECT_EQ(image.at(25, 35), kRedPixel);
    EXPECT_EQ(image.at(65, 35), kBluePixel) << "an unknown character is a question mark";
    EXPECT_EQ(image.at(75, 65), kGreenPixel);
    EXPECT_EQ(count(image, kNothing), 100 * 100 - 4 * 100);
}

TEST_F(Labels, AnOutlinedBitmapTextIsRimmedByATexelOfItsColour) {
    writePackageImage("fonts/tiny.png", quarters());
    writePackageFile("fonts/tiny.fnt",
                     "common lineHeight=1\npage file=\"tiny.png\"\n"
                     "char id=119 x=1 y=1 width=1 height=1 xoffset=0 yoffset=0 xadvance=1\n");
    const auto label = add<BitmapLabel>();
    ASSERT_TRUE(label->initWithString("w", "fonts/tiny.fnt"));
    label->setScale(10);
    label->setOutline(kGreen);
    const Image rimmed = snapshot("outlined-label");
    EXPECT_EQ(rimmed.at(50, 50), kWhitePixel) << "the letter stays in front";
    EXPECT_EQ(count(rimmed, kWhitePixel), 100);
    // The rim is one texel, here 10 pixels, on every side, corners included: eight blocks of 100
    // pixels around the letter's one.
    EXPECT_EQ(count(rimmed, kGreenPixel), 8 * 100);
    EXPECT_EQ(inkedArea(rimmed), (Rect{{35, 35}, {30, 30}}));

    label->setOutline(std::nullopt);
    EXPECT_EQ(count(snapshot(), kGreenPixel), 0);
}

TEST_F(Labels, TrueTypeTextIsPlacedInItsBox) {
    constexpr std::string_view kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const auto label = add<TrueTypeLabel>();
    ASSERT_TRUE(
        label->initWithString("Hé", kFont, 20, {100, 100}, TextAlign::Right, TextAlignV::Bottom));
    const Rect oneLine = inkedArea(snapshot());
    EXPECT_NEAR(oneLine.maxX(), 99, 2);
    EXPECT_NEAR(oneLine.maxY(), 95, 2);
    EXPECT_NEAR(oneLine.size.height, 16, 2);

    label->setString("Hé Привет");
    // The text sits at the bottom of the box, so a second line pushes "Hé" up by one line height,
    // about 24.
    EXPECT_NEAR(inkedArea(snapshot("truetype-label")).minY(), oneLine.minY() - 24, 2);
}

}  // namespace
}  // namespace test
