/*
 * Checks how texts are loaded from XML and from plain text files, and which language a device then
 * reads. A test writes a file into the package, loads it through the shared manager, sets the
 * device language and asks for an id. The language is applied when a text is read, so one load can
 * serve many languages. Fallbacks, colours and what a second load clears are covered as well.
 */
#include "frw/text/manager.h"

#include <gmock/gmock.h>

#include "support/framework_test.h"

namespace {

using frw::text::manager;

// Id 1 has texts in many languages and later ones leave gaps on purpose. The entry without an id
// is found under 0, the second entry for id 1 does not replace the first, and the element that is
// not an id is skipped.
constexpr const char* kTexts = R"(<?xml version="1.0" encoding="UTF-8"?>
<texts>
  <id value="1">
    <ita value="uno"/><cn value="yi"/><ru value="odin"/><ko value="hana"/><eng value="one"/>
    <ger value="eins"/><fra value="un"/><spa value="uno es"/><spa_ar value="uno ar"/>
    <por value="um"/><por_br value="um br"/>
  </id>
  <id value="2"><eng value="two"/></id>
  <id value="3"><ita value=""/><eng value="three"/></id>
  <id value="4"><ita value="quattro"/></id>
  <id value="5" color="255,0,0">
    <fra value="c"/><eng value="b" color="0,255,0"/><ita value="a"/>
  </id>
  <id value="6"><eng text="by#text" value="by#value"/><ita text="solo#testo"/></id>
  <id><eng value="nameless"/></id>
  <id value="1"><eng value="again"/></id>
  <other value="2"><eng value="ignored"/></other>
</texts>
)";

class Texts : public test::FrameworkTest {
protected:
    // Reuses one path, so a later call in a test overwrites the file before loading it again.
    void load(const char* xml = kTexts) {
        writePackageFile("common/texts.xml", xml);
        manager::getInstance()->load("common/texts.xml");
    }
    std::string get(unsigned id, Rgb8* colour = nullptr) {
        return manager::getInstance()->get(id, colour);
    }
};

TEST_F(Texts, EachDeviceReadsItsLanguageOrElseEnglish) {
    load();
    struct Case {
        const char* code;
        const char* locale;
        unsigned id;
        const char* text;
    };
    const Case cases[] = {
        {"it", "it_IT", 1, "uno"},
        {"zh", "", 1, "yi"},
        {"ru", "", 1, "odin"},
        {"ko", "", 1, "hana"},
        {"en", "en_GB", 1, "one"},
        {"de", "", 1, "eins"},
        {"fr", "", 1, "un"},
        {"es", "es_ES", 1, "uno es"},
        {"pt", "pt_PT", 1, "um"},
        // These read English: they have no texts of their own in the file, or none at all.
        {"es", "es_AR", 1, "one"},
        {"es", "es_US", 1, "one"},
        {"pt", "pt_BR", 1, "one"},
        {"ja", "", 1, "one"},
        {"hu", "", 1, "one"},
        {"pl", "", 1, "one"},
        {"nl", "", 1, "one"},
        {"xx", "", 1, "one"},
        {"", "", 1, "one"},
        // What Italian lacks, or has empty, comes from English; what neither has is empty.
        {"it", "", 2, "two"},
        {"it", "", 3, "three"},
        {"it", "", 4, "quattro"},
        {"en", "", 4, ""},
        {"it", "", 99, ""},
        // A first "value" wins over "text", and over a later entry of the same id.
        {"en", "", 6, "by value"},
        {"it", "", 6, "solo testo"},
        {"en", "", 0, "nameless"},
    };
    // No reload is needed after the language changes. The marks # in entry 6 are read as spaces.
    for (const auto& [code, locale, id, text] : cases) {
        host_.setLanguage(code, locale);
        EXPECT_EQ(get(id), text) << code << " " << locale << " " << id;
    }
}

TEST_F(Texts, AColourCarriesOverInTheOrderOfTheLanguages) {
    load();
    struct Case {
        const char* code;
        const char* text;
        Rgb8 colour;
    };
    // Italian comes before English, French after it, whatever the order in the file.
    for (auto [code, text, colour] :
         {Case{"it", "a", engine::kRed}, Case{"en", "b", engine::kGreen},
          Case{"fr", "c", engine::kGreen}, Case{"de", "b", engine::kGreen}}) {
        host_.setLanguage(code);
        Rgb8 found = engine::kWhite;
        EXPECT_EQ(get(5, &found), text) << code;
        EXPECT_EQ(found, colour) << code;
    }
    // An unknown id leaves the caller's colour alone, while a known one without a colour sets
    // black.
    Rgb8 untouched = engine::kYellow;
    EXPECT_EQ(get(99, &untouched), "");
    EXPECT_EQ(untouched, engine::kYellow);
    EXPECT_EQ(get(2, &untouched), "two");
    EXPECT_EQ(untouched, engine::kBlack);
}

TEST_F(Texts, AFileMissingChangesNothingAndABrokenOneIsLogged) {
    load();
    manager::getInstance()->load("common/none.xml");
    EXPECT_EQ(get(2), "two");
    EXPECT_EQ(log_.find("NATIVE ERROR"), std::string::npos);

    // The unclosed element makes the file invalid. Unlike a missing file, it empties the texts
    // loaded before.
    load("<texts><id value='2'>");
    EXPECT_EQ(get(2), "");
    EXPECT_THAT(log_, testing::HasSubstr("void frw::text::manager::load(char const*, char const*) "
                                         "-- NATIVE ERROR -- \nCannot load texts.xml\n>>\n"));
    EXPECT_THAT(log_, testing::HasSubstr("\nRoot non trovato texts.xml\n"));

    // Texts are loaded again so that the empty result below is due to the deep file.
    load();
    log_.clear();
    std::string deep = "<texts><id value='2'><eng value='deep'/></id>";
    // The nesting must end in a logged refusal and not exhaust the stack. Even the complete entry
    // before it is not kept.
    for (int i = 0; i < 40'000; ++i) deep += "<id>";
    load(deep.c_str());
    EXPECT_EQ(get(2), "");
    EXPECT_THAT(log_, testing::HasSubstr("\nCannot load texts.xml\n"));
}

TEST_F(Texts, ASecondLoadEmptiesTheFirstTenLanguagesOnly) {
    load();
    load(R"(<texts><id value="1"><eng value="first again"/><ko value="dul"/></id></texts>)");
    EXPECT_EQ(get(1), "first again");
    EXPECT_EQ(get(2), "") << "gone with the first file";
    host_.setLanguage("ko");
    // Korean is not emptied, and the first text of an id wins, so the new one is not taken.
    EXPECT_EQ(get(1), "hana") << "Korean keeps the text it had";
}

TEST_F(Texts, WithoutEnglishADeviceReadsItalian) {
    // Italian steps in when English has no texts at all. A single id missing in English stays
    // empty, as entry 4 shows above.
    load("<texts><id value='1'><ita value='uno'/></id></texts>");
    host_.setLanguage("de");
    EXPECT_EQ(get(1), "uno");
}

TEST_F(Texts, TextFilesOverTheTexts) {
    load();
    // A record is an id, a semicolon and a text up to the @ sign. Further semicolons belong to the
    // text, # becomes a line break, and a line break may follow the id. The last piece has no
    // semicolon.
    writePackageFile("it.txt",
                     "/* numbers */\n"
                     "1;primo@\n"
                     "\n"
                     "7;a;b#c@8\n"
                     ";otto@9@");
    host_.setLanguage("it");
    // Without arguments the file is chosen by the device language, which must therefore be set
    // first.
    manager::getInstance()->load();
    Rgb8 colour;
    EXPECT_EQ(get(1), "primo");
    // Ids that the text file does not mention keep their XML text and colour.
    EXPECT_EQ(get(5, &colour), "a");
    EXPECT_EQ(colour, engine::kRed);
    EXPECT_EQ(get(7, &colour), "a;b\nc");
    EXPECT_EQ(colour, engine::kWhite);
    EXPECT_EQ(get(8), "otto");

    // A language without a file of its own reads the English one.
    writePackageFile("en.txt", "2;second@");
    host_.setLanguage("hu");
    manager::getInstance()->load();
    EXPECT_EQ(get(2), "second");
    EXPECT_EQ(get(1), "one");
}

}  // namespace
