#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// An argument or a result of a Java method. Nothing stands for void, and for a null string.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;

/// A static Java method, named as JNI names it: "com/wyndmoor/Thing", "count", "(I)I".
struct JavaMethod {
    std::string_view className;
    std::string_view name;
    std::string_view signature;
};

/// What the engine needs of whoever runs it: a Java application, the desktop program or a test.
class Host {
public:
    virtual ~Host() = default;

    /// The method's result, or nothing at all when the class or the method does not exist.
    virtual std::optional<JavaValue> callStatic(const JavaMethod& method,
                                                std::span<const JavaValue> arguments) = 0;
    /// A system property such as "ro.product.model"; empty when it is unknown.
    virtual std::string systemProperty(std::string_view name) = 0;
    virtual int64_t wallClockMilliseconds() = 0;
};

Host& host();

}  // namespace engine
