/*
 * Calls static Java methods for the engine, checking the arguments against the JNI signature
 * before the method runs. `callStatic` parses the signature, opens a frame for local references,
 * finds the class and the method, converts the arguments and invokes. A step that fails ends the
 * call with an empty optional and no exception pending. A void method or a null string is no
 * failure: it gives a default `JavaValue`.
 */
#include "host/jni/jni_host.h"

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <vector>

#include "engine/base/log.h"
#include "host/jni/java_strings.h"
#include "host/jni/java_vm.h"

namespace host::jni {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

/// The kinds of value that cross: 'V' void (results only), 'Z', 'I', 'F', and 'S' for a string.
struct Signature {
    std::vector<char> arguments;
    char result = 'V';
};

/// Takes one type from the front of `text`; 0 for a type that does not cross.
char takeType(std::string_view& text) {
    // Tried first, because a class name is many characters long and the rest of the types are one.
    // Other classes and arrays fall through and are refused by their first character.
    if (text.starts_with(kStringType)) {
        text.remove_prefix(kStringType.size());
        return 'S';
    }
    if (text.empty()) return 0;
    const char type = text.front();
    text.remove_prefix(1);
    return std::string_view("VZIF").find(type) != std::string_view::npos ? type : 0;
}

// "(ILjava/lang/String;)Z" gives the arguments 'I' and 'S' and the result 'Z'.
std::optional<Signature> parse(std::string_view text) {
    if (!text.starts_with('(')) return std::nullopt;
    text.remove_prefix(1);
    Signature signature;
    while (!text.starts_with(')')) {
        const char type = takeType(text);
        // Also ends the loop when the closing bracket is missing: `takeType` returns 0 once the
        // text runs out.
        if (type == 0 || type == 'V') return std::nullopt;
        signature.arguments.push_back(type);
    }
    text.remove_prefix(1);
    signature.result = takeType(text);
    // Anything left after the result makes the whole signature invalid, as in "()II".
    if (signature.result == 0 || !text.empty()) return std::nullopt;
    return signature;
}

// Only logs; the caller still has to return.
void refuse(const engine::JavaMethod& method, std::string_view why) {
    engine::log(engine::LogPriority::Warning, "jni",
                fmt::format("{}.{}{}: {}", method.className, method.name, method.signature, why));
}

/// True when an exception was pending, which is then cleared.
bool cleared(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

/// Every local reference made during a call goes with it.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, int references) : env_(env) {
        pushed_ = env->PushLocalFrame(references) == JNI_OK;
        // A frame that could not be pushed leaves an OutOfMemoryError pending.
        if (!pushed_) env->ExceptionClear();
    }
    // A copy would pop the same frame a second time.
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // Null carries no reference out of the frame, so a result must be turned into a plain
        // value before this runs.
        if (pushed_) env_->PopLocalFrame(nullptr);
    }

    explicit operator bool() const { return pushed_; }

private:
    JNIEnv* env_;
    bool pushed_;
};

/// The Java form of one argument; nothing when it does not have the signature's type.
std::optional<jvalue> toJava(JNIEnv* env, char type, const engine::JavaValue& value) {
    jvalue java{};
    if (type == 'Z' && std::holds_alternative<bool>(value)) {
        java.z = std::get<bool>(value) ? JNI_TRUE : JNI_FALSE;
    } else if (type == 'I' && std::holds_alternative<int>(value)) {
        java.i = std::get<int>(value);
    } else if (type == 'F' && std::holds_alternative<float>(value)) {
        java.f = std::get<float>(value);
    } else if (type == 'S' && std::holds_alternative<std::string>(value)) {
        java.l = newJavaString(env, std::get<std::string>(value));
        // Null here means that the string could not be made. Passing it on would look like the
        // deliberate null of the next branch.
        if (!java.l) return std::nullopt;
    } else if (type == 'S' && std::holds_alternative<std::monostate>(value)) {
        java.l = nullptr;
    } else {
        return std::nullopt;
    }
    return java;
}

std::optional<engine::JavaValue> invoke(JNIEnv* env, jclass type, jmethodID method, char result,
                                        const jvalue* values) {
    engine::JavaValue answer;
    switch (result) {
        case 'V': env->CallStaticVoidMethodA(type, method, values); break;
        case 'Z': answer = env->CallStaticBooleanMethodA(type, method, values) == JNI_TRUE; break;
        case 'I': answer = static_cast<int>(env->CallStaticIntMethodA(type, method, values)); break;
        case 'F':
            answer = static_cast<float>(env->CallStaticFloatMethodA(type, method, values));
            break;
        case 'S': {
            const auto text =
                static_cast<jstring>(env->CallStaticObjectMethodA(type, method, values));
            // Has to come before the string is read, since most JNI functions must not be called
            // with an exception pending.
            if (cleared(env)) return std::nullopt;
            // A null string leaves `answer` at its default, which the caller can tell from a
            // failed call.
            if (auto bytes = readJavaString(env, text)) answer = std::move(*bytes);
            break;
        }
    }
    if (cleared(env)) return std::nullopt;
    return answer;
}

}  // namespace

std::optional<engine::JavaValue> JniHost::callStatic(const engine::JavaMethod& method,
                                                     std::span<const engine::JavaValue> arguments) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    const std::optional<Signature> signature = parse(method.signature);
    // Equal counts also keep `signature->arguments[i]` within range in the loop below.
    if (!signature || signature->arguments.size() != arguments.size()) {
        refuse(method, "the arguments do not match the signature");
        return std::nullopt;
    }
    // The class, the arguments and the result.
    const LocalFrame frame(env, static_cast<int>(arguments.size()) + 2);
    if (!frame) return std::nullopt;

    // The JNI wants text that ends in a NUL, which a string view does not promise, hence the
    // copies.
    const jclass type = env->FindClass(std::string(method.className).c_str());
    if (cleared(env) || !type) return std::nullopt;
    const jmethodID id = env->GetStaticMethodID(type, std::string(method.name).c_str(),
                                                std::string(method.signature).c_str());
    if (cleared(env) || !id) return std::nullopt;

    std::vector<jvalue> values;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // Types must match exactly: an int given for an 'F' is refused, not converted.
        const std::optional<jvalue> value = toJava(env, signature->arguments[i], arguments[i]);
        if (!value) {
            // The log counts from one, so index 0 is reported as argument 1.
            refuse(method, fmt::format("argument {} cannot be passed", i + 1));
            return std::nullopt;
        }
        values.push_back(*value);
    }
    const std::optional<engine::JavaValue> answer =
        invoke(env, type, id, signature->result, values.data());
    // `invoke` comes back empty only after an exception, which it has already cleared.
    if (!answer) refuse(method, "the method threw an exception");
    return answer;
}

// A failed call, a null result and an empty property all come out as empty text.
std::string JniHost::systemProperty(std::string_view name) {
    const std::array<engine::JavaValue, 1> arguments{std::string(name)};
    const std::optional<engine::JavaValue> value = callStatic(kSystemProperty, arguments);
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    return text ? *text : std::string();
}

// Follows the system's clock, so it can jump back or ahead when that is set; differences between
// two readings are not reliable durations.
int64_t JniHost::wallClockMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace host::jni
