#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

namespace host::jni {

// Java keeps its texts in UTF-16, and the library in UTF-8. Going through UTF-16 both ways keeps
// every character, where the JNI's own "modified UTF-8" would mangle NULs and characters beyond
// the first 65536.

/// Each byte that is no part of a valid sequence becomes U+FFFD.
std::u16string toUtf16(std::string_view text);
/// A lone surrogate becomes U+FFFD.
std::string toUtf8(std::u16string_view text);

/// Null when Java is out of memory, with no exception left pending.
jstring newJavaString(JNIEnv* env, std::string_view text);
/// Nothing for a null string.
std::optional<std::string> readJavaString(JNIEnv* env, jstring text);

}  // namespace host::jni
