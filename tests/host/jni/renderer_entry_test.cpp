/*
 * Calls the exported renderer entry as a plain C function, without a Java VM, and checks the first
 * log entry that it causes. A temporary sink copies the entries into a vector while the
 * directories are set and the entry runs.
 */
#include <gmock/gmock.h>

#include <jni.h>

#include <string>
#include <vector>

#include "common/temporary_directory.h"
#include "engine/base/log.h"
#include "host/jni/bridge.h"

extern "C" void Java_com_wyndmoor_engine_Native_onRendererInit(JNIEnv*, jclass, jint, jint);

namespace {

TEST(RendererEntry, SaysUnderMainThatTheSurfaceWasMade) {
    struct Entry {
        engine::LogPriority priority;
        std::string tag, message;
    };
    std::vector<Entry> entries;
    const engine::LogSink previous = engine::setLogSink(
        [&](engine::LogPriority priority, std::string_view tag, std::string_view message) {
            // The tag and message arrive as views, so they are copied to outlast the call.
            entries.push_back({priority, std::string(tag), std::string(message)});
        });
    const tools::TemporaryDirectory home;
    host::jni::setDirectories((home.path() / "cache").string(), (home.path() / "store").string(),
                              VEXORIA_PACKAGE_DIR);

    Java_com_wyndmoor_engine_Native_onRendererInit(nullptr, nullptr, 640, 960);
    // Put back before the checks, since a failed ASSERT returns at once and the sink refers to the
    // local vector.
    engine::setLogSink(previous);
    ASSERT_FALSE(entries.empty());
    EXPECT_EQ(entries.front().priority, engine::LogPriority::Debug);
    EXPECT_EQ(entries.front().tag, "main");
    EXPECT_EQ(entries.front().message, "Java_com_wyndmoor_engine_Native_onRendererInit\n\n");
}

}  // namespace
