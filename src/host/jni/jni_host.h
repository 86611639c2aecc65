#pragma once

#include "engine/host.h"

namespace host::jni {

/// Answers the engine's calls through the Java VM that loaded the library.
///
/// A class or a method that cannot be found, a call whose arguments do not match its signature,
/// and a Java method that throws, all give nothing, and leave no exception pending.
class JniHost : public engine::Host {
public:
    /// Java methods take and give booleans, ints, floats and strings; a null string is nothing.
    std::optional<engine::JavaValue> callStatic(
        const engine::JavaMethod& method, std::span<const engine::JavaValue> arguments) override;
    /// Asked of the application's device class, which knows the build's properties.
    std::string systemProperty(std::string_view name) override;
    int64_t wallClockMilliseconds() override;
};

/// The device class's "systemProperty", which takes the name and gives the value.
inline constexpr engine::JavaMethod kSystemProperty{"com/wyndmoor/engine/Device", "systemProperty",
                                                    "(Ljava/lang/String;)Ljava/lang/String;"};

}  // namespace host::jni
