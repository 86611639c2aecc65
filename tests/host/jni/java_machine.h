#pragma once

#include <jni.h>

#include <string>

namespace test {

/// A Java VM in this process, with every JNI call checked, and our own test classes on its class
/// path. There is one for each process; what it prints is kept rather than shown.
class JavaMachine {
public:
    static JavaMachine& get();

    JavaVM* vm() const { return vm_; }
    JNIEnv* env() const { return env_; }
    /// Everything the VM has printed, its JNI warnings included.
    static const std::string& output();

private:
    JavaMachine();

    JavaVM* vm_ = nullptr;
    JNIEnv* env_ = nullptr;
};

}  // namespace test
