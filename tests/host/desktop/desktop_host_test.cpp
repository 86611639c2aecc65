/*
 * Calls a DesktopHost directly through callStatic, the way the engine asks for its Java methods,
 * and looks at the answers and at the state they leave behind. Alert boxes queue up until they are
 * closed, a finish call sets a flag, and other methods are looked up in a table that answer()
 * fills. What the host says goes to log_, which the tests read as well.
 */
#include <gmock/gmock.h>

#include <array>

#include "engine/device.h"
#include "host/desktop/desktop_host.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using engine::JavaValue;
using testing::HasSubstr;

class Host : public test::EngineTest {
protected:
    DesktopHost host_{{"pt", "pt_BR"}};
};

TEST_F(Host, AnswersTheEnginesQuestionsAboutTheLanguage) {
    EXPECT_EQ(host_.callStatic(engine::java::kLanguageCode, {}), JavaValue("pt"));
    EXPECT_EQ(host_.callStatic(engine::java::kLocale, {}), JavaValue("pt_BR"));
}

TEST_F(Host, KeepsAlertsOpenInTheOrderTheyCame) {
    for (const char* title : {"first", "second"}) {
        const std::array<JavaValue, 2> arguments{std::string(title), std::string("text")};
        // The empty JavaValue is a real answer. It differs from std::nullopt, which a later test
        // gets for a method that is not in the table.
        EXPECT_EQ(host_.callStatic(engine::java::kShowAlert, arguments), JavaValue());
    }
    Alerts& alerts = host_.alerts();
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.front().title, "first");
    EXPECT_EQ(alerts.front().message, "text");
    alerts.closeFront();
    EXPECT_EQ(alerts.front().title, "second");
    alerts.closeFront();
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(alerts.closed(), 2u);
    EXPECT_THAT(log_, HasSubstr("alert box \"second\": text"));
}

TEST_F(Host, HearsThatTheGameIsOver) {
    EXPECT_FALSE(host_.finished());
    host_.callStatic(engine::java::kFinish, {});
    EXPECT_TRUE(host_.finished());
}

TEST_F(Host, AnswersFromItsTableAndNothingForAnUnknownMethod) {
    const engine::JavaMethod count{"com/wyndmoor/Store", "count", "(I)I"};
    EXPECT_EQ(host_.callStatic(count, {}), std::nullopt);
    EXPECT_EQ(host_.callStatic(count, {}), std::nullopt);
    // The whole log is compared, so a second line for the second call would fail here.
    EXPECT_EQ(log_, "no such method: com/wyndmoor/Store.count(I)I\n") << "said once";

    host_.answer(count, [](std::span<const JavaValue> arguments) {
        return JavaValue(std::get<int>(arguments[0]) + 1);
    });
    const std::array<JavaValue, 1> seven{7};
    // The 7 reaches the function as arguments[0] and comes back as 7 + 1 = 8.
    EXPECT_EQ(host_.callStatic(count, seven), JavaValue(8));
    // The signature is part of the name.
    EXPECT_EQ(host_.callStatic({"com/wyndmoor/Store", "count", "()I"}, {}), std::nullopt);
}

TEST_F(Host, GivesTheSystemPropertiesItWasGiven) {
    host_.setSystemProperty("ro.product.model", "Tower");
    EXPECT_EQ(host_.systemProperty("ro.product.model"), "Tower");
    EXPECT_EQ(host_.systemProperty("ro.build.id"), "");
}

}  // namespace
}  // namespace desktop
