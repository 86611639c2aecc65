/*
 * Checks the two helpers that look into a JSON state: valueAt follows a dotted path through keys
 * and array indexes, and matches compares a value with a text.
 */
#include <gmock/gmock.h>

#include "drive/state.h"

namespace drive {
namespace {

using nlohmann::json;

TEST(State, FindsAValueByItsPath) {
    const json state = {
        {"scene", "SceneMenu"}, {"sceneState", nullptr}, {"cars", {{{"laps", 2}}, {{"laps", 3}}}}};
    EXPECT_EQ(valueAt(state, "scene"), "SceneMenu");
    EXPECT_EQ(valueAt(state, "cars.1.laps"), 3);
    // An index past the end, an unknown key and a word used as an index all give null without
    // throwing, so a caller cannot tell them from a key that holds null.
    EXPECT_EQ(valueAt(state, "cars.2.laps"), nullptr);
    EXPECT_EQ(valueAt(state, "nothing"), nullptr);
    EXPECT_EQ(valueAt(state, "cars.x"), nullptr);
}

TEST(State, ComparesStringsAsTheyStandAndTheRestAsJson) {
    struct Case {
        json value;
        const char* text;
        bool same;
    };
    // Unless the value is a string, the text is read as JSON: 3 equals "3.0" by value, and
    // "three", which is no JSON, is a mismatch and not an error.
    for (const auto& [value, text, same] : {
             Case{"SceneMenu", "SceneMenu", true},
             Case{"SceneMenu", "SceneGame", false},
             Case{"3", "3", true},  // a string that looks like a number
             Case{3, "3", true},
             Case{3, "3.0", true},
             Case{2.5, "2.5", true},
             Case{3, "4", false},
             Case{3, "three", false},
             Case{nullptr, "null", true},
             Case{0, "null", false},
             Case{true, "true", true},
             Case{json::array(), "[]", true},
         })
        EXPECT_EQ(matches(value, text), same) << value << " against " << text;
}

}  // namespace
}  // namespace drive
