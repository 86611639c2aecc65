#pragma once

#include "frw/platform/java_call.h"

/// Calls by name on the generic platform class. Each answers false when the method is missing.
namespace helper::gamecenter {

inline constexpr frw::java::Class kClass{"com/platform/Platform"};

inline bool callStaticVoidMethod(std::string_view method) {
    return kClass.call(method);
}

inline bool callStaticBoolMethod(std::string_view method) {
    return kClass.ask<bool>(method).value_or(false);
}

inline bool callStaticVoidMethodWithString(std::string_view method, std::string_view text) {
    return kClass.call(method, text);
}

inline bool callStaticVoidMethodWithStringAndInt(std::string_view method, std::string_view text,
                                                 int value) {
    return kClass.call(method, text, value);
}

}  // namespace helper::gamecenter
