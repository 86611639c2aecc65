/*
 * Checks the text helpers and the formatter mostly by tables of inputs and expected results, with
 * the input printed when a case fails. The helpers for numbers, splitting, wrapping and letter
 * case are called directly. What depends on the device language runs on a test engine instead,
 * where each check first sets the language on `host_` and then asks the helper, which has to
 * follow the change at once.
 */
#include "frw/text/util.h"

#include <gmock/gmock.h>

#include "frw/text/format.h"
#include "support/engine_test.h"

namespace {

namespace util = frw::text::util;
using testing::ElementsAre;

TEST(TextUtil, ThousandsAreSeparated) {
    struct Case {
        int number;
        const char* text;
    };
    // Groups of three count from the right, so 1234567 becomes 1.234.567 and 999 gets no
    // separator. A negative number comes back ungrouped.
    for (auto [number, text] :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.000"}, Case{999999, "999.999"},
          Case{1000000, "1.000.000"}, Case{1234567, "1.234.567"}, Case{-1500, "-1500"}})
        EXPECT_EQ(util::addSeparator(number, '.'), text) << number;
    EXPECT_EQ(util::addSeparator(1002003, ' '), "1 002 003");
}

TEST(TextUtil, SecondsAreHoursMinutesAndSecondsWithoutPadding) {
    int hours = -1, minutes = -1, seconds = -1;
    // The fraction is dropped, not rounded: 3725.9 counts as 3725, which is 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(util::secondsToTime(3725.9f, &hours, &minutes, &seconds), "1:2:5");
    EXPECT_EQ(hours * 10000 + minutes * 100 + seconds, 10205);
    // Hours of zero are left out, but minutes of zero stay, as "0:0" shows. The three pointers may
    // be omitted.
    EXPECT_EQ(util::secondsToTime(65), "1:5");
    EXPECT_EQ(util::secondsToTime(0.5f), "0:0");
}

TEST(TextUtil, SplittingAppendsEveryRunBetweenDelimiters) {
    std::vector<std::string> runs{"kept"};
    // Empty runs are dropped, and the delimiters are a set of characters, not one string: ",;c;"
    // split at ",;" yields only "c".
    util::split("a,,b", ",", runs);
    util::split(",;c;", ",;", runs);
    EXPECT_THAT(runs, ElementsAre("kept", "a", "b", "c"));
    std::list<std::string> list;
    util::split("x y", " ", list);
    EXPECT_THAT(list, ElementsAre("x", "y"));
}

TEST(TextUtil, SentencesWrapAtSoManyWordsWithoutALoneLastWord) {
    struct Case {
        const char* text;
        int words;
        std::vector<std::string> lines;
    };
    // Five words at two a line would leave "e" alone, so it joins "c d "; at three a line "d e "
    // may stand. Each word keeps one space after it, a double space counts as one gap, and empty
    // text still gives one empty line.
    const Case cases[] = {
        {"a b c d e", 2, {"a b ", "c d e "}},
        {"a b c d e", 3, {"a b c ", "d e "}},
        {"a  b", 1, {"a b "}},
        {"a b c", 1, {"a ", "b c "}},
        {"one", 4, {"one "}},
        {"", 2, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(util::wrapSentence(c.text, c.words), c.lines) << c.text << " " << c.words;
}

TEST(TextUtil, CaseChangesOnlyTheLettersOfAsciiAndWideTextNarrowsByteForByte) {
    EXPECT_EQ(util::lower("AbZ-\xC3\x89"), "abz-\xC3\x89");
    EXPECT_EQ(util::upper("azÉ"), "AZÉ");
    // The byte E9 alone is not valid UTF-8, so this passes only if each byte widens to the
    // character of the same value.
    const std::string bytes = "a\xE9";
    EXPECT_EQ(util::fromCHAR(bytes), std::wstring(L"a\u00E9"));
    EXPECT_EQ(util::fromWCHAR(util::fromCHAR(bytes)), bytes);
}

class Language : public test::EngineTest {};

TEST_F(Language, TheDeviceLanguageComesFromItsCodeAndLocale) {
    struct Case {
        const char* code;
        const char* locale;
        int language;
    };
    // The numbers are the enumeration's own values, so reordering it fails here. The locale
    // matters for Spanish and Portuguese: es_ES gives 5 but es_AR 14, and pt_BR gives 15 instead
    // of 10. An unknown or empty code falls back to 0, as English does.
    const Case cases[] = {
        {"en", "", 0},       {"zh", "", 1},      {"fr", "", 2},       {"it", "", 3},
        {"de", "", 4},       {"es", "es_ES", 5}, {"ru", "", 6},       {"ko", "", 7},
        {"ja", "", 8},       {"hu", "", 9},      {"pt", "", 10},      {"pl", "", 11},
        {"ro", "", 12},      {"nl", "", 13},     {"es", "es_AR", 14}, {"es", "es_US", 14},
        {"pt", "pt_BR", 15}, {"sv", "sv_SE", 0}, {"", "", 0},
    };
    for (const auto& [code, locale, language] : cases) {
        host_.setLanguage(code, locale);
        EXPECT_EQ(static_cast<int>(currentTextLanguage()), language) << code << " " << locale;
    }
    host_.setLanguage("ro");
    EXPECT_TRUE(util::isRumeno());
    EXPECT_FALSE(util::isEnglish());
}

TEST_F(Language, AFontIsReplacedOnlyForItsLanguage) {
    util::tableFontAdd("fonts/title.fnt", "fonts/title_ru.fnt", TextLanguage::Russian);
    host_.setLanguage("ru");
    EXPECT_EQ(util::tableFontGet("fonts/title.fnt"), "fonts/title_ru.fnt");
    EXPECT_EQ(util::tableFontGet("fonts/body.fnt"), "fonts/body.fnt");
    host_.setLanguage("en");
    EXPECT_EQ(util::tableFontGet("fonts/title.fnt"), "fonts/title.fnt");
    // The table is reached through free functions and not through the fixture, so the entry is
    // removed by hand.
    util::tableFontClear();
}

TEST(TextFormat, ATranslatedPatternCannotMisuseItsArguments) {
    struct Case {
        std::string text, expected;
    };
    // In the second case 3.14159 is rounded to 3.1 and padded with zeros to five characters,
    // giving 003.1.
    const Case cases[] = {
        {frw::text::format("%d laps of %s", 3, "Mesa"), "3 laps of Mesa"},
        {frw::text::format("%05.1f s, %x, %c, 100%%", 3.14159, 255, 65), "003.1 s, ff, A, 100%"},
        // Placeholders too many stay as written; arguments too many are left out.
        {frw::text::format("%s and %s", "one"), "one and %s"},
        {frw::text::format("%d", 1, 2), "1"},
        // An argument of the wrong kind is shown as what it is.
        {frw::text::format("%d and %s", "text", 7), "text and 7"},
        // Nothing that printf alone understands, and no huge widths.
        {frw::text::format("%n%p%999d%ls", 1, 2, 3, 4), "%n%p%999d%ls"},
        {frw::text::format("100%", 1), "100%"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

}  // namespace
