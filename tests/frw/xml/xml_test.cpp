/*
 * Checks how XML is read and written: parsing from a buffer or a file, the limits on depth and
 * markup, lists of numbers held in one attribute, and typed access to attributes. The limit tests
 * build texts whose depth the nesting count and the parser see differently, then send them through
 * the buffer parser, the wrapper and the property list loader. The other tests are mostly tables
 * that also fix what happens to a value when its attribute is missing or unreadable.
 */
#include <gmock/gmock.h>

#include <array>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include "common/temporary_directory.h"
#include "engine/io/plist.h"
#include "engine/io/xml_nesting.h"
#include "frw/xml/helper.h"
#include "frw/xml/wrapper.h"
#include "frw/xml/xml.h"
#include "support/engine_test.h"

namespace {

using frw::xml::XMLHelper;
using frw::xml::XmlWrapper;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

TEST(Xml, ABufferIsReadToItsLengthWithEveryLineEndALineFeed) {
    const std::string file = "<a><![CDATA[x\r\ny\rz\n]]></a><b/>";
    TiXmlDocument document;
    // The 26 characters end just after "</a>", so "<b/>" lies in memory right behind the view. A
    // parser that ran on to the terminator would find it as a sibling.
    ASSERT_TRUE(frw::xml::parseBuffer(document, std::string_view(file).substr(0, 26)));
    EXPECT_STREQ(document.RootElement()->FirstChild()->Value(), "x\ny\nz\n");
    EXPECT_EQ(document.RootElement()->NextSiblingElement(), nullptr);
    EXPECT_FALSE(frw::xml::parseBuffer(document, "<a>"));
}

TEST(Xml, ADocumentNestedTooDeepIsRefusedBeforeItIsParsed) {
    std::string deep;
    for (int i = 0; i < 40'000; ++i) deep += "<a>";
    TiXmlDocument document;
    // A good document is read first, so that the empty root below proves that a refusal clears the
    // old content.
    ASSERT_TRUE(frw::xml::parseBuffer(document, "<a/>"));
    EXPECT_FALSE(frw::xml::parseBuffer(document, deep));
    EXPECT_EQ(document.RootElement(), nullptr) << "nothing is left of the last one";

    const tools::TemporaryDirectory directory;
    const std::string path = (directory.path() / "deep.xml").string();
    std::ofstream(path) << deep;
    XmlWrapper wrapper;
    EXPECT_FALSE(wrapper.load(path.c_str(), true));
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded. The same wrapper is used again to show that a failed load does not spoil it.
    std::ofstream(path) << "<a b='1'/>";
    EXPECT_TRUE(wrapper.load(path.c_str(), false));
}

std::string repeated(std::string_view text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

/// How many elements deep the first child of each element leads.
int firstChildDepth(const TiXmlElement* element) {
    // A loop rather than recursion, so that counting tens of thousands of levels does not use up
    // the stack. A null element gives 0.
    int depth = 0;
    for (; element; element = element->FirstChildElement()) ++depth;
    return depth;
}

/// Opens a comment to the reader that is whole to the nesting count, which then steps over the
/// section that the comment's end opens.
constexpr std::string_view kHiddenFromTheCount = "<!--><![CDATA[-->";

// The engine fixture supplies `log_` and the package files. The log is cleared before each check,
// or the message of an earlier case would satisfy a later one.
class XmlLimits : public test::EngineTest {};

TEST_F(XmlLimits, ATextThatHidesItsDepthFromTheCountIsRefusedForItsMarkup) {
    const std::string deep = repeated("<a>", 40'000);
    struct Case {
        const char* what;
        std::string text;
    };
    // The last two cases hide end tags instead of start tags. F0 begins a UTF-8 character of four
    // bytes, so a reader that takes four swallows the "</a" after it; a reader that looks for the
    // end of "&#x" runs on to the semicolon. The count sees each element closed while the parser
    // goes one level deeper every time.
    const Case cases[] = {
        {"an empty comment", std::string(kHiddenFromTheCount) + deep + "]]>"},
        {"a comment of one dash", "<!---><![CDATA[-->" + deep + "]]>"},
        {"a declaration in capitals", "<?XML version='><![CDATA[' ?>" + deep + "]]>"},
        {"a quote in a declaration", "<?xml x='" + deep + "'?>"},
        {"a vertical tab before a quote", "<b x=\v'><![CDATA['>" + deep + "]]>"},
        {"a form feed before a quote", "<b x=\f'><![CDATA['>" + deep + "]]>"},
        {"a byte-order mark before a quote", "<b x=\xEF\xBB\xBF'><![CDATA['>" + deep + "]]>"},
        {"an end tag inside a character", repeated("<a>\xF0</a>", 40'000)},
        {"an end tag inside a reference", repeated("<a>&#x</a>x41;", 40'000)},
    };
    for (const auto& [what, text] : cases) {
        SCOPED_TRACE(what);
        // The nesting count has to accept the text, otherwise the refusal below would say nothing
        // about the markup limit.
        ASSERT_TRUE(engine::xmlNestsWithinLimit(text)) << "the count is not misled";
        log_.clear();
        TiXmlDocument document;
        EXPECT_FALSE(frw::xml::parseBuffer(document, text));
        EXPECT_EQ(document.FirstChild(), nullptr);
        EXPECT_THAT(log_, HasSubstr("an XML text of more than"));
    }

    log_.clear();
    // To a reader that misses the end tags inside the references, 36,001 dictionaries open and the
    // 36,001 end tags that follow close them. The text is then well formed, so the log has to show
    // that its markup was the ground for refusal.
    const std::string dictionaries = repeated("<dict>&#x</dict>x41;", 36'000);
    writePackageFile("deep.plist",
                     "<plist><dict>" + dictionaries + repeated("</dict>", 36'001) + "</plist>");
    EXPECT_FALSE(engine::PlistValue::load("deep.plist"));
    EXPECT_THAT(log_, HasSubstr("an XML text of more than"));
}

TEST_F(XmlLimits, TheDeepestTextThatTheMarkupAllowsIsReadWalkedAndReleased) {
    constexpr int kMarkup = engine::kXmlMarkupLimit;
    const std::string hidden(kHiddenFromTheCount);
    const int hiddenMarkup = static_cast<int>(std::ranges::count(hidden, '<'));
    // Left open, every '<' but those that hide it is an element inside the last.
    const std::string open = hidden + repeated("<a>", kMarkup - hiddenMarkup);
    {
        // The inner block ends the document's life here, so releasing the deepest tree is tested
        // along with reading it.
        TiXmlDocument document;
        EXPECT_FALSE(frw::xml::parseBuffer(document, open)) << "it is never closed";
        // A text that is merely unclosed fails but leaves the elements read so far, which makes
        // the depth measurable. A refused text leaves nothing, as the next parse shows.
        EXPECT_EQ(firstChildDepth(document.FirstChildElement()), kMarkup - hiddenMarkup);
        // The limit itself is still allowed: `open` holds exactly `kMarkup` of the '<' characters,
        // and this adds one.
        EXPECT_FALSE(frw::xml::parseBuffer(document, open + "<a>")) << "one '<' too many";
        EXPECT_EQ(document.FirstChild(), nullptr);
        EXPECT_THAT(log_, HasSubstr("an XML text of more than"));
    }

    // Closed, it nests half as deep.
    const int levels = (kMarkup - hiddenMarkup) / 2;
    // Each level costs two '<', one to open and one to close. With a limit of 100 and two used for
    // hiding, that would be 49 levels; the division rounds down, so an odd remainder never passes
    // the limit.
    const std::string closed = hidden + repeated("<a>", levels) + repeated("</a>", levels);
    const tools::TemporaryDirectory directory;
    const std::string path = (directory.path() / "deep.xml").string();
    std::ofstream(path, std::ios::binary) << closed;
    // Both ways of reading must reach the same depth. A new wrapper each time also releases the
    // first tree before the second is built.
    for (const bool utf8 : {true, false}) {
        XmlWrapper wrapper;
        ASSERT_TRUE(wrapper.load(path.c_str(), utf8));
        EXPECT_EQ(firstChildDepth(wrapper.root()), levels);
    }

    // The list's own element takes two.
    const int dictionaries = (kMarkup - hiddenMarkup - 2) / 2;
    writePackageFile("deep.plist", hidden + "<plist>" + repeated("<dict>", dictionaries) +
                                       repeated("</dict>", dictionaries) + "</plist>");
    std::optional<engine::PlistValue> list = engine::PlistValue::load("deep.plist");
    ASSERT_TRUE(list);
    // The loaded value is itself the outermost dictionary, so counting starts at 1. The walk ends
    // at the innermost one, which has no items.
    int depth = 1;
    for (const engine::PlistValue* value = &*list; !value->items().empty();
         value = &value->items().front())
        ++depth;
    EXPECT_EQ(depth, dictionaries);
}

TEST(Xml, FloatsAndBoolsAreReadOnlyWhenThere) {
    TiXmlDocument document;
    frw::xml::parseBuffer(document, R"(<a f="2.5" t="TRUE" y="yes"/>)");
    const TiXmlElement& element = *document.RootElement();
    float number = 7;
    EXPECT_TRUE(frw::xml::queryFloat(element, "f", number));
    EXPECT_EQ(number, 2.5f);
    EXPECT_FALSE(frw::xml::queryFloat(element, "g", number));
    EXPECT_EQ(number, 2.5f);

    struct Case {
        const char* name;
        bool before, after;
    };
    // "TRUE" counts as true whatever its case, any other text here sets false, and a missing
    // attribute leaves the value. `Exchange_Bool` and `getBool` below treat such texts
    // differently.
    for (auto [name, before, after] :
         {Case{"t", false, true}, Case{"y", true, false}, Case{"none", true, true}}) {
        bool value = before;
        frw::xml::queryBool(element, name, value);
        EXPECT_EQ(value, after) << name;
    }
}

TEST(XmlLists, NumbersAreJoinedWithCommas) {
    // Without a buffer from the caller the text goes into a shared one, so each result is compared
    // before the next call.
    EXPECT_STREQ(XMLHelper::IntsToString(std::array{1, -2, 3}), "1,-2,3");
    EXPECT_STREQ(XMLHelper::UIntsToString(std::array{4000000000u}), "4000000000");
    EXPECT_STREQ(XMLHelper::FloatsToString(std::array{0.5f, -1.f}), "0.5000,-1.0000");
    EXPECT_STREQ(XMLHelper::IntsToString({}), "");
}

TEST(XmlLists, AListNeverWritesPastItsBuffer) {
    std::array<char, 12> buffer;
    buffer.fill('#');
    // "1234,5678" and its terminator fill the ten characters exactly, so ",9" is dropped whole.
    // The two '#' beyond the span show that nothing was written there.
    const char* text =
        XMLHelper::IntsToString(std::array{1234, 5678, 9}, std::span(buffer).first(10));
    EXPECT_EQ(text, buffer.data());
    EXPECT_EQ(std::string(buffer.data(), buffer.size()), std::string("1234,5678\0##", 12));

    // Far more than the shared buffer holds: only whole numbers, and room for the terminator.
    const std::vector<float> many(500, -1000);
    // Each number takes ten characters and a comma, so 500 of them need 5,499. The end of the text
    // shows that the cut falls between numbers and not inside one.
    const std::string shared = XMLHelper::FloatsToString(many);
    EXPECT_LT(shared.size(), XMLHelper::kBufferSize);
    EXPECT_TRUE(shared.ends_with(",-1000.0000")) << shared;
}

TEST(XmlLists, WholeNumbersAreReadUpToTheFirstThatIsNot) {
    struct Case {
        const char* text;
        int room;
        std::vector<int> read;
    };
    // The prefix chooses the base: 0x10 is 16 and 010 is octal, so 8. Reading stops at the first
    // item that is not a number, at any separator but a comma, or when the room is used up. A
    // number too large is held at INT_MAX, and null text reads nothing.
    const Case cases[] = {
        {"7,0x10", 5, {7, 16}}, {"010, -3", 5, {8, -3}},       {"1,x,3", 5, {1}}, {"1;2", 5, {1}},
        {"1,2,3", 2, {1, 2}},   {"99999999999", 1, {INT_MAX}}, {"", 5, {}},       {nullptr, 5, {}},
        {"1", 0, {}},
    };
    for (const Case& c : cases) {
        std::vector<int> values(c.room);
        // The vector's size is the room offered, and the returned count then trims it, so one
        // comparison checks both count and values.
        values.resize(XMLHelper::StringToInts(c.text, values));
        EXPECT_EQ(values, c.read) << (c.text ? c.text : "null");
    }
    std::array<unsigned, 3> values{};
    EXPECT_EQ(XMLHelper::StringToUInts("4294967295,5", values), 2);
    EXPECT_THAT(values, ElementsAre(4294967295u, 5u, 0u));
}

TEST(XmlLists, FloatsAreWorkedOutFromLeftToRight) {
    struct Case {
        const char* text;
        std::vector<float> read;
    };
    // An item may be a sum with spaces in it: "8/2-1" is 4, then 3, and the comma starts the next
    // item.
    const Case cases[] = {
        {"2*3,4", {6, 4}},          {"10 + 5", {15}}, {"1.5*2", {1.5f}}, {"8/2-1, 2", {3, 2}},
        {"-1,-2.25", {-1, -2.25f}}, {"1 ,2", {1, 2}}, {"1,x", {1}},      {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<float> values(4);
        values.resize(XMLHelper::StringToFloats(c.text, values));
        EXPECT_EQ(values, c.read) << c.text;
    }
}

TEST(XmlExchange, WhatIsWrittenIsReadBack) {
    TiXmlElement element("record");
    int whole = -5;
    unsigned large = 4000000000u;
    bool flag = true;
    float real = 0.25f;
    std::array ints{1, 2, 3};
    std::array floats{0.5f, 1.5f};
    std::array low{0.f, -1.f, 2.f};
    std::array high{3.f, 4.f, 5.f};
    // One function serves both directions, so names and order cannot differ between writing and
    // reading. It captures by reference, which lets the second run fill the variables that the
    // first one wrote out.
    const auto exchange = [&](bool write) {
        XMLHelper::Exchange_Int(&element, "whole", whole, write);
        XMLHelper::Exchange_UInt(&element, "large", large, write);
        XMLHelper::Exchange_Bool(&element, "flag", flag, write);
        XMLHelper::Exchange_Float(&element, "real", real, write);
        EXPECT_EQ(XMLHelper::Exchange_Ints(&element, "ints", ints, write), 3);
        EXPECT_EQ(XMLHelper::Exchange_Floats(&element, "floats", floats, write), 2);
        EXPECT_EQ(XMLHelper::Exchange_BBox(&element, "box", low, high, write), 6);
    };
    exchange(true);
    // The attributes are also compared as text, since an error made alike in writing and reading
    // would cancel out. 4000000000 is beyond a signed int, and the box is one list with the low
    // corner first.
    EXPECT_STREQ(element.Attribute("large"), "4000000000");
    EXPECT_STREQ(element.Attribute("flag"), "true");
    EXPECT_STREQ(element.Attribute("ints"), "1,2,3");
    EXPECT_STREQ(element.Attribute("box"), "0.0000,-1.0000,2.0000,3.0000,4.0000,5.0000");

    // Everything is reset, or a read that did nothing would still pass.
    whole = 0;
    large = 0;
    flag = false;
    real = 0;
    ints = {};
    floats = {};
    low = {};
    high = {};
    exchange(false);
    EXPECT_EQ(whole, -5);
    EXPECT_EQ(large, 4000000000u);
    EXPECT_TRUE(flag);
    EXPECT_EQ(real, 0.25f);
    EXPECT_THAT(ints, ElementsAre(1, 2, 3));
    EXPECT_THAT(floats, ElementsAre(0.5f, 1.5f));
    EXPECT_THAT(low, ElementsAre(0, -1, 2));
    EXPECT_THAT(high, ElementsAre(3, 4, 5));
}

TEST(XmlExchange, WhatDoesNotReadLeavesTheValue) {
    TiXmlElement element("record");
    // Each attribute is named after its own value, so a case's name is also the text it reads.
    for (const char* text : {"1", "0", "true", "false", "yes", "TRUE"}) {
        element.SetAttribute(text, text);
    }
    struct Case {
        const char* name;
        bool before, after;
    };
    // Only "1", "true", "0" and "false" change the value here. "yes" and "TRUE" leave it as it
    // was, just as a missing attribute does.
    for (auto [name, before, after] :
         {Case{"1", false, true}, Case{"true", false, true}, Case{"0", true, false},
          Case{"false", true, false}, Case{"yes", true, true}, Case{"TRUE", false, false},
          Case{"missing", true, true}}) {
        bool value = before;
        XMLHelper::Exchange_Bool(&element, name, value, false);
        EXPECT_EQ(value, after) << name;
    }
    float real = 3;
    int whole = 4;
    XMLHelper::Exchange_Float(&element, "missing", real, false);
    XMLHelper::Exchange_Int(nullptr, "1", whole, false);
    EXPECT_EQ(real, 3);
    EXPECT_EQ(whole, 4);
    std::array ints{9};
    // With no element there is nothing to write to, and the count returned is 0.
    EXPECT_EQ(XMLHelper::Exchange_Ints(nullptr, "1", ints, true), 0);
}

TEST(XmlExchange, SubNodesAreFoundOrMade) {
    TiXmlElement parent("parent");
    EXPECT_EQ(XMLHelper::SubNode(&parent, "child", false), nullptr);
    TiXmlElement* made = XMLHelper::SubNode(&parent, "child", true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(XMLHelper::SubNode(&parent, "child", false), made);
    // Asking to make a node adds a new one even when one of that name exists; only a call with
    // false looks for the old one.
    EXPECT_NE(XMLHelper::SubNode(&parent, "child", true), made);
    EXPECT_EQ(XMLHelper::SubNode(nullptr, "child", true), nullptr);
}

TEST(XmlWrapperTest, ADocumentOnDiskAndItsTypedAttributes) {
    const tools::TemporaryDirectory directory;
    const auto write = [&](const char* name, const char* text) {
        std::ofstream(directory.path() / name) << text;
        return (directory.path() / name).string();
    };
    XmlWrapper wrapper;
    // A declaration without a root element counts as a failed load.
    EXPECT_FALSE(wrapper.load(write("empty.xml", "<?xml version=\"1.0\"?>").c_str(), true));
    EXPECT_FALSE(wrapper.load((directory.path() / "missing.xml").c_str(), false));
    ASSERT_TRUE(wrapper.load(
        write("good.xml", R"(<root f="1.5" i="-3" s="text" b="True" t="true"/>)").c_str(), false));

    const TiXmlElement* root = wrapper.root();
    float f = 0;
    int i = 0;
    std::string s = "kept";
    bool b = true, t = false;
    EXPECT_EQ(XmlWrapper::getFloat(root, "f", &f), TIXML_SUCCESS);
    EXPECT_EQ(XmlWrapper::getInt(root, "i", &i), TIXML_SUCCESS);
    EXPECT_EQ(XmlWrapper::getString(root, "none", &s), TIXML_NO_ATTRIBUTE);
    // Here "True" is not accepted: it sets false, although `b` began as true. Only the lower-case
    // spelling gives true.
    XmlWrapper::getBool(root, "b", &b);
    XmlWrapper::getBool(root, "t", &t);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(s, "kept");
    EXPECT_FALSE(b);
    EXPECT_TRUE(t);
    // A value of the wrong type is reported by its own code, and the number read before stays.
    EXPECT_EQ(XmlWrapper::getInt(root, "s", &i), TIXML_WRONG_TYPE);
    EXPECT_EQ(i, -3);
}

}  // namespace
