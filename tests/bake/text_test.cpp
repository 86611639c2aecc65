/*
 * Bakes a small font and a set of short translations in a temporary directory and checks the
 * results, then draws single glyphs without any files. The fixture's bake() writes the three input
 * files, runs the text stage on them and leaves the output under package, where baked() reads it
 * back. The refusal test gives one language at a time a faulty text and expects an error that
 * names its line, so the order of the languages matters to it. The last two tests call
 * makeFontPage directly.
 */
#include "bake/text/text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "bake/core/files.h"
#include "bake/text/font_page.h"
#include "bake/text/text_table.h"
#include "common/temporary_directory.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

/// A font whose letters advance by 4 texels, and one text that is "a" unless a test says otherwise.
class TextStage : public testing::Test {
protected:
    using Wording = std::map<std::string_view, std::string>;

    /// The translations stand on lines 2 to 10, in the order of kLanguages. An empty one is left
    /// out.
    void bake(const std::string& heading, const Wording& wording) {
        std::string texts = heading + "\n";
        for (const std::string_view language : bake::kLanguages) {
            // A language that is not in wording gets "a". One mapped to an empty string gets no
            // line at all, which is how a test leaves out a translation.
            const std::string text = wording.contains(language) ? wording.at(language) : "a";
            if (!text.empty()) texts += std::string(language) + " \"" + text + "\"\n";
        }
        bake::writeFile(root_ / "text/all.texts", texts);
        bake::writeFile(root_ / "palette.txt", "0 ink 000000\n7 white ffffff\n");
        bake::writeFile(root_ / "text/menu.font",
                        "space 4\nborrow Я\n"
                        "glyphs 6 a & 0 ´\nXXX XXX XXX X\nX.X .X. X.X .\n"
                        "above ´ a á\n");
        bake::bakeText({.content = root_, .package = root_ / "package"});
    }

    std::string baked(const char* file) const { return bake::readFile(root_ / "package" / file); }

private:
    tools::TemporaryDirectory directory_;
    // Bound to the path inside directory_, so directory_ has to be declared, and therefore
    // constructed, first.
    const std::filesystem::path& root_ = directory_.path();
};

TEST_F(TextStage, WritesEscapedTextsAndOnlyTheGlyphsWanted) {
    bake("text 7", {{"ita", "á&|a"}, {"cn", "中"}});

    EXPECT_THAT(baked("common/texts.xml"), HasSubstr("<id value=\"7\">"));
    // The bar in the text is a line break. It has to be a character reference, since an XML parser
    // turns a plain newline inside an attribute into a space.
    EXPECT_THAT(baked("common/texts.xml"), HasSubstr("<ita value=\"á&amp;&#x0A;a\"/>"));

    // The accent on row 4 and the letter on rows 6 and 7 span 4 rows. An outline above and below
    // and one row of shadow make that 7, and 3 columns outlined on both sides make 5.
    const std::string font = baked("iphone/fonts/menu.fnt");
    // The accent stands on row 4, two above the letter, and its outline on row 3, below the row
    // of room that every line has above it.
    EXPECT_THAT(font, testing::ContainsRegex(
                          "id=225 x=[0-9]+ y=1 width=5 height=7 xoffset=-1 yoffset=4 xadvance=4"));
    EXPECT_THAT(font, HasSubstr("id=20013 "));      // 中, in use
    EXPECT_THAT(font, HasSubstr("id=1071 "));       // Я, asked for
    EXPECT_THAT(font, Not(HasSubstr("id=1070 ")));  // Ю, neither
}

TEST_F(TextStage, RefusesAFaultyTextAtItsLine) {
    struct Case {
        Wording wording;
        const char* error;
    };
    for (const auto& [wording, error] : {
             Case{{{"ko", ""}}, "all.texts:1: the text lacks 'ko'"},
             Case{{{"ger", "b"}}, "all.texts:4: the font has no U+0062"},
             Case{{{"ita", "a%d"}}, "all.texts:3: the placeholders differ"},
             Case{{{"eng", "%n"}}, "all.texts:2: the only placeholders"},
             Case{{{"fra", "a\xc3"}}, "all.texts:5: the line is not UTF-8"},
             Case{{{"spa", "aaaaaaaaa"}}, "all.texts:6: a word is wider"},
             Case{{{"por", "aaaa aaaa aaaa"}}, "all.texts:7: the text takes 3 lines"},
             Case{{{"ru", "a|a|a"}}, "all.texts:8: the text takes 3 lines"},
             Case{{{"cn", "中中中中中"}}, "all.texts:9: the text takes 3 lines"},
         })
        EXPECT_THAT([&] { bake("text 1 width 64 scale 4 lines 2", wording); },
                    ThrowsMessage<bake::SourceError>(HasSubstr(error)));
    EXPECT_THAT([&] { bake("text 1 width 64 scale 4 lines 2 3", {}); },
                ThrowsMessage<bake::SourceError>(HasSubstr("all.texts:1: expected 'text ID")));
}

// Eight letters of 4 texels come to 32, and so do four letters, a space and three letters. Nine
// letters, or two words of four, come to 36 and no longer fit, as the test above shows. Two 中 fit
// on a line, so four fill two lines and a fifth needs a third.
TEST_F(TextStage, ATextMayFillItsRoomExactly) {
    EXPECT_NO_THROW(bake("text 1 width 64 scale 4 lines 2",
                         {{"eng", "aaaaaaaa aaaa aaa"}, {"cn", "中中中中"}}));
}

// The dot at column 2, row 5 grows to 3 by 3 with its outline, and the shadow adds a fourth row.
// The outline starts at column 1 and row 4, and the row of room above the line makes yoffset 5.
TEST(FontPage, AStrokeIsOutlinedAndCastsAShadow) {
    const bake::Colour white{255, 255, 255, 255}, ink{0, 0, 0, 255};
    const bake::Glyph dot{.dots = {{.y = 5, .x = 2}}, .advance = 4};
    const auto [image, description] = bake::makeFontPage({{U'.', dot}}, "f.png", white, ink);

    EXPECT_EQ(description,
              "common lineHeight=18\npage file=\"f.png\"\n"
              "char id=46 x=1 y=1 width=3 height=4 xoffset=1 yoffset=5 xadvance=4\n");
    // The glyph's box starts at 1, 1 on the page, so the dot is at 2, 2 and the shadow ends at 3,
    // 4. Column 4 is already outside the box.
    EXPECT_EQ(image.at(2, 2), white);
    EXPECT_EQ(image.at(1, 1), ink);
    EXPECT_EQ(image.at(3, 4), ink);
    EXPECT_EQ(image.at(4, 4), bake::Colour{});
}

// The outline adds a row above and below the full line. Unlike the single dot, this glyph gets no
// further row for its shadow.
TEST(FontPage, ACharacterAsTallAsTheLineKeepsItsOutlineOnItsLine) {
    const bake::Colour white{255, 255, 255, 255}, ink{0, 0, 0, 255};
    const bake::Glyph tall{.dots = {{.y = 0, .x = 0}, {.y = bake::kLineHeight - 1, .x = 0}},
                           .advance = 2};
    const auto [image, description] = bake::makeFontPage({{U'中', tall}}, "f.png", white, ink);

    int lineHeight = 0, height = 0, top = 0;
    // Fields marked with an asterisk are read but not stored or counted, so a full match returns
    // 3.
    ASSERT_EQ(std::sscanf(description.c_str(),
                          "common lineHeight=%d\npage file=\"f.png\"\nchar id=%*d x=%*d y=%*d "
                          "width=%*d height=%d xoffset=%*d yoffset=%d",
                          &lineHeight, &height, &top),
              3)
        << description;
    EXPECT_EQ(height, bake::kLineHeight + 2) << "outlined";
    // Inside its own line, so that the line below does not cover its last row.
    EXPECT_GE(top, 0);
    EXPECT_LE(top + height, lineHeight);
}

}  // namespace
