/*
 * Checks how WrapperX hands a post to the Java side, by reading back the call that the test host
 * recorded, and how its single instance is made and purged. shareFb() passes four texts as they
 * are and builds the fifth from a printf-style format, in a buffer of kPostCapacity characters.
 */
#include <gmock/gmock.h>

#include <string>

#include "game/app/wrapper_x.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;

class PostDialog : public EngineTest {};

// get_if gives null for another type where std::get would throw, so a wrong argument shows up as a
// readable difference in the list.
std::string text(const engine::JavaValue& value) {
    const auto* string = std::get_if<std::string>(&value);
    return string ? *string : "(not a string)";
}

TEST_F(PostDialog, GetsTheFourTextsAndTheFormattedOne) {
    host_.answers["WrapperX_FacebookPost"] = engine::JavaValue();
    // The null pointer has to arrive as an empty string. In the format, %02d pads 5 to 05, which
    // makes 61.05.
    WrapperX::shareFb("title", nullptr, "link", "picture", "%s won in %d.%02d", "Zoë", 61, 5);

    const auto calls = host_.callsTo("WrapperX_FacebookPost");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, "com/wyndmoor/wrapperx/WrapperX");
    EXPECT_EQ(calls[0].signature,
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
              "Ljava/lang/String;)V");
    std::vector<std::string> texts;
    for (const auto& argument : calls[0].arguments) texts.push_back(text(argument));
    EXPECT_THAT(texts, ElementsAre("title", "", "link", "picture", "Zoë won in 61.05"));
}

TEST_F(PostDialog, CutsALongTextToItsBuffer) {
    const std::string long_(3000, 'x');
    WrapperX::shareFb("a", "b", "c", "d", "%s", long_.c_str());
    // One place goes to the terminating zero. The 3000 characters test the cut only while
    // kPostCapacity is no more than 3000.
    EXPECT_EQ(std::string(WrapperX::postText()).size(), WrapperX::kPostCapacity - 1);
}

TEST(WrapperX, IsMadeOnceAndMayBeMadeAgain) {
    WrapperX* first = WrapperX::sharedWrapperX();
    EXPECT_EQ(WrapperX::sharedWrapperX(), first);
    WrapperX::purgeWrapperX();
    // The new pointer is not compared with the first, since the allocator may hand out the same
    // address again.
    EXPECT_NE(WrapperX::sharedWrapperX(), nullptr);
    WrapperX::purgeWrapperX();
}

}  // namespace
}  // namespace test
