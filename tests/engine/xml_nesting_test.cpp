/*
 * Checks the test that decides, from the text alone, whether XML nests too deeply. Each case is
 * built around the limit itself, so the table still holds if the limit changes.
 */
#include <gmock/gmock.h>

#include <string>

#include "engine/io/xml_nesting.h"

namespace {

// nested(2, "x") gives "<a><a>x</a></a>".
std::string nested(int depth, std::string_view inside = "") {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "<a>";
    text += inside;
    for (int i = 0; i < depth; ++i) text += "</a>";
    return text;
}

TEST(XmlNesting, OnlyElementsThatStayOpenCountTowardsTheLimit) {
    struct Case {
        const char* what;
        std::string text;
        bool within;
    };
    const std::string full = nested(engine::kXmlNestingLimit);
    // Elements that close at once, and tags inside comments, CDATA or instructions, add no depth,
    // so they may stand at the limit. A '>' inside a quoted value does not end its tag. After t=1
    // the quote opens no value, so that tag ends at once and <b> makes the text one too deep.
    const Case cases[] = {
        {"at the limit", full, true},
        {"one deeper", nested(engine::kXmlNestingLimit + 1), false},
        {"a deep download", nested(40'000), false},
        {"siblings", "<a>" + std::string(5000, ' ') + nested(1) + nested(1) + "</a>", true},
        {"closed at once", nested(engine::kXmlNestingLimit, "<b/><c x='1'/><d y=\"/\" />"), true},
        {"markup that holds no element",
         nested(engine::kXmlNestingLimit,
                "<!-- <a><a> --><![CDATA[<a><a>]]><?pi <a>?><!DOCTYPE x>text &amp; more"),
         true},
        {"a declaration and attributes that hold a '>'",
         "<?xml version=\"1.0\"?>" + nested(engine::kXmlNestingLimit - 1, "<b t='>'><a/></b>"),
         true},
        {"a quote outside a value hides nothing",
         "<b t=1 '>" + nested(engine::kXmlNestingLimit) + "'>", false},
        {"unmatched closes at the top do not make room",
         std::string("</a></a></a></a>") + nested(engine::kXmlNestingLimit + 1), false},
        {"cut short", nested(engine::kXmlNestingLimit).substr(0, 50) + "<a", true},
        {"not XML at all", "plain text > 3 < 4", true},
    };
    for (const auto& [what, text, within] : cases)
        EXPECT_EQ(engine::xmlNestsWithinLimit(text), within) << what;
}

}  // namespace
