/*
 * Starts a Java VM inside the test process when get() is first called and gathers what it prints
 * through the vfprintf hook in one string, which output() returns.
 */
#include "java_machine.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>

namespace test {
namespace {

std::string printed;

jint JNICALL keepPrinted(FILE* /*stream*/, const char* format, va_list arguments) {
    std::array<char, 4096> line{};
    const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
    printed.append(line.data());
    return length;
}

}  // namespace

JavaMachine::JavaMachine() {
    std::string classPath = "-Djava.class.path=" TEST_CLASSES;
    // The options hold bare pointers, so classPath has to live until JNI_CreateJavaVM returns. As
    // ignoreUnrecognized is false, an option the VM does not know makes creation fail, and the
    // constructor throws.
    std::array<JavaVMOption, 3> options{{
        {.optionString = const_cast<char*>("-Xcheck:jni")},
        {.optionString = classPath.data()},
        {.optionString = const_cast<char*>("vfprintf"),
         .extraInfo = reinterpret_cast<void*>(&keepPrinted)},
    }};
    JavaVMInitArgs arguments{.version = JNI_VERSION_1_8,
                             .nOptions = static_cast<jint>(options.size()),
                             .options = options.data(),
                             .ignoreUnrecognized = JNI_FALSE};
    void* env = nullptr;
    if (JNI_CreateJavaVM(&vm_, &env, &arguments) != JNI_OK) throw std::runtime_error("no Java VM");
    env_ = static_cast<JNIEnv*>(env);
}

JavaMachine& JavaMachine::get() {
    // Held by a pointer that is never deleted, so no destructor of it runs among the other statics
    // at exit.
    static JavaMachine* const machine = new JavaMachine;
    return *machine;
}

const std::string& JavaMachine::output() {
    return printed;
}

}  // namespace test

// A JVM stops its threads with deliberate faults, which the address sanitiser must let through.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0:allow_user_segv_handler=1";
}
