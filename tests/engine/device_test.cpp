/*
 * Checks the exact lines that log messages leave on standard error, and that language queries and
 * alerts reach the test host.
 */
#include "engine/device.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace engine;

// Newlines at the end of a message are reduced to one, and an empty message still gets its line.
TEST(Log, GoesToStandardErrorWithItsPriorityAndTag) {
    testing::internal::CaptureStderr();
    log(LogPriority::Warning, "QD", "<< here -- NATIVE ERROR -- \n");
    log(LogPriority::Error, "engine", "one");
    log(LogPriority::Info, "game", "two\n\n");
    log(LogPriority::Debug, "game", "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "W/QD: << here -- NATIVE ERROR -- \nE/engine: one\nI/game: two\nD/game: \n");
}

using Device = EngineTest;

TEST_F(Device, AsksTheHostAndNeverWaitsForAnAlert) {
    EXPECT_EQ(languageCode(), "");
    host_.setLanguage("pt", "pt_BR");
    EXPECT_EQ(languageCode(), "pt");
    EXPECT_EQ(localeDescription(), "pt_BR");

    // The call takes the message first, but the alert begins with the title.
    messageBox("Cannot read track", "Missing file");
    EXPECT_THAT(host_.alerts(), testing::ElementsAre("Missing file: Cannot read track"));
}

}  // namespace
}  // namespace test
