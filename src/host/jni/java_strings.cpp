/*
 * Converts between UTF-8 and UTF-16 and carries texts over the JNI, `newJavaString` by way of
 * `toUtf16` and `readJavaString` by way of `toUtf8`. Damaged text does not fail but gets
 * replacement characters. The two JNI functions clear the exceptions they meet, so a caller tests
 * the result instead.
 */
#include "host/jni/java_strings.h"

#include "engine/base/text.h"

namespace host::jni {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The first byte tells the length and each later one carries six bits: U+20AC takes three, E2 82
// AC.
void appendUtf8(std::string& text, char32_t code) {
    const auto byte = [&](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (code < 0x80) {
        byte(code);
    } else if (code < 0x800) {
        byte(0xC0 | code >> 6);
        byte(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        byte(0xE0 | code >> 12);
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    } else {
        byte(0xF0 | code >> 18);
        byte(0x80 | (code >> 12 & 0x3F));
        byte(0x80 | (code >> 6 & 0x3F));
        byte(0x80 | (code & 0x3F));
    }
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    // Enough for any text, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    for (const char32_t code : engine::decodeUtf8(text)) {
        if (code < 0x10000) {
            units.push_back(static_cast<char16_t>(code));
        } else {
            // Ten bits go into each half: U+1F600 leaves 0xF600, which gives D83D and DE00.
            const char32_t above = code - 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
        }
    }
    return units;
}

std::string toUtf8(std::u16string_view text) {
    std::string bytes;
    // Only a first guess: a single unit may need three bytes, and the string then grows.
    bytes.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (isHighSurrogate(unit) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // `++i` steps over the low half, which would otherwise come round again as a lone
            // surrogate.
            appendUtf8(bytes, 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            appendUtf8(bytes, isHighSurrogate(unit) || isLowSurrogate(unit) ? kReplacement : unit);
        }
    }
    return bytes;
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    const std::u16string units = toUtf16(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                                    static_cast<jsize>(units.size()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return string;
}

std::optional<std::string> readJavaString(JNIEnv* env, jstring text) {
    if (!text) return std::nullopt;
    // The length counts UTF-16 units, not characters. The region is copied into our own buffer, so
    // there is nothing to release.
    std::u16string units(static_cast<size_t>(env->GetStringLength(text)), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()),
                         reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return std::nullopt;
    }
    return toUtf8(units);
}

}  // namespace host::jni
