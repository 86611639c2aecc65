#pragma once

#include <array>
#include <type_traits>

#include "engine/host.h"

namespace frw::java {

inline constexpr std::string_view kPlatformClass = "com/wyndmoor/platform/Platform";

/// How JNI writes a type in a signature.
template <class Type>
constexpr std::string_view typeCode() {
    if constexpr (std::is_void_v<Type>) return "V";
    if constexpr (std::is_same_v<Type, bool>) return "Z";
    if constexpr (std::is_same_v<Type, int>) return "I";
    if constexpr (std::is_same_v<Type, float>) return "F";
    return "Ljava/lang/String;";
}

template <class Argument>
engine::JavaValue toValue(const Argument& argument) {
    if constexpr (std::is_arithmetic_v<Argument>)
        return argument;
    else
        return std::string(argument);
}

/// The static methods of one Java class. A method's signature follows from the types of the call.
struct Class {
    std::string_view path;

    /// False when the method is missing.
    template <class... Arguments>
    bool call(std::string_view method, const Arguments&... arguments) const {
        return invoke<void>(method, arguments...).has_value();
    }

    /// Nothing when the method is missing.
    template <class Result, class... Arguments>
    std::optional<Result> ask(std::string_view method, const Arguments&... arguments) const {
        const auto answer = invoke<Result>(method, arguments...);
        const Result* result = answer ? std::get_if<Result>(&*answer) : nullptr;
        return result ? std::optional(*result) : std::nullopt;
    }

    template <class Result, class... Arguments>
    std::optional<engine::JavaValue> invoke(std::string_view method,
                                            const Arguments&... arguments) const {
        std::string signature = "(";
        (signature.append(typeCode<Arguments>()), ...);
        signature.append(")").append(typeCode<Result>());
        const std::array<engine::JavaValue, sizeof...(Arguments)> values{toValue(arguments)...};
        return engine::host().callStatic({path, method, signature}, values);
    }
};

}  // namespace frw::java
